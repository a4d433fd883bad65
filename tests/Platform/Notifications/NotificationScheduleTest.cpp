/*
 * Pins what a notification schedule holds in memory and what it leaves in its file. Most tests
 * build entries on one fixed time, change a schedule, then compare its entries with a second
 * schedule, often one opened anew on the same path. An id names one entry, so adding it again
 * replaces the earlier one. A failed write must surface as SharedFileError and leave the memory as
 * empty as the file side.
 */
#include "Platform/Notifications/NotificationSchedule.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "support/PlantedEntries.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace vorlenk;
using vorlenk::test::PlantedEntries;
using vorlenk::test::TempDir;

namespace {

// Fixed and in UTC, so no result depends on the clock or time zone of the machine.
const QDateTime nine = QDateTime(QDate(2025, 3, 9), QTime(9, 0), QTimeZone::utc());

// Only id and time vary, so two entries built here with the same id and time compare equal.
ScheduledNotification entry(const char* id, const QDateTime& at) {
    return {QString::fromUtf8(id), at, QStringLiteral("Title"), QStringLiteral("Body"),
            QStringLiteral("vorlenk://open/today")};
}

} // namespace

TEST(NotificationScheduleTest, SurvivesARestart) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("prod/notifications.json"));
    {
        NotificationSchedule schedule(path);
        schedule.add(entry("prod:a", nine.addMSecs(1500)));
        schedule.add(entry("prod:b", nine.addSecs(60)));
        // The same id again replaces the entry at 9:00:01.5. With prod:b removed and the unknown
        // id ignored, one entry at 9:00:30 is left.
        schedule.add(entry("prod:a", nine.addSecs(30)));
        schedule.remove({QStringLiteral("prod:b"), QStringLiteral("unknown")});
    }
    // The first schedule has gone out of scope, so these entries can only come from the file.
    NotificationSchedule reopened(path);
    ASSERT_EQ(reopened.entries().size(), 1u);
    EXPECT_EQ(reopened.entries()[0], entry("prod:a", nine.addSecs(30)));
}

// Entries added together end as they would added one by one, in one write; when it fails, none is kept.
TEST(NotificationScheduleTest, EntriesAddedTogetherEndAsAddedOneByOne) {
    TempDir dir;
    // Covers an id already stored and one repeated within the batch. Both schedules should end
    // with a at 9:00:00, d at 9:00:01, c at 9:00:05 and b at 9:00:09, the later b winning over
    // 9:01:00.
    const std::vector<ScheduledNotification> batch = {entry("b", nine.addSecs(60)), entry("a", nine),
                                                      entry("c", nine.addSecs(5)),
                                                      entry("b", nine.addSecs(9))};
    NotificationSchedule one(dir.file(QStringLiteral("one.json")));
    one.add(entry("a", nine.addSecs(-5)));
    one.add(entry("d", nine.addSecs(1)));
    NotificationSchedule together(dir.file(QStringLiteral("together.json")));
    together.add(entry("a", nine.addSecs(-5)));
    together.add(entry("d", nine.addSecs(1)));
    for (const ScheduledNotification& e : batch)
        one.add(e);
    together.add(batch);
    EXPECT_EQ(together.entries(), one.entries());
    EXPECT_EQ(NotificationSchedule(dir.file(QStringLiteral("together.json"))).entries(), one.entries());

    // The parent in this path is a regular file, so nothing can be created beneath it and the
    // write has to fail.
    NotificationSchedule blocked(dir.file(QStringLiteral("together.json/inside.json")));
    EXPECT_THROW(blocked.add(batch), SharedFileError);
    EXPECT_TRUE(blocked.entries().empty());
}

TEST(NotificationScheduleTest, TakesWhatIsDueEarliestFirst) {
    NotificationSchedule schedule{QString()};
    schedule.add(entry("late", nine.addSecs(10)));
    schedule.add(entry("due", nine));
    schedule.add(entry("overdue", nine.addSecs(-3600)));
    struct Case {
        QDateTime now;
        std::vector<QString> taken;
        std::optional<QDateTime> next;
    };
    // The cases share one schedule and must run in this order, as each takes entries out. At 7:00
    // nothing is due and 8:00 comes next; at 9:00 the entries of 8:00 and 9:00 go, the latter
    // because a time equal to now counts as due; at 9:00:10 the last one goes and no next time
    // remains.
    const std::vector<Case> cases = {
        {nine.addSecs(-7200), {}, nine.addSecs(-3600)},
        {nine, {"overdue", "due"}, nine.addSecs(10)},
        {nine.addSecs(10), {"late"}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<QString> taken;
        for (const ScheduledNotification& e : schedule.takeDue(c.now))
            taken.push_back(e.id);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(schedule.nextAfter(c.now), c.next);
    }
}

TEST(NotificationScheduleTest, AnUnreadableFileIsAnEmptySchedule) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("notifications.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Well-formed JSON, but the id is a number and the other fields are absent, so the entry
    // cannot be used.
    file.write("[{\"id\":1}]");
    file.close();
    EXPECT_TRUE(NotificationSchedule(path).entries().empty());

    // A schedule that cannot be written keeps nothing it could not store.
    NotificationSchedule blocked(dir.file(QStringLiteral("notifications.json/inside.json")));
    EXPECT_THROW(blocked.add(entry("a", nine)), SharedFileError);
    EXPECT_TRUE(blocked.entries().empty());
}

TEST(NotificationScheduleTest, WhatWasPlantedUnderTheNameIsNeitherReadNorWrittenThrough) {
    PlantedEntries::forEachKind(QStringLiteral("prod/notifications.json"),
                                [](PlantedEntries::Kind kind, const QString& path, const QString& elsewhere) {
                                    NotificationSchedule schedule(path);
                                    EXPECT_TRUE(schedule.entries().empty());
                                    // A folder cannot be replaced by a file, so adding throws. The
                                    // return ends this kind only.
                                    if (kind == PlantedEntries::Kind::folder) {
                                        EXPECT_THROW(schedule.add(entry("a", nine)), SharedFileError);
                                        return;
                                    }
                                    schedule.add(entry("a", nine));
                                    EXPECT_TRUE(PlantedEntries::isRegularFile(path));
                                    EXPECT_EQ(NotificationSchedule(path).entries().size(), 1u);
                                    // Seeing the user's file unchanged shows that the write
                                    // replaced the link itself instead of following it.
                                    if (kind == PlantedEntries::Kind::symlinkToUserFile) {
                                        EXPECT_EQ(PlantedEntries::userFileNow(elsewhere),
                                                  PlantedEntries::userBytes());
                                    }
                                });
}
