#include "VorlenkCore/Watch/Workspace/WatchDetailReply.h"

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Wire/Records/TaskWire.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

QDateTime at(int hour) {
    return QDateTime(QDate(2025, 3, 30), QTime(hour, 0), Qt::UTC);
}

TaskItem replyTask(const char* id, std::optional<QString> notes = std::nullopt) {
    TaskItem t;
    t.id = ID<TaskItem>(id);
    t.title = "T";
    t.notes = std::move(notes);
    t.createdAt = t.updatedAt = at(1);
    return t;
}

} // namespace

TEST(WatchTaskDetailPayloadTest, NotesAreCappedBudgetedAndCarriedRaw) {
    const QString exact = QString(8000, u'a');
    const QString over = QString(7998, u'a') + " bc";
    struct Case {
        std::optional<QString> notes;
        std::optional<QString> excerpt;
        bool truncated;
        bool blocks;
        std::optional<WatchRawNotes> raw;
    };
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, false, false, WatchRawNotes{}},
        {"  \n ", std::nullopt, false, false, WatchRawNotes{}},
        {"---", std::nullopt, false, true, WatchRawNotes{"---"}},
        {exact, exact, false, true, WatchRawNotes{exact}},
        {over, QString(7998, u'a') + "…", true, true, std::nullopt},
        {"\n" + QString(7998, u'a') + "\n", QString(7998, u'a'), false, true,
         WatchRawNotes{"\n" + QString(7998, u'a') + "\n"}},
    };
    for (const Case& c : cases) {
        const auto [excerpt, truncated] = WatchTaskDetailPayload::cappedNotes(c.notes);
        EXPECT_EQ(excerpt, c.excerpt);
        EXPECT_EQ(truncated, c.truncated);
        EXPECT_EQ(WatchTaskDetailPayload::budgetedBlocks(c.notes).first.has_value(), c.blocks);
        EXPECT_EQ(WatchRawNotes::make(c.notes), c.raw);
    }
    // Three paragraphs: budgets that take all, the first only, or none.
    const QString three = "first paragraph\n\nsecond one\n\nthird one";
    const auto all = WatchTaskDetailPayload::budgetedBlocks(three);
    ASSERT_TRUE(all.first.has_value());
    EXPECT_EQ(all.first->size(), 3u);
    EXPECT_EQ(all.second, false);
    const qint64 firstSize =
        2 + CanonicalJson::write(JsonCodec<NoteBlock>::encode(all.first->at(0))).size() + 1;
    const auto one = WatchTaskDetailPayload::budgetedBlocks(three, firstSize);
    ASSERT_TRUE(one.first.has_value());
    EXPECT_EQ(one.first->size(), 1u);
    EXPECT_EQ(one.second, true);
    const auto none = WatchTaskDetailPayload::budgetedBlocks(three, firstSize - 1);
    EXPECT_FALSE(none.first.has_value() || none.second.has_value());
}

TEST(WatchDetailReplyTest, AnswersFromTheSnapshotInItsEnvironment) {
    WorkspaceSnapshot s;
    TaskItem open = replyTask("t", "# Notes");
    open.rare.set(&TaskRareFields::templateId, ID<TaskItem>("tpl"));
    TaskItem trashedCopy = replyTask("t", "other");
    s.tasks = std::vector<TaskItem>{open};
    s.trashedTasks = std::vector<TaskItem>{trashedCopy, replyTask("trashed")};
    TaskItem logged = replyTask("logged");
    logged.completedAt = at(5);
    s.loggedTasks = std::vector<TaskItem>{logged};
    TaskItem tpl = replyTask("tpl");
    RecurrenceRule rule;
    rule.rruleString = "FREQ=WEEKLY";
    tpl.rare.set(&TaskRareFields::recurrence, rule);
    s.templates = std::vector<TaskItem>{tpl};
    Attachment own, ofProject;
    own.taskId = ID<TaskItem>("t");
    own.filename = "a.pdf";
    own.size = 10;
    ofProject.projectId = ID<Project>("p");
    s.attachments = {own, ofProject};
    Reminder late, early, same;
    late.taskId = early.taskId = same.taskId = "t";
    late.scheduledAt = at(9);
    early.scheduledAt = same.scheduledAt = at(8);
    same.isSent = true;
    s.reminders = {late, early, same};

    const WatchDetailReply found = WatchDetailReply::answer("t", "prod", "prod", s);
    ASSERT_EQ(found.status, WatchDetailReply::Status::found);
    const WatchTaskDetailPayload& p = *found.payload;
    EXPECT_EQ(p.notes, QStringLiteral("Notes"));
    EXPECT_EQ(p.attachments,
              (std::vector<WatchTaskDetailPayload::AttachmentInfo>{{"a.pdf", std::nullopt, 10}}));
    EXPECT_EQ(p.reminders, (std::vector<WatchTaskDetailPayload::ReminderInfo>{
                               {at(8), false}, {at(8), true}, {at(9), false}}));
    EXPECT_EQ(p.repeatRule->rruleString, QStringLiteral("FREQ=WEEKLY"));
    EXPECT_EQ(p.createdAt, at(1));
    const QByteArray text = CanonicalJson::write(JsonCodec<WatchDetailReply>::encode(found));
    EXPECT_EQ(JsonCodec<WatchDetailReply>::decode(CanonicalJson::parse(QByteArrayView(text)), {}), found)
        << text.constData();

    EXPECT_EQ(WatchDetailReply::answer("logged", "prod", "prod", s).payload->completedAt, at(5));
    EXPECT_EQ(WatchDetailReply::answer("trashed", "prod", "prod", s).status, WatchDetailReply::Status::found);
    const WatchDetailReply missing = WatchDetailReply::answer("nothing", "prod", "prod", s);
    EXPECT_EQ(CanonicalJson::write(JsonCodec<WatchDetailReply>::encode(missing)),
              QByteArray(R"({"status":"notFound"})"));
    EXPECT_EQ(WatchDetailReply::answer("t", "Prod", "prod", s),
              (WatchDetailReply{WatchDetailReply::Status::wrongEnvironment, std::nullopt}));
    EXPECT_THROW(JsonCodec<WatchDetailReply>::decode(
                     CanonicalJson::parse(QByteArrayView("{\"status\":\"lost\"}")), {}),
                 JsonError);
}

TEST(WatchTaskDetailPayloadTest, FromAServerTask) {
    TaskWire wire;
    wire.id = "w";
    wire.notes = "plain";
    AttachmentWire unnamed;
    wire.attachments = std::vector<AttachmentWire>{unnamed};
    ReminderWire noTime, unsentUnknown;
    unsentUnknown.scheduledAt = at(7);
    wire.reminders = std::vector<ReminderWire>{noTime, unsentUnknown};
    const WatchTaskDetailPayload p = WatchTaskDetailPayload::make(wire);
    EXPECT_EQ(p.attachments, (std::vector<WatchTaskDetailPayload::AttachmentInfo>{{"", std::nullopt, 0}}));
    EXPECT_EQ(p.reminders, (std::vector<WatchTaskDetailPayload::ReminderInfo>{{at(7), false}}));
    EXPECT_FALSE(p.repeatRule.has_value());
    EXPECT_EQ(p.rawNotes, WatchRawNotes{"plain"});
}
