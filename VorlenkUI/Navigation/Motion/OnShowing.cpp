/*
 * Watches one page through the mark that fits it, a pinned page's own or its view's selection, and
 * turns a change from hidden to showing into a call of the action. Both the view's first
 * appearance and later arrivals compare against wasShowing_.
 */
#include "VorlenkUI/Navigation/Motion/OnShowing.h"

namespace vorlenk {

OnShowing::OnShowing(NavigationSelection& selection, std::optional<ViewPage> page,
                     std::function<void()> action, QObject* parent)
    : QObject(parent), selection_(selection), page_(std::move(page)), action_(std::move(action)) {
    wasShowing_ = selection_.isShowing(page_);
    // The page's own mark: only its own arrivals and departures reach here.
    if (page_ && page_->pin)
        connect(&selection_.pages().pinMark(*page_), &ShowingMark::isShowingChanged, this,
                &OnShowing::showingMayHaveChanged);
    else if (page_)
        connect(&selection_.pageSelection(page_->view), &PageSelection::isShowingChanged, this,
                &OnShowing::showingMayHaveChanged);
}

void OnShowing::viewShown() {
    if (viewShown_)
        return;
    viewShown_ = true;
    // Recording the state here keeps a page already on screen from counting as a new arrival
    // later.
    wasShowing_ = selection_.isShowing(page_);
    if (wasShowing_)
        action_();
}

void OnShowing::showingMayHaveChanged() {
    const bool showing = selection_.isShowing(page_);
    const bool arrived = showing && !wasShowing_;
    // Updated even before the view is shown, so departures are remembered and the next arrival is
    // recognised.
    wasShowing_ = showing;
    if (arrived && viewShown_)
        action_();
}

} // namespace vorlenk

#include "moc_OnShowing.cpp"
