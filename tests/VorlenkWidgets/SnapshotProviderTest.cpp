/*
 * Checks what a widget gets from the shared folder: a timeline of entries, the set of checked-off
 * tasks, a fixed sample, and the stored placements of the widgets. The provider tests write a
 * snapshot file or queue requests inside a temporary container, then ask a provider on that same
 * container. Times are given in Berlin local time and compared as UTC instants. The placement test
 * stands apart and works on a settings file of its own.
 */
#include "VorlenkWidgets/SharedFolder/SnapshotProvider.h"

#include "VorlenkCore/Integration/Widgets/WidgetSnapshotFile.h"
#include "VorlenkWidgets/WidgetPlacement.h"
#include "WidgetFixtures.h"
#include "support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
// Berlin is one hour ahead of UTC on this date, so 9:30 is 08:30 UTC and the following midnight is
// 23:00 UTC on the 10th.
const QDateTime morning = QDateTime(QDate(2026, 3, 10), QTime(9, 30), QTimeZone("Europe/Berlin")).toUTC();
const QDateTime nextMidnight = QDateTime(QDate(2026, 3, 11), QTime(0, 0), QTimeZone("Europe/Berlin")).toUTC();

class SnapshotProviderTest : public ::testing::Test {
public:
    // The order of these members matters: the container path is made from the directory, and the
    // provider from the container, so each must be declared after what it uses.
    TempDir dir;
    QString container = dir.file(QStringLiteral("group"));
    SnapshotProvider provider{container, berlin};

    void write(const WidgetSnapshot& snapshot) {
        WidgetSnapshotFile::write(snapshot, *WidgetSnapshotFile::path(container));
    }
    WidgetCompletionRequest request(const QString& task, const QDateTime& at) {
        return {QUuid::createUuid(), ID<TaskItem>(task), at};
    }
};

TEST_F(SnapshotProviderTest, TheTimelineStepsAtEachEventEndAndTheNextDay) {
    WidgetSnapshot snapshot = busyDaySnapshot(morning, berlin);
    // A second event ending with the design review, and one ending at midnight: neither adds an entry.
    snapshot.events.push_back(
        {QStringLiteral("e-5"), QStringLiteral("Call"), morning, snapshot.events[2].end, false, {}});
    snapshot.events.push_back(
        {QStringLiteral("e-6"), QStringLiteral("Late"), morning, nextMidnight, false, {}});
    write(snapshot);
    // The moment asked for is passed in, so the result does not hang on the real clock. The
    // entries share one snapshot and differ in their dates, which are the moments at which the
    // drawn content changes.
    const SnapshotProvider::Timeline timeline = provider.timeline(morning);
    std::vector<QDateTime> dates;
    for (const SnapshotEntry& entry : timeline.entries) {
        dates.push_back(entry.date);
        EXPECT_EQ(entry.snapshot, snapshot);
    }
    const auto at = [](int hour, int minute) {
        return QDateTime(QDate(2026, 3, 10), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
    };
    // Breakfast ended before now; the all-day event ends at the next day's start.
    EXPECT_EQ(dates, (std::vector{morning, at(11, 0), at(13, 30), at(19, 0), nextMidnight}));
    EXPECT_EQ(timeline.reloadAfter, nextMidnight);

    QFile::remove(*WidgetSnapshotFile::path(container));
    // Without a file there are still two entries, now and the next midnight, so the widget has
    // something to draw and a moment to step to.
    const SnapshotProvider::Timeline none = provider.timeline(morning);
    ASSERT_EQ(none.entries.size(), 2u);
    EXPECT_EQ(none.entries[0].snapshot, std::nullopt);
    EXPECT_EQ(none.entries[1].date, nextMidnight);
}

TEST_F(SnapshotProviderTest, ASnapshotWithManyEventsGivesABoundedTimelineSharingOneSnapshot) {
    WidgetSnapshot snapshot = busyDaySnapshot(morning, berlin);
    snapshot.events.clear();
    // The ends lie one second apart, the last 5000 seconds (1 h 23 min 20 s) after the morning.
    // They are all distinct and before midnight, so merging equal ends cannot be what keeps the
    // timeline short.
    for (int minute = 1; minute <= 5000; ++minute)
        snapshot.events.push_back({QStringLiteral("e-%1").arg(minute),
                                   QStringLiteral("Slot"),
                                   morning,
                                   morning.addSecs(minute),
                                   false,
                                   {}});
    write(snapshot);

    const SnapshotProvider::Timeline timeline = provider.timeline(morning);
    // Now, the end of each event read, and the next day.
    ASSERT_EQ(std::ssize(timeline.entries), WidgetSnapshot::eventLimit + 2);
    ASSERT_TRUE(timeline.entries.front().snapshot);
    EXPECT_EQ(std::ssize(timeline.entries.front().snapshot->events), WidgetSnapshot::eventLimit);
    // Sharing matters for size: with a copy in each entry, the events held would grow with the
    // square of the limit.
    for (const SnapshotEntry& entry : timeline.entries)
        EXPECT_TRUE(entry.snapshot.sharesValueWith(timeline.entries.front().snapshot));
    // The first event survives the cut, so the entry after now is its end, at 9:30:01.
    EXPECT_EQ(timeline.entries[1].date, morning.addSecs(1));
    EXPECT_EQ(timeline.entries.back().date, nextMidnight);
}

TEST_F(SnapshotProviderTest, CheckOffsCountUntilASnapshotWrittenAfterThemArrives) {
    const WidgetActionQueue queue = *provider.queue();
    WidgetSnapshot snapshot = busyDaySnapshot(morning, berlin);
    snapshot.generatedAt = morning;
    // Waiting in the queue: done whatever the snapshot's age.
    queue.enqueue(request(QStringLiteral("t-1"), morning.addSecs(-3600)));
    EXPECT_EQ(provider.checkedOffTaskIds(snapshot), (QSet<QString>{QStringLiteral("t-1")}));
    EXPECT_EQ(provider.checkedOffTaskIds(std::nullopt), (QSet<QString>{QStringLiteral("t-1")}));

    // Applied by the application: done only while the snapshot predates the check-off.
    const QString applied = queue.enqueue(request(QStringLiteral("t-2"), morning.addSecs(30)));
    // The request is made at 9:30:30. Against the snapshot of 9:30:00 it counts as done; once the
    // snapshot is dated 9:31:00 that snapshot speaks for itself, and only the waiting t-1 is left.
    queue.markDone(applied);
    EXPECT_EQ(provider.checkedOffTaskIds(snapshot),
              (QSet<QString>{QStringLiteral("t-1"), QStringLiteral("t-2")}));
    snapshot.generatedAt = morning.addSecs(60);
    EXPECT_EQ(provider.checkedOffTaskIds(snapshot), (QSet<QString>{QStringLiteral("t-1")}));
    EXPECT_EQ(provider.checkedOffTaskIds(std::nullopt), (QSet<QString>{QStringLiteral("t-1")}));

    // With no container there is neither a queue nor a file, and both questions get an empty
    // answer instead of a failure.
    const SnapshotProvider without(std::nullopt, berlin);
    EXPECT_TRUE(without.checkedOffTaskIds(snapshot).isEmpty());
    EXPECT_EQ(without.loadSnapshot(), std::nullopt);
}

TEST_F(SnapshotProviderTest, AnUnreadableFileIsNoSnapshotAndTheSampleIsFixed) {
    // Opening a file for writing does not create its directory, so the folder has to be made
    // before the broken text can be put in place.
    QDir().mkpath(container + QStringLiteral("/widgets"));
    QFile file(*WidgetSnapshotFile::path(container));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{not json");
    file.close();
    EXPECT_EQ(provider.loadSnapshot(), std::nullopt);

    // The broken file is still there, so the placeholder cannot come from it.
    const SnapshotEntry placeholder = provider.placeholder(morning);
    ASSERT_TRUE(placeholder.snapshot.has_value());
    const WidgetSnapshot& sample = *placeholder.snapshot;
    EXPECT_TRUE(placeholder.doneIds.isEmpty());
    EXPECT_EQ(sample.environment, QStringLiteral("prod"));
    EXPECT_EQ(sample.todayCount, 3);
    EXPECT_EQ(sample.inboxCount, 4);
    ASSERT_EQ(sample.todayTasks.size(), 3u);
    EXPECT_EQ(sample.todayTasks[0].title, QStringLiteral("Call the bank"));
    EXPECT_TRUE(sample.todayTasks[0].isFlagged);
    EXPECT_EQ(sample.todayTasks[2].dueDate, sample.today);
    std::vector<qint64> counts;
    for (const WidgetDayCount& day : sample.forecast)
        counts.push_back(day.count);
    EXPECT_EQ(counts, (std::vector<qint64>{2, 0, 1, 3, 0, 0, 1}));
    // Built once: a later call keeps the first moment.
    EXPECT_EQ(SnapshotProvider::sample(morning.addDays(3), berlin).generatedAt, sample.generatedAt);
}

TEST(WidgetPlacementTest, PlacementsComeBackAsStoredAndUnknownSizesFallBack) {
    TempDir dir;
    QSettings settings(dir.file(QStringLiteral("widgets.conf")), QSettings::IniFormat);
    const QRect room(0, 0, 1920, 1050);
    std::vector<WidgetPlacement> placements = WidgetPlacement::load(settings, room);
    ASSERT_EQ(placements.size(), 4u);
    EXPECT_EQ(placements[0], WidgetPlacement::fallback(WidgetKind::today, room));
    // Stacked down the left, none on top of another.
    for (size_t i = 1; i < placements.size(); ++i)
        EXPECT_GE(placements[i].position.y(),
                  placements[i - 1].position.y() + widgetSize(placements[i - 1].family).height());

    const WidgetPlacement moved{WidgetKind::summary, WidgetFamily::extraLarge, QPoint(900, 40), true};
    moved.save(settings);
    const WidgetPlacement hidden{WidgetKind::inbox, WidgetFamily::small, QPoint(10, 10), false};
    hidden.save(settings);
    // The name is a known size, but the forecast widget comes in medium alone, so loading has to
    // check the size against the widget's kind and not just parse it.
    settings.setValue(QStringLiteral("forecast/family"), QStringLiteral("large"));
    // The four placements come in a fixed order (today, inbox, forecast, summary) whatever order
    // they were saved in, which is why the indexes below can name them.
    placements = WidgetPlacement::load(settings, room);
    EXPECT_EQ(placements[3], moved);
    EXPECT_EQ(placements[1], hidden);
    EXPECT_EQ(placements[2].family, WidgetFamily::medium);
}

} // namespace
} // namespace vorlenk::test
