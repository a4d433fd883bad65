#include "VorlenkUI/Navigation/Motion/OnShowing.h"

namespace vorlenk {

OnShowing::OnShowing(NavigationStore& navigation, std::optional<ViewPage> page, std::function<void()> action,
                     QObject* parent)
    : QObject(parent), navigation_(navigation), page_(std::move(page)), action_(std::move(action)) {
    wasShowing_ = navigation_.isShowing(page_);
    // The page's own mark: only its own arrivals and departures reach here.
    if (page_ && page_->pin)
        connect(&navigation_.pages().pinMark(*page_), &ShowingMark::isShowingChanged, this,
                &OnShowing::showingMayHaveChanged);
    else if (page_)
        connect(&navigation_.pageSelection(page_->view), &PageSelection::isShowingChanged, this,
                &OnShowing::showingMayHaveChanged);
}

void OnShowing::viewShown() {
    if (viewShown_)
        return;
    viewShown_ = true;
    wasShowing_ = navigation_.isShowing(page_);
    if (wasShowing_)
        action_();
}

void OnShowing::showingMayHaveChanged() {
    const bool showing = navigation_.isShowing(page_);
    const bool arrived = showing && !wasShowing_;
    wasShowing_ = showing;
    if (arrived && viewShown_)
        action_();
}

} // namespace vorlenk

#include "moc_OnShowing.cpp"
