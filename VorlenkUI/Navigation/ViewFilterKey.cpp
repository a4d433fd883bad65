#include "VorlenkUI/Navigation/ViewFilterKey.h"

#include "VorlenkUI/Model/UiText.h"

#include <algorithm>

namespace vorlenk {
namespace {

using Table = std::vector<std::pair<QChar, ViewFilterKey>>;

std::optional<ViewFilterKey> lookUp(const Table& table, QChar character) {
    const auto found = std::find_if(table.cbegin(), table.cend(),
                                    [character](const auto& entry) { return entry.first == character; });
    if (found == table.cend())
        return std::nullopt;
    return found->second;
}

} // namespace

const Table& ViewFilterKey::plainKeys() {
    static const Table table{{u'a', {View{ViewFilter::available}}},
                             {u'r', {View{ViewFilter::remaining}}},
                             {u'o', {View{ViewFilter::otherPeople}}},
                             {u'c', {View{ViewFilter::completed}}}};
    return table;
}

const Table& ViewFilterKey::shiftedKeys() {
    static const Table table{
        {u'A', {View{ViewFilter::all}}}, {u'F', {ToggleFlagged{}}}, {u'O', {ToggleOverdue{}}}};
    return table;
}

const Table& ViewFilterKey::allKeys() {
    static const Table table = [] {
        Table made = plainKeys();
        made.insert(made.end(), shiftedKeys().cbegin(), shiftedKeys().cend());
        std::sort(made.begin(), made.end(),
                  [](const auto& a, const auto& b) { return a.first.unicode() < b.first.unicode(); });
        return made;
    }();
    return table;
}

std::optional<ViewFilterKey> ViewFilterKey::from(QChar character, KeyPress::Modifiers modifiers) {
    const KeyPress::Modifiers chord = modifiers & chordModifiers;
    if (chord == KeyPress::Modifiers{})
        return lookUp(plainKeys(), character);
    if (chord == KeyPress::Modifier::shift)
        return lookUp(shiftedKeys(), character);
    return std::nullopt;
}

QString ViewFilterKey::title() const {
    if (std::holds_alternative<ToggleFlagged>(value))
        return uiText("builtInKey.filter.flagged", "Flagged filter");
    if (std::holds_alternative<ToggleOverdue>(value))
        return uiText("builtInKey.filter.overdue", "Overdue filter");
    switch (std::get<View>(value).filter) {
    case ViewFilter::all:
        return uiText("builtInKey.filter.all", "Show all tasks");
    case ViewFilter::available:
        return uiText("builtInKey.filter.available", "Actionable filter");
    case ViewFilter::remaining:
        return uiText("builtInKey.filter.remaining", "Remaining filter");
    case ViewFilter::otherPeople:
        return uiText("builtInKey.filter.otherPeople", "Other people filter");
    case ViewFilter::completed:
        return uiText("builtInKey.filter.completed", "Completed filter");
    }
    return {};
}

ListFilters ViewFilterKey::applied(ListFilters filters) const {
    if (const View* view = std::get_if<View>(&value))
        filters.viewFilter = view->filter;
    else if (std::holds_alternative<ToggleFlagged>(value))
        filters.flaggedOnly = !filters.flaggedOnly;
    else
        filters.overdueOnly = !filters.overdueOnly;
    return filters;
}

} // namespace vorlenk
