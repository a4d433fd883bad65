/*
 * Keeps the application's performer, presenter and write hook in static members that every intent
 * and query shares. Installing or setting takes over the given value, while the getters only lend
 * what is held.
 */
#include "VorlenkIntents/IntentHost.h"

namespace vorlenk {

std::shared_ptr<IntentPerforming> IntentHost::performer_;
std::shared_ptr<const MainWindowPresenting> IntentHost::presenter_;
std::function<void()> IntentHost::afterWrite_;

void IntentHost::install(std::shared_ptr<IntentPerforming> performer,
                         std::shared_ptr<const MainWindowPresenting> presenter,
                         std::function<void()> afterWrite) {
    performer_ = std::move(performer);
    presenter_ = std::move(presenter);
    afterWrite_ = std::move(afterWrite);
}

// The pointer is borrowed: replacing the performer may destroy the object behind it, so callers
// fetch it anew for each run instead of storing it.
IntentPerforming* IntentHost::performer() {
    return performer_.get();
}
const MainWindowPresenting* IntentHost::presenter() {
    return presenter_.get();
}
// Refers to the member itself, so callers test it before the call; calling an empty std::function
// throws.
const std::function<void()>& IntentHost::afterWrite() {
    return afterWrite_;
}

void IntentHost::setPerformer(std::shared_ptr<IntentPerforming> performer) {
    performer_ = std::move(performer);
}
void IntentHost::setPresenter(std::shared_ptr<const MainWindowPresenting> presenter) {
    presenter_ = std::move(presenter);
}
void IntentHost::setAfterWrite(std::function<void()> afterWrite) {
    afterWrite_ = std::move(afterWrite);
}

} // namespace vorlenk
