/*
 * Picks the tasks to suggest next. Each candidate is first given at most one reason, and those
 * without one drop out; the rest are ranked by reason, day count, Today position and manual order.
 * Ranking works on pointers into the caller's tasks, and only the chosen few are copied into the
 * result.
 */
#include "VorlenkCore/Lists/NextUpRecommender.h"

#include "VorlenkCore/Ranks/RankOrder.h"

#include <QHash>
#include <algorithm>
#include <limits>

namespace vorlenk::NextUpRecommender {

namespace {

std::optional<QDate> dateOf(const DayDate& day) {
    return Calendar::date(day.year, day.month, day.day);
}

// Calendar days from today (formed once for every candidate) to the day; 0 when either cannot be formed.
qint64 daysFrom(const std::optional<QDate>& today, const DayDate& day) {
    const std::optional<QDate> to = today ? dateOf(day) : std::nullopt;
    return today && to ? today->daysTo(*to) : 0;
}

// The first matching test wins, so the tests must stay in priority order. A due date beyond the
// window gives no reason by itself but does not exclude the task: with a window of 3 days, a
// flagged task due in 5 days is picked as Flagged.
std::optional<NextUpReason> reasonFor(const Candidate& candidate, const DayDate& today,
                                      const std::optional<QDate>& todayDate, qint64 dueSoonDays) {
    const TaskItem& task = *candidate.task;
    if (task.dueDate) {
        const qint64 days = daysFrom(todayDate, *task.dueDate);
        // The distance is negative for past days, and the reason stores it as a positive count:
        // due two days ago gives -2 and becomes Overdue with 2 days.
        if (days < 0)
            return NextUpReason{NextUpReason::Overdue{-days}};
        if (days == 0)
            return NextUpReason{NextUpReason::DueToday{}};
        if (days <= dueSoonDays)
            return NextUpReason{NextUpReason::DueSoon{days}};
    }
    if (task.isFlagged)
        return NextUpReason{NextUpReason::Flagged{}};
    if (candidate.isInToday)
        return NextUpReason{NextUpReason::InToday{}};
    if (task.startDate == today)
        return NextUpReason{NextUpReason::StartsToday{}};
    return std::nullopt;
}

} // namespace

std::vector<Pick> recommend(const std::vector<Candidate>& candidates,
                            const std::vector<ID<TaskItem>>& todayOrder, const DayDate& today,
                            qint64 dueSoonDays, qint64 limit) {
    QHash<ID<TaskItem>, qint64> positions;
    // If an id is repeated, its first position counts.
    for (qint64 i = 0; i < qint64(todayOrder.size()); ++i)
        if (!positions.contains(todayOrder[size_t(i)]))
            positions.insert(todayOrder[size_t(i)], i);
    // Sorted as references; only the few picks returned copy their task.
    struct Ranked {
        const TaskItem* task;
        NextUpReason reason;
    };
    std::vector<Ranked> ranked;
    const std::optional<QDate> todayDate = dateOf(today);
    for (const Candidate& candidate : candidates) {
        if (std::optional<NextUpReason> reason = reasonFor(candidate, today, todayDate, dueSoonDays))
            ranked.push_back({candidate.task, *reason});
    }
    const auto position = [&positions](const TaskItem& task) {
        // Tasks outside the Today order all get the largest position, so they come after the
        // listed ones and tie with each other, leaving the manual order to decide.
        return positions.value(task.id, std::numeric_limits<qint64>::max());
    };
    const auto before = [&](const Ranked& a, const Ranked& b) {
        if (a.reason.priority() != b.reason.priority())
            return a.reason.priority() < b.reason.priority();
        if (const auto* overdueA = std::get_if<NextUpReason::Overdue>(&a.reason.value)) {
            // Equal priorities mean both reasons hold the same alternative, so this get cannot
            // throw.
            const auto& overdueB = std::get<NextUpReason::Overdue>(b.reason.value);
            // The directions differ on purpose: 5 days overdue comes before 2, whereas due in 1
            // day comes before due in 3.
            if (overdueA->days != overdueB.days)
                return overdueA->days > overdueB.days;
        }
        if (const auto* soonA = std::get_if<NextUpReason::DueSoon>(&a.reason.value)) {
            const auto& soonB = std::get<NextUpReason::DueSoon>(b.reason.value);
            if (soonA->days != soonB.days)
                return soonA->days < soonB.days;
        }
        const qint64 positionA = position(*a.task);
        const qint64 positionB = position(*b.task);
        if (positionA != positionB)
            return positionA < positionB;
        return RankOrder::precedes(*a.task, *b.task);
    };
    // Clamps the limit to the range from 0 to the number of ranked tasks, which keeps begin() +
    // count valid below. With three ranked tasks, a limit of -1 gives 0 and a limit of 5 gives 3.
    const auto count = std::min<qint64>(std::max<qint64>(limit, 0), qint64(ranked.size()));
    // Only the first count elements end up sorted; the order of the rest is unspecified, so
    // nothing past count may be read as ranked.
    std::partial_sort(ranked.begin(), ranked.begin() + count, ranked.end(), before);
    std::vector<Pick> picks;
    picks.reserve(size_t(count));
    for (qint64 i = 0; i < count; ++i)
        picks.push_back({*ranked[size_t(i)].task, ranked[size_t(i)].reason});
    return picks;
}

} // namespace vorlenk::NextUpRecommender
