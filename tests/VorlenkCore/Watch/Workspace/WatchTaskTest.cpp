#include "VorlenkCore/Watch/Workspace/WatchTask.h"

#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonError.h"
#include "VorlenkCore/Watch/Workspace/WatchTaskFrame.h"
#include "WatchWorkspaceSamples.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vorlenk;
using vorlenk::test::WatchWorkspaceSamples;

namespace {

Reminder reminder(const QDateTime& at, bool sent) {
    Reminder r;
    r.id = ID<Reminder>(QStringLiteral("r-%1").arg(at.toSecsSinceEpoch()));
    r.taskId = "t";
    r.scheduledAt = at;
    r.isSent = sent;
    return r;
}

} // namespace

TEST(WatchTaskTest, CountsAttachmentsAndUnsentReminders) {
    TaskItem task;
    task.id = "t";
    task.title = "Call";
    const QDateTime nine = WatchWorkspaceSamples::at(2025, 3, 30, 9, 0);
    const QDateTime eight = WatchWorkspaceSamples::at(2025, 3, 30, 8, 0);
    const QDateTime past = WatchWorkspaceSamples::at(2020, 1, 1, 8, 0);
    const Reminder r9 = reminder(nine, false), r8 = reminder(eight, false), sent = reminder(past, true),
                   old = reminder(past, false);
    struct Case {
        qint64 attachments;
        std::vector<const Reminder*> reminders;
        std::optional<qint64> attachmentCount;
        std::optional<qint64> reminderCount;
        std::optional<QDateTime> next;
    };
    const std::vector<Case> cases = {
        {0, {}, std::nullopt, std::nullopt, std::nullopt}, {3, {&sent}, 3, std::nullopt, std::nullopt},
        {-1, {&r9, &r8}, std::nullopt, 2, eight},          {1, {&r8, &r9, &sent}, 1, 2, eight},
        {0, {&r9, &old}, std::nullopt, 2, past},
    };
    for (const Case& c : cases) {
        const WatchTask w = WatchTask::make(task, std::nullopt, c.attachments, c.reminders);
        EXPECT_EQ(w.attachmentCount, c.attachmentCount);
        EXPECT_EQ(w.reminderCount, c.reminderCount);
        EXPECT_EQ(w.nextReminderAt, c.next);
        const JsonObject json = JsonCodec<WatchTask>::encode(w).toObject();
        EXPECT_EQ(json.contains("attachmentCount"), c.attachmentCount.has_value());
        EXPECT_EQ(json.contains("reminderCount"), c.reminderCount.has_value());
    }
}

TEST(WatchTaskTest, RebuildsATaskRecordWithoutWhatDoesNotTravel) {
    TaskItem task;
    task.id = "t";
    task.title = "Water plants";
    task.notes = "# long notes";
    task.isTrashed = true;
    task.isTemplate = true;
    RecurrenceRule rule;
    task.rare.set(&TaskRareFields::recurrence, rule);
    task.rare.set(&TaskRareFields::optionsJSON, R"({"followUp":true})");
    task.completedAt = WatchWorkspaceSamples::at(2025, 3, 1);
    task.rare.set(&TaskRareFields::loggedProjectName, "Garden");
    task.createdAt = WatchWorkspaceSamples::at(2024, 5, 1);
    task.updatedAt = WatchWorkspaceSamples::at(2025, 1, 1);
    task.rare.set(&TaskRareFields::ruleRev, 4);
    const TaskItem rebuilt = WatchTask::make(task, QStringLiteral("long notes"), 0, {}).taskItem();
    EXPECT_FALSE(rebuilt.isTrashed || rebuilt.isTemplate);
    EXPECT_FALSE(rebuilt.rare->recurrence.has_value() || rebuilt.rare->optionsJSON.has_value());
    EXPECT_EQ(rebuilt.notes, QStringLiteral("long notes"));
    EXPECT_EQ(rebuilt.updatedAt, task.createdAt);
    EXPECT_EQ(rebuilt.completedAt, task.completedAt);
    EXPECT_EQ(rebuilt.rare->loggedProjectName, QStringLiteral("Garden"));
    EXPECT_EQ(rebuilt.rare->ruleRev, 0);
}

TEST(WatchTaskTest, MayBeInListsByTypeStartAndFlags) {
    WatchTask header = WatchWorkspaceSamples::task(1);
    header.type = TaskType::header;
    for (const GtdList list : allGtdLists)
        EXPECT_FALSE(header.mayBeIn(list));
    WatchTask task;
    task.dueDate = DayDate{2025, 4, 1};
    EXPECT_FALSE(task.mayBeIn(GtdList::upcoming));
    EXPECT_TRUE(task.mayBeIn(GtdList::inbox) && task.mayBeIn(GtdList::today) &&
                task.mayBeIn(GtdList::anytime));
    EXPECT_FALSE(task.mayBeIn(GtdList::someday) || task.mayBeIn(GtdList::waitingFor) ||
                 task.mayBeIn(GtdList::delegated));
    task.startDate = DayDate{2025, 4, 1};
    task.isWaitingFor = true;
    EXPECT_TRUE(task.mayBeIn(GtdList::upcoming) && task.mayBeIn(GtdList::waitingFor));
}

TEST(WatchTaskTest, JsonReadsBackAndRequiresItsKeys) {
    for (int n : {0, 1, 3, 97}) {
        const WatchTask task = WatchWorkspaceSamples::task(n, n == 1);
        const QByteArray text = CanonicalJson::write(JsonCodec<WatchTask>::encode(task));
        EXPECT_EQ(JsonCodec<WatchTask>::decode(CanonicalJson::parse(QByteArrayView(text)), {}), task)
            << text.constData();
    }
    JsonObject json = JsonCodec<WatchTask>::encode(WatchWorkspaceSamples::task(1)).toObject();
    json.insert("unknownKey", 1);
    json.insert("notesExcerpt", JsonValue::Null);
    EXPECT_FALSE(JsonCodec<WatchTask>::decode(json, {}).notesExcerpt.has_value());
    for (const char* key : {"title", "createdAt", "isFlagged", "tagIds"}) {
        JsonObject missing = json;
        missing.remove(key);
        EXPECT_THROW(JsonCodec<WatchTask>::decode(missing, {}), JsonError) << key;
    }
    JsonObject textDate = json;
    textDate.insert("createdAt", "2025-01-01T00:00:00Z");
    EXPECT_THROW(JsonCodec<WatchTask>::decode(textDate, {}), JsonError);
}

TEST(WatchTaskTest, FramesAreWrittenAsTheCanonicalWriterWritesTheirValue) {
    std::vector<WatchTask> tasks;
    for (int n : {0, 1, 2, 3, 97})
        tasks.push_back(WatchWorkspaceSamples::task(n, n == 1));
    // Text that must be escaped, characters beyond the basic plane, and instants before 2001.
    tasks[1].title = QStringLiteral("Quote \" back\\slash\ttab\x01 𝄞 end");
    tasks[2].createdAt = QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
    tasks[2].completion = 1.0 / 3;
    for (const WatchTaskFrame::Section section :
         {WatchTaskFrame::Section::open, WatchTaskFrame::Section::logged}) {
        EXPECT_EQ(WatchTaskFrame::write(section, tasks),
                  CanonicalJson::write(WatchTaskFrame::encode(section, tasks)));
        EXPECT_EQ(WatchTaskFrame::write(section, {}),
                  CanonicalJson::write(WatchTaskFrame::encode(section, {})));
    }

    // A completion JSON cannot carry fails as the value would, naming the task.
    tasks[3].completion = std::numeric_limits<double>::quiet_NaN();
    try {
        WatchTaskFrame::write(WatchTaskFrame::Section::open, tasks);
        ADD_FAILURE() << "a frame with NaN written";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.kind(), JsonError::Kind::nonFiniteNumber);
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("tasks[3].completion")))
            << error.what();
    }
}
