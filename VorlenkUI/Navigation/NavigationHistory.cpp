/*
 * Keeps two stacks of places around a current one, the nearest step at the end of each. Changes
 * are made on a copy, which a setter compares with the stored list before it signals. Each move
 * sets the current place last, because the earlier steps still read the old one; receivers of
 * backChanged and forwardChanged therefore see the former place.
 */
#include "VorlenkUI/Navigation/NavigationHistory.h"

namespace vorlenk {

void NavigationHistory::visit(const NavigationPlace& place) {
    if (current_ == place)
        return;
    if (current_) {
        std::vector<NavigationPlace> back = back_;
        back.push_back(*current_);
        // With 50 places held, the push makes 51 and the oldest, at the front, is dropped.
        if (qsizetype(back.size()) > limit)
            back.erase(back.begin(), back.begin() + (qsizetype(back.size()) - limit));
        setBack(std::move(back));
    }
    setForward({});
    setCurrent(place);
}

std::optional<NavigationPlace> NavigationHistory::goBack() {
    if (back_.empty())
        return std::nullopt;
    std::vector<NavigationPlace> back = back_;
    const NavigationPlace place = back.back();
    back.pop_back();
    setBack(std::move(back));
    if (current_) {
        std::vector<NavigationPlace> forward = forward_;
        forward.push_back(*current_);
        setForward(std::move(forward));
    }
    setCurrent(place);
    return place;
}

std::optional<NavigationPlace> NavigationHistory::goForward() {
    if (forward_.empty())
        return std::nullopt;
    std::vector<NavigationPlace> forward = forward_;
    const NavigationPlace place = forward.back();
    forward.pop_back();
    setForward(std::move(forward));
    if (current_) {
        // No trim is needed here: stepping only moves places between the lists, so back never
        // outgrows the limit visit() enforced.
        std::vector<NavigationPlace> back = back_;
        back.push_back(*current_);
        setBack(std::move(back));
    }
    setCurrent(place);
    return place;
}

void NavigationHistory::remove(const std::function<bool(const NavigationPlace&)>& where) {
    setBack(pruned(back_, where));
    setForward(pruned(forward_, where));
}

std::vector<NavigationPlace>
NavigationHistory::pruned(const std::vector<NavigationPlace>& places,
                          const std::function<bool(const NavigationPlace&)>& where) const {
    std::vector<NavigationPlace> kept;
    for (const NavigationPlace& place : places) {
        if (where(place))
            continue;
        // Compares with the last kept place, not the previous input: removing B from A, B, A
        // leaves one A.
        if (!kept.empty() && kept.back() == place)
            continue;
        kept.push_back(place);
    }
    // One pop is enough, as kept has no equal neighbours; without it the next step would land on
    // the place already shown.
    if (current_ && !kept.empty() && kept.back() == *current_)
        kept.pop_back();
    return kept;
}

void NavigationHistory::setBack(std::vector<NavigationPlace> places) {
    if (places == back_)
        return;
    back_ = std::move(places);
    emit backChanged();
}

void NavigationHistory::setForward(std::vector<NavigationPlace> places) {
    if (places == forward_)
        return;
    forward_ = std::move(places);
    emit forwardChanged();
}

void NavigationHistory::setCurrent(std::optional<NavigationPlace> place) {
    if (place == current_)
        return;
    current_ = std::move(place);
    emit currentChanged();
}

} // namespace vorlenk

#include "moc_NavigationHistory.cpp"
