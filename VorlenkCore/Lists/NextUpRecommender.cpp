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

// Calendar days from today to the day; 0 when either cannot be formed.
qint64 daysFrom(const DayDate& today, const DayDate& day) {
    const std::optional<QDate> from = dateOf(today);
    const std::optional<QDate> to = dateOf(day);
    return from && to ? from->daysTo(*to) : 0;
}

std::optional<NextUpReason> reasonFor(const Candidate& candidate, const DayDate& today, qint64 dueSoonDays) {
    const TaskItem& task = candidate.task;
    if (task.dueDate) {
        const qint64 days = daysFrom(today, *task.dueDate);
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
    for (qint64 i = 0; i < qint64(todayOrder.size()); ++i)
        if (!positions.contains(todayOrder[size_t(i)]))
            positions.insert(todayOrder[size_t(i)], i);
    std::vector<Pick> picks;
    for (const Candidate& candidate : candidates) {
        if (std::optional<NextUpReason> reason = reasonFor(candidate, today, dueSoonDays))
            picks.push_back({candidate.task, *reason});
    }
    const auto position = [&positions](const TaskItem& task) {
        return positions.value(task.id, std::numeric_limits<qint64>::max());
    };
    std::sort(picks.begin(), picks.end(), [&](const Pick& a, const Pick& b) {
        if (a.reason.priority() != b.reason.priority())
            return a.reason.priority() < b.reason.priority();
        if (const auto* overdueA = std::get_if<NextUpReason::Overdue>(&a.reason.value)) {
            const auto& overdueB = std::get<NextUpReason::Overdue>(b.reason.value);
            if (overdueA->days != overdueB.days)
                return overdueA->days > overdueB.days;
        }
        if (const auto* soonA = std::get_if<NextUpReason::DueSoon>(&a.reason.value)) {
            const auto& soonB = std::get<NextUpReason::DueSoon>(b.reason.value);
            if (soonA->days != soonB.days)
                return soonA->days < soonB.days;
        }
        const qint64 positionA = position(a.task);
        const qint64 positionB = position(b.task);
        if (positionA != positionB)
            return positionA < positionB;
        return RankOrder::precedes(a.task, b.task);
    });
    if (qint64(picks.size()) > limit)
        picks.erase(picks.begin() + std::max<qint64>(limit, 0), picks.end());
    return picks;
}

} // namespace vorlenk::NextUpRecommender
