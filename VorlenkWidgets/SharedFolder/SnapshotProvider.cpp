/*
 * Builds widget timelines from the snapshot file and the action queue. A timeline reads the
 * snapshot first, since its generation time decides which handled check-offs still matter, then
 * repeats that one reading at each moment the picture changes. The sample snapshot takes a
 * separate path and touches no file.
 */
#include "VorlenkWidgets/SharedFolder/SnapshotProvider.h"

#include "VorlenkCore/Integration/Widgets/WidgetSnapshotFile.h"

#include <algorithm>

namespace vorlenk {

SnapshotEntry SnapshotProvider::placeholder(const QDateTime& now) const {
    return {now, sample(now, calendar_), {}};
}

std::optional<WidgetSnapshot> SnapshotProvider::loadSnapshot() const {
    const std::optional<QString> path = WidgetSnapshotFile::path(container_);
    if (!path)
        return std::nullopt;
    return WidgetSnapshotFile::read(*path);
}

QSet<QString> SnapshotProvider::checkedOffTaskIds(const std::optional<WidgetSnapshot>& snapshot) const {
    const std::optional<WidgetActionQueue> actions = queue();
    if (!actions)
        return {};
    QSet<QString> ids;
    // Handled requests are looked up from the snapshot's generation time, so without a snapshot
    // just the pending ones are returned.
    if (snapshot)
        for (const ID<TaskItem>& id : actions->doneTaskIds(snapshot->generatedAt))
            ids.insert(id.rawValue);
    for (const ID<TaskItem>& id : actions->pendingTaskIds())
        ids.insert(id.rawValue);
    return ids;
}

SnapshotProvider::Timeline SnapshotProvider::timeline(const QDateTime& now) const {
    std::optional<WidgetSnapshot> loaded = loadSnapshot();
    // Must come before the move on the next line, which leaves loaded without a usable snapshot.
    const QSet<QString> checkedOff = checkedOffTaskIds(loaded);
    const SharedOptional<WidgetSnapshot> snapshot(std::move(loaded));
    QDateTime nextDay = DayDate::fromInstant(now, calendar_).addingDays(1).date(calendar_);
    // If no next day can be worked out, now takes its place. No event end can then lie between the
    // two, and a reload is due at once.
    if (nextDay == distantPast())
        nextDay = now;
    std::vector<QDateTime> ends;
    if (snapshot)
        for (const WidgetEvent& event : snapshot->events)
            if (event.end > now && event.end < nextDay)
                ends.push_back(event.end);
    // std::unique drops equal neighbours only, hence the sort. At 10:00, with events ending at
    // 15:00, 11:00 and 15:00, the entries fall at 10:00, 11:00, 15:00 and the next day's start.
    std::ranges::sort(ends);
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());

    Timeline timeline;
    timeline.entries.push_back({now, snapshot, checkedOff});
    for (const QDateTime& end : ends)
        timeline.entries.push_back({end, snapshot, checkedOff});
    // The old snapshot is repeated for the new day, so the widgets can move on to that day before
    // a reload brings fresh data.
    timeline.entries.push_back({nextDay, snapshot, checkedOff});
    timeline.reloadAfter = nextDay;
    return timeline;
}

const WidgetSnapshot& SnapshotProvider::sample(const QDateTime& now, const Calendar& calendar) {
    // Initialised once, by the first call; later calls get the same object and their now and
    // calendar have no effect.
    static const WidgetSnapshot sample = [&] {
        WidgetSnapshot snapshot;
        snapshot.environment = QStringLiteral("prod");
        snapshot.generatedAt = now;
        snapshot.today = DayDate::fromInstant(now, calendar);
        snapshot.todayCount = 3;
        snapshot.inboxCount = 4;
        const auto task = [](QString id, QString title, std::optional<QString> context) {
            WidgetTask made;
            made.id = std::move(id);
            made.title = std::move(title);
            made.context = std::move(context);
            return made;
        };
        WidgetTask bank =
            task(QStringLiteral("sample-1"), QStringLiteral("Call the bank"), QStringLiteral("Finance"));
        bank.isFlagged = true;
        const WidgetTask tiles =
            task(QStringLiteral("sample-2"), QStringLiteral("Order tiles"), QStringLiteral("Kitchen Refit"));
        WidgetTask rent = task(QStringLiteral("sample-3"), QStringLiteral("Pay rent"), std::nullopt);
        rent.dueDate = snapshot.today;
        rent.isDueOnly = true;
        snapshot.todayTasks = {bank, tiles, rent};
        const qint64 counts[] = {2, 0, 1, 3, 0, 0, 1};
        // The loop's 7 must match the length of counts, whose first number belongs to today.
        for (qint64 offset = 0; offset < 7; ++offset)
            snapshot.forecast.push_back({snapshot.today.addingDays(offset), counts[offset]});
        return snapshot;
    }();
    return sample;
}

} // namespace vorlenk
