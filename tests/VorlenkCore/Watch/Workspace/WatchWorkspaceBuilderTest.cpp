#include "VorlenkCore/Watch/Workspace/WatchWorkspaceBuilder.h"

#include "VorlenkCore/Integration/Widgets/SnapshotContext.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceCodec.h"

#include <QRandomGenerator>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
const QDateTime now = QDateTime(QDate(2025, 3, 30), QTime(10, 0), QTimeZone("Europe/Berlin")).toUTC();
const SnapshotContext context = SnapshotContext::at(QStringLiteral("prod"), 2, now, berlin);

QDateTime local(int month, int day, int hour, int minute = 0, int second = 0) {
    return QDateTime(QDate(2025, month, day), QTime(hour, minute, second), QTimeZone("Europe/Berlin"))
        .toUTC();
}

QString uuid(QRandomGenerator& rng) {
    quint32 v[4];
    rng.fillRange(v);
    return QUuid(v[0], ushort(v[1]), ushort(v[1] >> 16), uchar(v[2]), uchar(v[2] >> 8), uchar(v[2] >> 16),
                 uchar(v[2] >> 24), uchar(v[3]), uchar(v[3] >> 8), uchar(v[3] >> 16), uchar(v[3] >> 24))
        .toString(QUuid::WithoutBraces);
}

TaskItem task(const QString& id, const QString& title = QStringLiteral("Task")) {
    TaskItem t;
    t.id = ID<TaskItem>(id);
    t.title = title;
    t.isAnytime = true;
    t.createdAt = t.updatedAt = local(1, 1, 12);
    return t;
}

TaskItem loggedAt(const QString& id, const QDateTime& completedAt) {
    TaskItem t = task(id);
    t.isCompleted = t.isLogged = true;
    t.completedAt = completedAt;
    return t;
}

std::vector<QString> ids(const std::vector<WatchTask>& tasks) {
    std::vector<QString> result;
    for (const WatchTask& t : tasks)
        result.push_back(t.id.rawValue);
    return result;
}

WatchWorkspace build(const WorkspaceSnapshot& snapshot, WatchWorkspaceBuilder::Options options = {}) {
    return WatchWorkspaceBuilder::make(std::make_shared<const WorkspaceSnapshot>(snapshot), context, options);
}

} // namespace

TEST(WatchWorkspaceBuilderTest, EmptySnapshot) {
    const WatchWorkspace w = build(WorkspaceSnapshot());
    EXPECT_TRUE(w.tasks.empty() && w.logged.empty());
    EXPECT_EQ(w.header.taskCount + w.header.loggedCount, 0);
    EXPECT_FALSE(w.header.series.has_value());
    EXPECT_EQ(w.header.schemaVersion, 1);
    EXPECT_FALSE(w.header.notesOmitted);
    EXPECT_EQ(w.header.today, (DayDate{2025, 3, 30}));
    EXPECT_EQ(w.header.loggedSince, (DayDate{2025, 3, 24}));
    EXPECT_EQ(w.header.generatedAt, now);
    EXPECT_EQ(w.header.environment, QStringLiteral("prod"));
    ASSERT_EQ(w.header.counts.lists.size(), 7u);
    EXPECT_EQ(w.header.counts.lists[2].id, QStringLiteral("scheduled"));
    EXPECT_EQ(w.header.counts.reviewDue, 0);
}

TEST(WatchWorkspaceBuilderTest, OpenTasksInManualOrderWithExcerptsCountsAndSeries) {
    WorkspaceSnapshot s;
    TaskItem ranked = task("b");
    ranked.order = LexoRank::fromRaw(QStringLiteral("0|a"));
    ranked.notes = QStringLiteral("- [ ] **milk**");
    ranked.rare.set(&TaskRareFields::templateId, ID<TaskItem>("tpl"));
    TaskItem unrankedLate = task("a");
    unrankedLate.createdAt = local(2, 1, 12);
    TaskItem unrankedEarly = task("c");
    unrankedEarly.rare.set(&TaskRareFields::templateId, ID<TaskItem>("ruleless"));
    s.tasks = std::vector<TaskItem>{unrankedLate, unrankedEarly, ranked};
    TaskItem tpl = task("tpl");
    tpl.isTemplate = true;
    RecurrenceRule rule;
    rule.rruleString = QStringLiteral("FREQ=DAILY");
    tpl.rare.set(&TaskRareFields::recurrence, rule);
    s.templates = std::vector<TaskItem>{tpl, task("ruleless")};
    Attachment attachment;
    attachment.taskId = ID<TaskItem>("b");
    Attachment projectAttachment;
    projectAttachment.projectId = ID<Project>("p");
    s.attachments = {attachment, attachment, projectAttachment};
    Reminder reminder;
    reminder.taskId = "c";
    reminder.scheduledAt = local(3, 31, 9);
    s.reminders = {reminder};

    const WatchWorkspace w = build(s);
    EXPECT_EQ(ids(w.tasks), (std::vector<QString>{"b", "c", "a"}));
    EXPECT_EQ(w.tasks[0].notesExcerpt, QStringLiteral("• milk"));
    EXPECT_EQ(w.tasks[0].attachmentCount, 2);
    EXPECT_EQ(w.tasks[1].reminderCount, 1);
    EXPECT_EQ(w.tasks[1].nextReminderAt, local(3, 31, 9));
    ASSERT_TRUE(w.header.series.has_value());
    ASSERT_EQ(w.header.series->size(), 1u);
    EXPECT_EQ(w.header.series->at(0).templateId, ID<TaskItem>("tpl"));
    EXPECT_EQ(w.header.taskCount, 3);
}

TEST(WatchWorkspaceBuilderTest, LoggedWindowByCompletionDayNewestFirst) {
    WorkspaceSnapshot s;
    TaskItem trashed = loggedAt("trashed", local(3, 30, 9));
    trashed.isTrashed = true;
    TaskItem sameInstantRanked = loggedAt("z", local(3, 29, 8));
    sameInstantRanked.order = LexoRank::fromRaw(QStringLiteral("0|b"));
    TaskItem noCompletion = loggedAt("none", local(3, 30, 9));
    noCompletion.completedAt.reset();
    s.loggedTasks = std::vector<TaskItem>{loggedAt("first-instant", local(3, 24, 0)),
                                          loggedAt("just-before", local(3, 23, 23, 59, 59)),
                                          loggedAt("y", local(3, 29, 8)),
                                          sameInstantRanked,
                                          trashed,
                                          noCompletion,
                                          loggedAt("today", local(3, 30, 9))};
    EXPECT_EQ(ids(build(s).logged), (std::vector<QString>{"today", "z", "y", "first-instant"}));

    WatchWorkspaceBuilder::Options oneDay;
    oneDay.loggedDays = 1;
    EXPECT_EQ(ids(build(s, oneDay).logged), (std::vector<QString>{"today"}));
    WatchWorkspaceBuilder::Options none;
    none.loggedDays = 0;
    const WatchWorkspace nothing = build(s, none);
    EXPECT_TRUE(nothing.logged.empty());
    EXPECT_EQ(nothing.header.loggedSince, (DayDate{2025, 3, 31}));
}

TEST(WatchWorkspaceBuilderTest, HeaderRecordsLeaveTrashAndNotesBehind) {
    WorkspaceSnapshot s;
    Project live;
    live.id = "p";
    live.name = "Garden";
    live.description = "about";
    live.notes = "notes";
    Project trashedProject = live;
    trashedProject.id = "gone";
    trashedProject.isTrashed = true;
    s.projects = {live, trashedProject};
    Area area;
    area.id = "a";
    area.notes = "notes";
    Area trash = area;
    trash.id = "trash";
    trash.areaType = AreaType::trash;
    s.areas = {area, trash};
    TaskItem inProject = task("t");
    inProject.projectId = ID<Project>("p");
    inProject.dueDate = DayDate{2025, 3, 1};
    s.tasks = std::vector<TaskItem>{inProject};
    const WatchWorkspace w = build(s);
    ASSERT_EQ(w.header.projects.size(), 1u);
    EXPECT_FALSE(w.header.projects[0].project.description || w.header.projects[0].project.notes);
    EXPECT_EQ(w.header.projects[0].tally, (ProjectTaskTally{1, 0, 1}));
    ASSERT_EQ(w.header.areas.size(), 1u);
    EXPECT_FALSE(w.header.areas[0].notes.has_value());
}

TEST(WatchWorkspaceBuilderTest, TrimsExcerptsThenLoggedDaysToTheBudget) {
    WorkspaceSnapshot s;
    QRandomGenerator rng(11);
    std::vector<TaskItem> open;
    for (int i = 0; i < 300; ++i) {
        TaskItem t = task(uuid(rng));
        t.notes = QString::number(rng.generate64(), 36).repeated(8);
        open.push_back(t);
    }
    s.tasks = open;
    std::vector<TaskItem> logged;
    for (int i = 0; i < 1400; ++i)
        logged.push_back(loggedAt(uuid(rng), local(3, 24 + i % 7, 12)));
    s.loggedTasks = logged;
    const WatchWorkspace built = build(s);
    ASSERT_EQ(built.logged.size(), 1400u);

    const auto [full, untouched] = WatchWorkspaceBuilder::encoded(built, berlin);
    EXPECT_EQ(untouched, built);
    WatchWorkspaceBuilder::Options exact;
    exact.byteBudget = full.size();
    EXPECT_EQ(WatchWorkspaceBuilder::encoded(built, berlin, exact).second, built);

    WatchWorkspace noNotes = built;
    for (WatchTask& t : noNotes.tasks)
        t.notesExcerpt.reset();
    const qsizetype withoutNotes = WatchWorkspaceCodec::encode(noNotes).size();
    WatchWorkspaceBuilder::Options budget;
    // Below what the workspace takes without excerpts: a day of logged tasks has to go too.
    budget.byteBudget = withoutNotes - 100;
    const auto [bytes, trimmed] = WatchWorkspaceBuilder::encoded(built, berlin, budget);
    EXPECT_TRUE(trimmed.header.notesOmitted);
    EXPECT_LE(bytes.size(), budget.byteBudget);
    EXPECT_EQ(trimmed.header.loggedSince, (DayDate{2025, 3, 25}));
    EXPECT_EQ(trimmed.logged.size(), 1200u);
    EXPECT_EQ(trimmed.header.loggedCount, 1200);
    EXPECT_EQ(trimmed.header.taskCount, 300);
    EXPECT_EQ(WatchWorkspaceCodec::decode(bytes), trimmed);

    budget.byteBudget = 10;
    const auto [over, emptied] = WatchWorkspaceBuilder::encoded(noNotes, berlin, budget);
    EXPECT_GT(over.size(), 10);
    EXPECT_FALSE(emptied.header.notesOmitted);
    EXPECT_TRUE(emptied.logged.empty());
    EXPECT_EQ(emptied.header.loggedSince, (DayDate{2025, 3, 31}));
}

TEST(WatchWorkspaceBuilderTest, FiftyThousandTaskWorkspaceFitsTheBudget) {
    WorkspaceSnapshot s;
    QRandomGenerator rng(5);
    std::vector<Project> projects;
    for (int p = 0; p < 40; ++p) {
        Project project;
        project.id = ID<Project>(uuid(rng));
        project.name = QStringLiteral("Project %1").arg(p);
        project.createdAt = project.updatedAt = local(1, 1, 12);
        projects.push_back(project);
    }
    s.projects = projects;
    std::vector<TaskItem> open;
    for (int i = 0; i < 10000; ++i) {
        TaskItem t = task(uuid(rng), QStringLiteral("Open task number %1").arg(i));
        t.projectId = projects[size_t(i % 40)].id;
        t.notes = QStringLiteral("Remember to check item %1 before the meeting; bring the papers.").arg(i);
        if (i % 4 == 0)
            t.dueDate = DayDate{2025, 4, 1 + i % 28};
        open.push_back(t);
    }
    s.tasks = open;
    std::vector<TaskItem> logged;
    for (int i = 0; i < 40000; ++i) {
        TaskItem t = loggedAt(uuid(rng), local(3, 24 + i % 7, 8 + i % 10, i % 60));
        t.title = QStringLiteral("Done task number %1").arg(i);
        t.projectId = projects[size_t(i % 40)].id;
        logged.push_back(t);
    }
    s.loggedTasks = logged;
    const WatchWorkspace built = build(s);
    EXPECT_EQ(built.tasks.size() + built.logged.size(), 50000u);
    const auto [bytes, fitted] = WatchWorkspaceBuilder::encoded(built, berlin);
    EXPECT_LE(bytes.size(), 1'000'000);
    EXPECT_EQ(fitted.tasks.size(), 10000u);
    EXPECT_EQ(WatchWorkspaceCodec::decode(bytes), fitted);
    RecordProperty("bytes", int(bytes.size()));
    RecordProperty("logged kept", int(fitted.logged.size()));
}
