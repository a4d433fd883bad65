/*
 * Builds the rows and day counts the widgets draw on, either by filtering a whole snapshot or by
 * patching those of an earlier one. Both ways use the same four rules, which is what keeps a
 * patched result equal to a fresh one. The patch gives up and filters afresh whenever the context
 * differs, the changes cannot be had within the limit, or a step cannot be carried through.
 */
#include "VorlenkCore/Integration/Widgets/WidgetRows.h"

#include "VorlenkCore/Lists/Forecast/ForecastPlacement.h"
#include "VorlenkCore/ReadModel/KeptRows.h"
#include "VorlenkCore/ReadModel/SnapshotChanges.h"

#include <algorithm>
#include <optional>

namespace vorlenk {

namespace {

// Counting by day dereferences the due date of each row this accepts, so it must not accept a task
// without one.
bool isDated(const TaskItem& task) {
    return task.isOpen() && placementDate(ForecastPlacement::due, task).has_value();
}

bool isOpenFlagged(const TaskItem& task) {
    return task.isFlagged && !task.isCompleted;
}

// Whether a task was completed within the context's day.
struct CompletedOnDay {
    DayDate today;
    Calendar calendar;
    // The instants the day begins and the next begins, when the calendar has both.
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;

    explicit CompletedOnDay(const SnapshotContext& context)
        : today(context.today), calendar(context.calendar),
          start(context.calendar.startOfDay(today.year, today.month, today.day)) {
        // The end is the start of the next day rather than 24 hours on, so a day made shorter or
        // longer by a clock change keeps its true bounds.
        const DayDate tomorrow = today.addingDays(1);
        end = calendar.startOfDay(tomorrow.year, tomorrow.month, tomorrow.day);
    }

    bool operator()(const TaskItem& task) const {
        if (!task.isCompleted || task.isTrashed || !task.completedAt)
            return false;
        const QDateTime& instant = *task.completedAt;
        // Days follow one another in instants, so the day is told by its bounds without a zone conversion
        // for every completed task.
        if (start && end && instant.isValid())
            return *start <= instant && instant < *end;
        // Reached when either bound is missing or the instant is invalid; the day is then worked
        // out through the calendar.
        return DayDate::fromInstant(instant, calendar) == today;
    }
};

std::map<DayDate, qint64> dueCountsOf(const TaskRows& dated) {
    std::map<DayDate, qint64> counts;
    for (const TaskItem& task : dated)
        ++counts[*task.dueDate];
    return counts;
}

// The rule of the flagged rows due soon in the context.
KeptRows::Rule flaggedSoonIn(const SnapshotContext& context) {
    // Day and window are captured by value, so the rule holds no reference to the context.
    return [today = context.today, days = context.dueSoonDays](const TaskItem& task) {
        return WidgetRows::isFlaggedSoon(task, today, days);
    };
}

} // namespace

bool WidgetRows::isFlaggedSoon(const TaskItem& task, const DayDate& today, qint64 dueSoonDays) {
    if (!isOpenFlagged(task) || !task.dueDate)
        return false;
    const DayDate& due = *task.dueDate;
    // Tested before the comparison below, so a day that cannot be formed counts as soon whatever
    // its order among the days.
    if (!Calendar::date(today.year, today.month, today.day) || !Calendar::date(due.year, due.month, due.day))
        return true;
    // The last day is included: with today the 10th and a window of 3, the 13th is soon and the
    // 14th is not. A negative window is treated as 0, which leaves today and the days before it.
    return due <= today.addingDays(std::max<qint64>(dueSoonDays, 0));
}

WidgetRows WidgetRows::of(const WorkspaceSnapshot& snapshot, const SnapshotContext& context) {
    TaskRows dated = KeptRows::of(snapshot, isDated);
    // Counted before the rows are moved into the result below.
    std::map<DayDate, qint64> counts = dueCountsOf(dated);
    return {context.today,
            context.calendar,
            context.dueSoonDays,
            std::move(dated),
            KeptRows::of(snapshot, CompletedOnDay(context)),
            KeptRows::of(snapshot, isOpenFlagged),
            KeptRows::of(snapshot, flaggedSoonIn(context)),
            std::move(counts)};
}

WidgetRows WidgetRows::following(WidgetRows previous, const std::shared_ptr<const WorkspaceSnapshot>& before,
                                 const std::shared_ptr<const WorkspaceSnapshot>& later,
                                 const SnapshotContext& context) {
    // Beyond a few hundred changed rows a walk of every task costs no more than the patch.
    constexpr std::size_t changeLimit = 512;
    const WorkspaceSnapshot& after = *later;
    // Rows kept for another day, calendar or window followed other rules, so changed tasks alone
    // could not bring them up to date.
    if (!previous.fits(context))
        return of(after, context);
    const std::optional<SnapshotChanges> changes = SnapshotChanges::between(before, later, changeLimit);
    if (!changes)
        return of(after, context);
    std::optional<TaskRows> dated = KeptRows::following(std::move(previous.dated), *changes, after, isDated);
    std::optional<TaskRows> completed =
        KeptRows::following(std::move(previous.completedToday), *changes, after, CompletedOnDay(context));
    std::optional<TaskRows> flagged =
        KeptRows::following(std::move(previous.flagged), *changes, after, isOpenFlagged);
    std::optional<TaskRows> soon =
        KeptRows::following(std::move(previous.flaggedSoon), *changes, after, flaggedSoonIn(context));
    // By now parts of `previous` have been moved from, so the fallback reads only the later
    // snapshot.
    if (!dated || !completed || !flagged || !soon)
        return of(after, context);
    std::map<DayDate, qint64> counts = std::move(previous.dueCounts);
    // Rows that left are taken off the day they were due on. A day missing from the counts means
    // they do not match these changes, and everything is made afresh.
    for (const TaskItem* task : changes->liveLeft) {
        if (!isDated(*task))
            continue;
        const auto day = counts.find(*task->dueDate);
        if (day == counts.end())
            return of(after, context);
        // A day whose count falls from 1 to 0 is erased, since a fresh count has no entry for it
        // and equality compares the maps.
        if (--day->second == 0)
            counts.erase(day);
    }
    for (const TaskItem* task : changes->liveArrived) {
        if (isDated(*task))
            ++counts[*task->dueDate];
    }
    return {context.today,         context.calendar,    context.dueSoonDays, std::move(*dated),
            std::move(*completed), std::move(*flagged), std::move(*soon),    std::move(counts)};
}

bool WidgetRows::fits(const SnapshotContext& context) const {
    // These are the context's values that the four rules depend on; a rule that used another would
    // need it compared here.
    return today == context.today && calendar == context.calendar && dueSoonDays == context.dueSoonDays;
}

} // namespace vorlenk
