/*
 * Writes widget snapshots to a file and reads them back, checking the exact JSON, what the reader
 * refuses, and what happens when something else lies at the file's path. The helpers make one
 * snapshot with every field filled and one minimal text, which the strictness cases alter piece by
 * piece. Reading reports a failure by returning no value, while writing throws. The tests on
 * planted entries and links rely on that difference, and each test works on temporary paths of its
 * own.
 */
#include "VorlenkCore/Integration/Widgets/WidgetSnapshotFile.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Json/CanonicalJson.h"
#include "support/PlantedEntries.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace vorlenk;
using vorlenk::test::PlantedEntries;
using vorlenk::test::TempDir;

namespace {

// A fixed day, so the texts expected in the JSON can be written out. Milliseconds are given only
// by the test of fractions.
QDateTime utc(int hour, int minute, int second, int ms = 0) {
    return QDateTime(QDate(2025, 3, 4), QTime(hour, minute, second, ms), QTimeZone::utc());
}

// Leaves every optional field unset, which the JSON shows by leaving out the keys.
WidgetTask bareTask(const char* id) {
    WidgetTask task;
    task.id = QString::fromUtf8(id);
    task.title = QStringLiteral("Title ") + task.id;
    return task;
}

// Fills every key, so a field lost in writing or reading breaks the comparison after the round
// trip. The counts needn't match the lists: inboxCount is 2 with one row, as a list may be capped.
WidgetSnapshot fullSnapshot() {
    WidgetSnapshot snapshot;
    snapshot.environment = QStringLiteral("prod");
    snapshot.generatedAt = utc(8, 15, 0);
    snapshot.today = {2025, 3, 4};
    snapshot.todayCount = 1;
    snapshot.inboxCount = 2;
    WidgetTask full = bareTask("t1");
    full.context = QStringLiteral("Garden");
    full.dueDate = DayDate{2025, 3, 5};
    full.startDate = DayDate{2025, 3, 4};
    full.isFlagged = true;
    full.isDueOnly = true;
    // A completion of 0.5 is exact in binary, so the ring compares equal after its trip through
    // text.
    full.ring = RingAppearance{RingState::dueSoon, true, false, RingBadge::today, 0.5};
    full.commandFacts = WatchCommandFacts{true, 2, false};
    snapshot.todayTasks = {full};
    snapshot.forecast = {{{2025, 3, 4}, 3}, {{2025, 3, 5}, 0}};
    snapshot.overdueCount = 4;
    snapshot.inboxTasks = {bareTask("t2")};
    snapshot.upcomingTasks = {bareTask("t3")};
    snapshot.upcomingCount = 1;
    snapshot.todayCompletedCount = 5;
    // One reason that carries a number and one that carries nothing, so both forms are written and
    // read.
    snapshot.nextUp = {{NextUpReason{NextUpReason::Overdue{3}}, bareTask("t4")},
                       {NextUpReason{NextUpReason::Flagged{}}, bareTask("t5")}};
    snapshot.events = {{QStringLiteral("e1"), QStringLiteral("Standup"), utc(9, 0, 0), utc(9, 15, 0), false,
                        QStringLiteral("#ff0000")}};
    return snapshot;
}

// The first seven keys of a snapshot, as the oldest writers wrote it.
QByteArray requiredKeysOnly(const QByteArray& extra = {}) {
    // The extra text lands inside the todayTasks array. The object ends in a single closing brace,
    // which tests chop off when they want to append more keys.
    return R"({"environment":"qa","generatedAt":"2025-03-04T08:15:00Z","today":"2025-03-04","todayCount":0,)"
           R"("inboxCount":0,"todayTasks":[)" +
           extra + R"(],"forecast":[{"day":"2025-03-04","count":1}]})";
}

std::optional<WidgetSnapshot> readBytes(const QByteArray& bytes) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("current.json"));
    QFile file(path);
    // A fatal assertion can't be used in a function that returns a value, so this one only records
    // the failure.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the bytes; the reader opens the file by its path and might otherwise find it
    // empty.
    file.close();
    return WidgetSnapshotFile::read(path);
}

} // namespace

TEST(WidgetSnapshotFileTest, GroupIdentifierRule) {
    const QString fallback = WidgetSnapshotFile::fallbackGroupIdentifier();
    struct Case {
        const char* label;
        std::optional<QString> configured;
        QString expected;
    };
    // Spaces and tabs are trimmed first, and the rule looks at what is left: nothing, or a name
    // starting with a dot, gives the fallback. A line break isn't trimmed, so "group" with one
    // after it stays as it is.
    const std::vector<Case> cases = {
        {"spaces and a tab around a name", QStringLiteral("  group.name\t"), QStringLiteral("group.name")},
        {"empty", QString(), fallback},
        {"spaces only", QStringLiteral("   "), fallback},
        {"leading dot", QStringLiteral(".group"), fallback},
        {"leading dot after trimming", QStringLiteral("  .group"), fallback},
        {"absent", std::nullopt, fallback},
        {"line break kept", QStringLiteral("group\n"), QStringLiteral("group\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(WidgetSnapshotFile::groupIdentifier(c.configured), c.expected);
    }
}

TEST(WidgetSnapshotFileTest, WritesSortedCompactJsonAndReadsItBack) {
    TempDir dir;
    const auto path = WidgetSnapshotFile::path(dir.path());
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, QDir(dir.path()).filePath(QStringLiteral("widgets/current.json")));
    // Asking for the path creates nothing on disk; the folder first appears with the write below.
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("widgets"))));
    // Without a group folder there is no path, and a caller has to check for that before it
    // writes.
    EXPECT_EQ(WidgetSnapshotFile::path(std::nullopt), std::nullopt);

    const WidgetSnapshot snapshot = fullSnapshot();
    WidgetSnapshotFile::write(snapshot, *path);
    QFile file(*path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains('\n'));
    // Unset optionals are left out and not written as null. The search over the raw bytes works
    // because no title or name in the snapshot contains that word.
    EXPECT_FALSE(bytes.contains("null"));

    const JsonObject object = CanonicalJson::parseObject(QByteArrayView(bytes));
    EXPECT_EQ(object.keys(),
              (QStringList{"environment", "events", "forecast", "generatedAt", "inboxCount", "inboxTasks",
                           "nextUp", "overdueCount", "today", "todayCompletedCount", "todayCount",
                           "todayTasks", "upcomingCount", "upcomingTasks"}));
    EXPECT_EQ(object.find(QStringLiteral("generatedAt"))->toString(), QStringLiteral("2025-03-04T08:15:00Z"));
    const JsonObject task = object.find(QStringLiteral("todayTasks"))->toArray().at(0).toObject();
    EXPECT_EQ(task.keys(), (QStringList{"commandFacts", "context", "dueDate", "id", "isDueOnly", "isFlagged",
                                        "ring", "startDate", "title"}));
    const JsonObject bare = object.find(QStringLiteral("inboxTasks"))->toArray().at(0).toObject();
    // The two flags are written even when false, because the reader requires them; only the
    // optional fields go missing.
    EXPECT_EQ(bare.keys(), (QStringList{"id", "isDueOnly", "isFlagged", "title"}));
    const JsonObject reason = object.find(QStringLiteral("nextUp"))
                                  ->toArray()
                                  .at(0)
                                  .toObject()
                                  .find(QStringLiteral("reason"))
                                  ->toObject();
    // A reason is an object whose one key names its kind and whose value holds the details, here
    // {"overdue":{"days":3}}.
    EXPECT_EQ(reason.find(QStringLiteral("overdue"))->toObject().find(QStringLiteral("days"))->toInteger(),
              3);

    EXPECT_EQ(WidgetSnapshotFile::read(*path), snapshot);
}

TEST(WidgetSnapshotFileTest, FractionsOfASecondAreDroppedOnWriting) {
    TempDir dir;
    const QString path = *WidgetSnapshotFile::path(dir.path());
    WidgetSnapshot snapshot = fullSnapshot();
    // Half a second is cut off, not rounded up: the file is expected to say 08:15:00. The reader
    // refuses times with a fraction, so the writer has to drop it.
    snapshot.generatedAt = utc(8, 15, 0, 500);
    snapshot.events[0].start = utc(9, 0, 0, 250);
    WidgetSnapshotFile::write(snapshot, path);
    const auto read = WidgetSnapshotFile::read(path);
    ASSERT_TRUE(read);
    // Shows that the loss is real: what is read back differs from what was written until both
    // times are set to whole seconds.
    EXPECT_NE(*read, snapshot);
    snapshot.generatedAt = utc(8, 15, 0);
    snapshot.events[0].start = utc(9, 0, 0);
    EXPECT_EQ(*read, snapshot);
}

TEST(WidgetSnapshotFileTest, ReadingIsStrictWhereItMustBe) {
    // The seven required keys are enough. Every later key may be absent and then reads as zero or
    // as an empty list.
    const auto minimal = readBytes(requiredKeysOnly());
    ASSERT_TRUE(minimal);
    EXPECT_EQ(minimal->overdueCount, 0);
    EXPECT_EQ(minimal->upcomingCount, 0);
    EXPECT_EQ(minimal->todayCompletedCount, 0);
    EXPECT_TRUE(minimal->inboxTasks.empty() && minimal->upcomingTasks.empty() && minimal->nextUp.empty() &&
                minimal->events.empty());

    // Left without its closing brace so that a case can add keys first; each use has to close it.
    // The ring text starts with a comma for the same reason.
    const QByteArray task = R"({"id":"a","title":"A","isFlagged":false,"isDueOnly":false)";
    const QByteArray ring = R"(,"ring":{"state":"plain","isFlagged":false,"isSomeday":false,"completion":0})";
    struct Case {
        const char* label;
        QByteArray bytes;
        bool reads;
    };
    // A null counts as absent: an optional field accepts it, a required key doesn't. One bad task
    // or ring refuses the whole file instead of dropping just that row.
    const std::vector<Case> cases = {
        {"no forecast",
         R"({"environment":"qa","generatedAt":"2025-03-04T08:15:00Z","today":"2025-03-04","todayCount":0,"inboxCount":0,"todayTasks":[]})",
         false},
        {"required null", QByteArray(requiredKeysOnly()).replace("\"todayCount\":0", "\"todayCount\":null"),
         false},
        {"task without isDueOnly", requiredKeysOnly(R"({"id":"a","title":"A","isFlagged":false})"), false},
        {"bare task", requiredKeysOnly(task + "}"), true},
        {"null optionals", requiredKeysOnly(task + R"(,"context":null,"ring":null})"), true},
        {"fraction of a second", QByteArray(requiredKeysOnly()).replace("08:15:00Z", "08:15:00.5Z"), false},
        {"ring without badge", requiredKeysOnly(task + ring + "}"), true},
        {"ring with unknown state", requiredKeysOnly(task + QByteArray(ring).replace("plain", "odd") + "}"),
         false},
        {"day that does not parse",
         QByteArray(requiredKeysOnly()).replace("\"today\":\"2025-03-04\"", "\"today\":\"x\""), false},
        {"not json", "{", false},
        {"unknown keys ignored",
         QByteArray(requiredKeysOnly()).replace("{\"environment\"", "{\"zzz\":1,\"environment\""), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(readBytes(c.bytes).has_value(), c.reads);
    }

    // Two known kinds in one reason are ambiguous and refuse the file, while a known kind beside
    // an unknown key is read as the known one. The two braces at the end close the task and then
    // the recommendation.
    const QByteArray twoReasons = R"({"reason":{"flagged":{},"inToday":{}},"task":)" + task + "}}";
    const QByteArray reasonWithExtra = R"({"reason":{"flagged":{},"other":1},"task":)" + task + "}}";
    QByteArray withNextUp = requiredKeysOnly();
    // Takes off the closing brace so that nextUp can be appended; the texts below put it back.
    withNextUp.chop(1);
    EXPECT_FALSE(readBytes(withNextUp + R"(,"nextUp":[)" + twoReasons + "]}"));
    const auto flagged = readBytes(withNextUp + R"(,"nextUp":[)" + reasonWithExtra + "]}");
    ASSERT_TRUE(flagged);
    ASSERT_EQ(flagged->nextUp.size(), 1u);
    EXPECT_EQ(flagged->nextUp[0].reason, NextUpReason{NextUpReason::Flagged{}});

    // A missing file is an ordinary answer without a value, not an exception.
    TempDir dir;
    EXPECT_FALSE(WidgetSnapshotFile::read(dir.file(QStringLiteral("missing.json"))));
}

// The widget host, a less trusted process, may have put anything under the snapshot's name: the reader
// neither follows it nor waits on it, and the next write replaces it without writing through it.
TEST(WidgetSnapshotFileTest, WhatWasPlantedUnderTheNameIsNeitherReadNorWrittenThrough) {
    const QString relative = *WidgetSnapshotFile::path(QStringLiteral("group"));
    PlantedEntries::forEachKind(
        relative, [](PlantedEntries::Kind kind, const QString& path, const QString& elsewhere) {
            EXPECT_EQ(WidgetSnapshotFile::read(path), std::nullopt);
            // A folder can't be replaced by a file, so the write has to fail. The return ends the
            // callback for this kind only; the others go on to the checks below.
            if (kind == PlantedEntries::Kind::folder) {
                EXPECT_ANY_THROW(WidgetSnapshotFile::write(fullSnapshot(), path));
                return;
            }
            WidgetSnapshotFile::write(fullSnapshot(), path);
            // The entry itself was replaced, so the path now holds a plain file that reads back in
            // full.
            EXPECT_TRUE(PlantedEntries::isRegularFile(path));
            EXPECT_EQ(WidgetSnapshotFile::read(path), fullSnapshot());
            if (kind == PlantedEntries::Kind::symlinkToUserFile) {
                // The link gave way to the new file, and the file it pointed to keeps its bytes.
                EXPECT_EQ(PlantedEntries::userFileNow(elsewhere), PlantedEntries::userBytes());
            }
        });
}

// A link in the place of "widgets" to a folder of the user's holding a "current.json" of theirs is
// refused: the snapshot is neither written over the user's file nor read from it, and the link stays.
TEST(WidgetSnapshotFileTest, ALinkInTheFoldersPlaceIsNeitherWrittenNorReadThrough) {
    TempDir dir;
    const QString path = *WidgetSnapshotFile::path(dir.file(QStringLiteral("group")));
    // The folder part of the path, where "widgets" would be; the link is planted there, one level
    // above the file.
    const QString link = QFileInfo(path).absolutePath();
    // A valid snapshot that differs in its environment. Were the link followed, the read would
    // return it, so getting no value proves the refusal and not just a text that doesn't parse.
    WidgetSnapshot theirs = fullSnapshot();
    theirs.environment = QStringLiteral("qa");
    const QString users = PlantedEntries::plantFolderLink(
        link, dir.file(QStringLiteral("documents")), {{QStringLiteral("current.json"), theirs.encoded()}});
    // Taken before the write, to show afterwards that nothing in the user's folder was added,
    // changed or removed.
    const auto before = PlantedEntries::everythingIn(users);
    EXPECT_THROW(WidgetSnapshotFile::write(fullSnapshot(), path), SharedFileError);
    EXPECT_EQ(WidgetSnapshotFile::read(path), std::nullopt);
    EXPECT_EQ(PlantedEntries::everythingIn(users), before);
    EXPECT_TRUE(PlantedEntries::isSymlink(link));
}

TEST(WidgetSnapshotFileTest, AFileWithMoreEventsThanTheApplicationWritesIsReadUpToTheLimit) {
    TempDir dir;
    const QString path = *WidgetSnapshotFile::path(dir.path());
    WidgetSnapshot snapshot = fullSnapshot();
    snapshot.events.clear();
    // One event a minute, so each has its own id and start, and a reader that kept the wrong ones
    // or reordered them would be noticed. The last starts on 7 March at 20:19.
    for (int minute = 0; minute < 5000; ++minute)
        snapshot.events.push_back({QStringLiteral("e%1").arg(minute), QStringLiteral("Event"),
                                   utc(9, 0, 0).addSecs(minute * 60), utc(10, 0, 0).addSecs(minute * 60),
                                   false, std::nullopt});
    WidgetSnapshotFile::write(snapshot, path);

    const auto read = WidgetSnapshotFile::read(path);
    ASSERT_TRUE(read);
    // Cuts the expected snapshot to its first events; everything else in it must come back
    // unchanged.
    snapshot.events.resize(WidgetSnapshot::eventLimit);
    EXPECT_EQ(*read, snapshot) << "the first events, in the file's order";

    // A flaw past the limit is never read; one within it still refuses the file.
    QByteArray beyond = requiredKeysOnly();
    beyond.chop(1);
    QByteArray events;
    // Each event ends in a comma, so the text appended below becomes the entry right after the
    // last one within the limit.
    for (qsizetype i = 0; i < WidgetSnapshot::eventLimit; ++i)
        events +=
            R"({"id":"e","title":"E","start":"2025-03-04T09:00:00Z","end":"2025-03-04T10:00:00Z","isAllDay":false},)";
    const auto kept = readBytes(beyond + R"(,"events":[)" + events + R"("not an event"]})");
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::ssize(kept->events), WidgetSnapshot::eventLimit);
    // The same bad entry, now first in the array and so within the limit. Below, an object in
    // place of the array is refused as well.
    EXPECT_FALSE(readBytes(beyond + R"(,"events":["not an event"]})"));
    EXPECT_FALSE(readBytes(beyond + R"(,"events":{}})"));
}
