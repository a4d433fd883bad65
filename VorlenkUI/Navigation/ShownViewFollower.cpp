#include "VorlenkUI/Navigation/ShownViewFollower.h"

#include "VorlenkUI/Navigation/NavigationStore.h"

namespace vorlenk {

ShownViewFollower::ShownViewFollower(WindowNavigation& navigation, AppView view, std::function<void()> read,
                                     QObject* parent)
    : QObject(parent), store_(dynamic_cast<NavigationStore*>(&navigation)), view_(view),
      read_(std::move(read)) {
    if (store_)
        connect(store_, &NavigationStore::shownViewChanged, this, [this] {
            if (stale_ && isShown()) {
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
    return !store_ || store_->shownView() == view_;
}

} // namespace vorlenk

#include "moc_ShownViewFollower.cpp"
