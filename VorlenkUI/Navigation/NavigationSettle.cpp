#include "VorlenkUI/Navigation/NavigationSettle.h"

#include "Platform/Log/IntervalRecorder.h"

#include <QTimer>
#include <memory>

namespace vorlenk {
namespace {

struct OpenInterval {
    QString name;
    std::unique_ptr<SignpostInterval> interval;
    qint64 generation = 0;
};

struct SettleState {
    qint64 generation = 0;
    std::optional<OpenInterval> navigation;
    std::optional<OpenInterval> settle;
};

// Makes the recorder before it is itself complete, so the recorder is destroyed after it: intervals still
// open at exit record into a live recorder.
struct SettleStateHolder {
    SettleStateHolder() { IntervalRecorder::shared(); }
    SettleState state;
};

SettleState& state() {
    static SettleStateHolder holder;
    return holder.state;
}

// Ending an interval is dropping it: it records itself once, on destruction.
void endNavigationInterval() {
    state().navigation.reset();
}

void endSettleInterval(qint64 generation, bool force) {
    std::optional<OpenInterval>& settle = state().settle;
    if (!settle || (!force && settle->generation != generation))
        return;
    settle.reset();
}

// Runs once the event loop has handled what is already queued: the next idle turn.
void atNextIdleTurn(std::function<void()> action) {
    QTimer::singleShot(0, std::move(action));
}

void settleFirstIdle(qint64 generation) {
    if (state().navigation && state().navigation->generation == generation)
        endNavigationInterval();
    atNextIdleTurn([generation] { endSettleInterval(generation, false); });
}

} // namespace

void NavigationSettle::begin(const QString& name) {
    endNavigationInterval();
    endSettleInterval(0, true);
    const qint64 generation = ++state().generation;
    state().navigation = OpenInterval{name, std::make_unique<SignpostInterval>(name), generation};
    const QString settleName = QStringLiteral("nav.settle");
    state().settle = OpenInterval{settleName, std::make_unique<SignpostInterval>(settleName), generation};
    atNextIdleTurn([generation] { settleFirstIdle(generation); });
}

std::optional<QString> NavigationSettle::openNavigation() {
    if (!state().navigation)
        return std::nullopt;
    return state().navigation->name;
}

bool NavigationSettle::isSettleOpen() {
    return state().settle.has_value();
}

qint64 NavigationSettle::generation() {
    return state().generation;
}

} // namespace vorlenk
