/*
 * Reads at once for a change while the view is shown, and otherwise sets a flag, so several hidden
 * changes cost one read on return.
 */
#include "VorlenkUI/Navigation/ShownViewFollower.h"

#include "VorlenkUI/Navigation/NavigationSelection.h"

namespace vorlenk {

ShownViewFollower::ShownViewFollower(NavigationSelection& navigation, AppView view,
                                     std::function<void()> read, QObject* parent)
    : QObject(parent), navigation_(navigation), view_(view), read_(std::move(read)) {
    connect(&navigation_.selectionChanges(), &SelectionChanges::shownViewChanged, this, [this] {
        if (stale_ && isShown()) {
            // Cleared before the read, so a change marked stale during read_ is not wiped out
            // afterwards.
            stale_ = false;
            read_();
        }
    });
}

void ShownViewFollower::changed() {
    if (isShown())
        read_();
    else
        stale_ = true;
}

bool ShownViewFollower::isShown() const {
    return navigation_.shownView() == view_;
}

} // namespace vorlenk

#include "moc_ShownViewFollower.cpp"
