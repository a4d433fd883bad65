#include "VorlenkCore/Integration/Widgets/WidgetRows.h"

#include "VorlenkCore/Lists/Forecast/ForecastPlacement.h"
#include "VorlenkCore/ReadModel/KeptRows.h"
#include "VorlenkCore/ReadModel/SnapshotChanges.h"

#include <optional>

namespace vorlenk {

namespace {

bool isDated(const TaskItem& task) {
    return task.isOpen() && placementDate(ForecastPlacement::due, task).has_value();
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
        return DayDate::fromInstant(instant, calendar) == today;
    }
};

} // namespace

WidgetRows WidgetRows::of(const WorkspaceSnapshot& snapshot, const SnapshotContext& context) {
    return {context.today, context.calendar, KeptRows::of(snapshot, isDated),
            KeptRows::of(snapshot, CompletedOnDay(context))};
}

WidgetRows WidgetRows::following(WidgetRows previous, const WorkspaceSnapshot& before,
                                 const WorkspaceSnapshot& after, const SnapshotContext& context) {
    // Beyond a few hundred changed rows a walk of every task costs no more than the patch.
    constexpr std::size_t changeLimit = 512;
    if (!previous.fits(context))
        return of(after, context);
    const std::optional<SnapshotChanges> changes = SnapshotChanges::between(before, after, changeLimit);
    if (!changes)
        return of(after, context);
    std::optional<TaskRows> dated = KeptRows::following(std::move(previous.dated), *changes, after, isDated);
    std::optional<TaskRows> completed =
        KeptRows::following(std::move(previous.completedToday), *changes, after, CompletedOnDay(context));
    if (!dated || !completed)
        return of(after, context);
    return {context.today, context.calendar, std::move(*dated), std::move(*completed)};
}

bool WidgetRows::fits(const SnapshotContext& context) const {
    return today == context.today && calendar == context.calendar;
}

} // namespace vorlenk
