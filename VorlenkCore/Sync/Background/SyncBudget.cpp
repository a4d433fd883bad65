/*
 * Builds the limits of a sync run and tells a running one when to end. A window in seconds becomes
 * a fixed deadline when the budget is made, so time spent waiting before the run counts against
 * it.
 */
#include "VorlenkCore/Sync/Background/SyncBudget.h"

#include "Platform/Util/HashOptional.h"

#include <cmath>

namespace vorlenk {

namespace {

QDateTime after(const QDateTime& now, double seconds) {
    return now.addMSecs(qint64(std::llround(seconds * 1000)));
}

} // namespace

SyncBudget SyncBudget::make(qint64 maxPages, std::optional<QDateTime> deadline, bool pushes, bool pulls,
                            bool runsDueReconcile) {
    return {std::max<qint64>(maxPages, 1), std::move(deadline), pushes, pulls, runsDueReconcile};
}

SyncBudget SyncBudget::flush(const QDateTime& now, double within) {
    // The page limit stays at its largest value because a flush does not pull.
    return {std::numeric_limits<qint64>::max(), after(now, within), true, false, true};
}

SyncBudget SyncBudget::refresh(const QDateTime& now, double within) {
    return {5, after(now, within), true, true, false};
}

std::optional<SyncStop> SyncBudget::stop(const QDateTime& now, const std::stop_token& cancellation) const {
    if (cancellation.stop_requested())
        return SyncStop::cancelled;
    // The deadline itself already stops the run: a window of 20 seconds is over at exactly 20,000
    // ms.
    if (deadline && now >= *deadline)
        return SyncStop::deadline;
    return std::nullopt;
}

size_t qHash(const SyncBudget& budget, size_t seed) {
    seed = qHashMulti(seed, budget.maxPages, budget.pushes, budget.pulls, budget.runsDueReconcile);
    return hashOptional(seed, budget.deadline);
}

} // namespace vorlenk
