/*
 * Checks how a workspace kept in a database file is read into lists, read in parts, purged of
 * expired trash and turned into lookup tables. A typical test writes rows with put, reads them
 * back with fetch and compares ids in order; where tables are checked, the snapshot first goes
 * behind a shared pointer, because the tables point into its rows. Tasks made by the helpers have
 * no rank and one creation day unless a test says otherwise, so expected lists are often simply in
 * id order. One test fills a snapshot by hand, to get repeated rows.
 */
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"

#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "WorkspaceFixture.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using test::rank;
using test::WorkspaceFixture;

// Keeps the order of the rows, so comparing the result checks sorting as well as membership.
std::vector<QString> idsOf(const TaskRows& tasks) {
    std::vector<QString> ids;
    for (const TaskItem& task : tasks)
        ids.push_back(task.id.rawValue);
    return ids;
}

std::vector<QString> ids(std::initializer_list<const char*> texts) {
    std::vector<QString> result;
    for (const char* text : texts)
        result.push_back(QString::fromUtf8(text));
    return result;
}

// A repeating template, daily from the start of 2024.
TaskItem dailySeries(const char* id) {
    RecurrenceRule rule;
    rule.rruleString = QStringLiteral("FREQ=DAILY");
    rule.dtstart = DayDate{2024, 1, 1};
    TaskItem series = WorkspaceFixture::task(id);
    // Both the flag and the rule are needed: a template without a rule is filed as a template but
    // gives no projectable series.
    series.isTemplate = true;
    series.rare.set(&TaskRareFields::recurrence, rule);
    return series;
}

// GoogleTest makes a new object for each test, so each starts with its own directory and database.
// The base declares the directory before the database, so the database is let go first at the end.
class WorkspaceSnapshotTest : public ::testing::Test, protected WorkspaceFixture {
protected:
    WorkspaceSnapshot fetch() {
        return database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); });
    }
    // Returns the number of tasks and projects removed; attachments that go with them are not
    // counted.
    qint64 purge(const QDateTime& now) {
        return database->writer().write(
            [&](Connection& db) { return WorkspaceSnapshot::purgeExpiredTrash(now, db); });
    }
    void setRetention(std::optional<qint64> days) {
        database->updateWorkspace([&](WorkspaceRecord& record) { record.trashRetentionDays = days; });
    }
    // Leaves the database without its workspace record, the case in which a read has to fall back
    // to defaults.
    void dropWorkspaceRow() {
        database->writer().write([](Connection& db) { db.execute(QStringLiteral("DELETE FROM workspace")); });
    }
};

// Several rows meet two conditions at once, which shows the precedence: trash wins over a trashed
// project and over being a template, and a template wins over logged.
TEST_F(WorkspaceSnapshotTest, EveryVisibleTaskLandsInExactlyOneListByPrecedence) {
    Project trashedProject = project("tp");
    trashedProject.isTrashed = true;
    put(trashedProject);
    put(project("live-project"));

    TaskItem trashedInTrashedProject = task("trashed-in-tp");
    trashedInTrashedProject.isTrashed = true;
    trashedInTrashedProject.projectId = ID<Project>("tp");
    TaskItem underTrashed = task("under-tp");
    underTrashed.projectId = ID<Project>("tp");
    TaskItem trashedTemplate = task("trashed-template");
    trashedTemplate.isTemplate = true;
    trashedTemplate.isTrashed = true;
    TaskItem loggedTemplate = task("logged-template");
    loggedTemplate.isTemplate = true;
    loggedTemplate.isLogged = true;
    TaskItem logged = task("logged");
    logged.isLogged = true;
    // Completion alone does not move a task out of the live list; being logged does.
    TaskItem completed = task("completed");
    completed.isCompleted = true;
    TaskItem subtaskOfUnder = task("sub-of-under");
    subtaskOfUnder.parentId = ID<TaskItem>("under-tp");
    for (const TaskItem& t : {trashedInTrashedProject, underTrashed, trashedTemplate, loggedTemplate, logged,
                              completed, subtaskOfUnder, task("live")})
        put(t);
    // A row marked deleted appears in none of the lists, while one that was created and not yet
    // sent reads like the others.
    put(task("tombstone"), SyncState::deleted);
    put(task("unsent"), SyncState::created);

    const WorkspaceSnapshot snapshot = fetch();
    EXPECT_EQ(idsOf(snapshot.trashedTasks), ids({"trashed-in-tp", "trashed-template"}));
    EXPECT_EQ(idsOf(snapshot.tasksUnderTrashedProjects), ids({"under-tp"}));
    EXPECT_EQ(idsOf(snapshot.templates), ids({"logged-template"}));
    EXPECT_EQ(idsOf(snapshot.loggedTasks), ids({"logged"}));
    // Only a task's own project decides: the subtask without one stays live.
    EXPECT_EQ(idsOf(snapshot.tasks), ids({"completed", "live", "sub-of-under", "unsent"}));
    // Trashed projects stay in the project list, and trashedProjects picks them out of it.
    EXPECT_EQ(snapshot.projects.size(), 2u);
    EXPECT_EQ(snapshot.trashedProjects(), std::vector<Project>{trashedProject});

    const WorkspaceIndexes indexes(std::make_shared<const WorkspaceSnapshot>(snapshot));
    const TaskItem* sub = indexes.task(ID<TaskItem>("sub-of-under"));
    ASSERT_NE(sub, nullptr);
    // A parent under a trashed project is not offered as a parent, unlike the logged parent in
    // IndexesGroupLookupAndFindHiddenParents.
    EXPECT_EQ(indexes.parent(*sub), nullptr);
}

// Ranked tasks come first, by rank, then creation, then id; unranked ones follow by creation and
// id. At 0|b, z-same precedes r-b because it was made a month earlier, although its id sorts
// later. At 0|a the creation times are equal, so the id puts r-a before r-prefix.
TEST_F(WorkspaceSnapshotTest, TasksComeInRankOrderWithCreationAndIdTieBreaks) {
    const QDateTime early = at(2024, 1, 1);
    const QDateTime late = at(2024, 2, 1);
    TaskItem rankedB = task("r-b", late);
    rankedB.order = rank("0|b");
    TaskItem rankedA = task("r-a", late);
    rankedA.order = rank("0|a");
    TaskItem rankedPrefix = task("r-prefix", late);
    rankedPrefix.order = rank("0|a");
    // A rank text that failed to parse would leave the task unranked, and the order below would
    // then test something else.
    ASSERT_TRUE(rankedA.order && rankedB.order);
    TaskItem sameRankEarlier = task("z-same", early);
    sameRankEarlier.order = rank("0|b");
    // The writing order differs from the expected one, so reading in table order would not pass.
    for (const TaskItem& t : {task("u-late-b", late), task("u-late-a", late), task("u-early", early), rankedB,
                              rankedA, rankedPrefix, sameRankEarlier})
        put(t);

    EXPECT_EQ(idsOf(fetch().tasks),
              ids({"r-a", "r-prefix", "z-same", "r-b", "u-early", "u-late-a", "u-late-b"}));
}

// A read split by rowid across connections gives what one read gives, for any number of parts: more parts
// than rows, parts that hold only deleted rows, ranks that interleave the parts, an empty task table.
TEST_F(WorkspaceSnapshotTest, AReadSplitInPartsEqualsOneRead) {
    const auto readInParts = [&](int parts) {
        return database->reader().readTogether(parts, [](std::span<Connection* const> connections) {
            return WorkspaceSnapshot::fetch(connections);
        });
    };
    // Runs before anything is written, for the empty task table.
    for (int parts : {1, 2, 3, 5})
        EXPECT_EQ(readInParts(parts), fetch()) << "no tasks, " << parts << " parts";

    Project trashedProject = project("tp");
    trashedProject.isTrashed = true;
    put(trashedProject);
    for (int i = 0; i < 40; ++i) {
        // Creation days cycle through 1, 2 and 3 January, so the unranked rows do not sort in the
        // order they were written.
        TaskItem t =
            task(qPrintable(QStringLiteral("t-%1").arg(i, 2, 10, QLatin1Char('0'))), at(2024, 1, 1 + i % 3));
        // Every fourth row has no rank. As 7 and 40 share no factor, the other ranks are distinct
        // and scattered over the table: row 1 gets 07, row 2 gets 14 and row 6 gets 02. Joining
        // the parts end to end would therefore give a wrong order.
        if (i % 4 != 0)
            t.order = rank(qPrintable(QStringLiteral("0|%1").arg((i * 7) % 40, 2, 10, QLatin1Char('0'))));
        // Leaving out the deleted rows 20 to 31, this logs rows 1, 10, 19 and 37, trashes 2, 13
        // and 35, makes templates of 3 and 16, and the project line below hides 4, 14 and 34. So
        // all five lists have visible rows to merge.
        t.isLogged = i % 9 == 1;
        t.isTrashed = i % 11 == 2;
        t.isTemplate = i % 13 == 3;
        if (i % 10 == 4)
            t.projectId = ID<Project>("tp");
        // A run of deleted rows leaves whole parts with nothing visible in them.
        put(t, i >= 20 && i < 32 ? SyncState::deleted : SyncState::synced);
    }
    const WorkspaceSnapshot one = fetch();
    // Guards against comparing reads that found nothing.
    ASSERT_FALSE(one.tasks.empty());
    // 64 parts is more than the 40 rows written, so some parts must come back empty.
    for (int parts : {2, 3, 4, 7, 64})
        EXPECT_EQ(readInParts(parts), one) << parts << " parts";
}

// The rows read hold each project, area, tag and parent id once, whichever part of a split read they
// come from and in whatever order they lie in the table, and read as the values written.
TEST_F(WorkspaceSnapshotTest, RowsNamingTheSameRecordShareItsIdText) {
    put(project("p"));
    for (int i = 0; i < 12; ++i) {
        TaskItem t = task(qPrintable(QStringLiteral("t-%1").arg(i, 2, 10, QLatin1Char('0'))));
        // No rows are written for area a or for the two tags; the ids on the task are read back as
        // they were stored all the same.
        t.projectId = ID<Project>("p");
        t.areaId = ID<Area>("a");
        t.tagIds = {ID<Tag>("tag-1"), ID<Tag>("tag-2")};
        // Every second task is a subtask of the one before it; the last names a parent read after it.
        if (i % 2 == 1)
            t.parentId = ID<TaskItem>(qPrintable(QStringLiteral("t-%1").arg(i - 1, 2, 10, QLatin1Char('0'))));
        // t-00 comes first in the table and t-11 last, so the parent's own id has not been met yet
        // when this reference is read.
        if (i == 0)
            t.parentId = ID<TaskItem>("t-11");
        put(t);
    }
    const auto readInParts = [&](int parts) {
        return database->reader().readTogether(parts, [](std::span<Connection* const> connections) {
            return WorkspaceSnapshot::fetch(connections);
        });
    };
    for (int parts : {1, 3}) {
        const WorkspaceSnapshot snapshot = readInParts(parts);
        // Stops here if rows are missing, since the lookups below follow the pointers without a
        // check.
        ASSERT_EQ(snapshot.tasks.size(), 12u);
        QHash<QString, const TaskItem*> byId;
        for (const TaskItem& t : snapshot.tasks)
            byId.insert(t.id.rawValue, &t);
        const TaskItem& first = *byId.value(QStringLiteral("t-00"));
        const TaskItem& second = *byId.value(QStringLiteral("t-01"));
        EXPECT_EQ(first.projectId, ID<Project>("p"));
        EXPECT_EQ(first.areaId, ID<Area>("a"));
        EXPECT_EQ(first.tagIds, (std::vector<ID<Tag>>{ID<Tag>("tag-1"), ID<Tag>("tag-2")}));
        EXPECT_EQ(first.parentId, ID<TaskItem>("t-11"));
        EXPECT_EQ(second.parentId, ID<TaskItem>("t-00"));
        if (parts == 1) {
            // isSharedWith looks at the text buffer, not the value: two equal ids with separate
            // buffers would pass the comparisons above and fail here.
            EXPECT_TRUE(first.projectId->rawValue.isSharedWith(second.projectId->rawValue));
            EXPECT_TRUE(first.areaId->rawValue.isSharedWith(second.areaId->rawValue));
            EXPECT_TRUE(first.tagIds[1].rawValue.isSharedWith(second.tagIds[1].rawValue));
            // The reference in the subtask uses the same text as the parent row's own id, not
            // merely the same as other references.
            EXPECT_TRUE(second.parentId->rawValue.isSharedWith(first.id.rawValue));
        }
        // A part shares within itself: the rows beside each other in the table share there too.
        const TaskItem& tenth = *byId.value(QStringLiteral("t-10"));
        const TaskItem& eleventh = *byId.value(QStringLiteral("t-11"));
        EXPECT_TRUE(eleventh.projectId->rawValue.isSharedWith(tenth.projectId->rawValue))
            << parts << " parts";
        EXPECT_TRUE(eleventh.parentId->rawValue.isSharedWith(tenth.id.rawValue)) << parts << " parts";
    }
    EXPECT_EQ(readInParts(3), fetch());
}

TEST_F(WorkspaceSnapshotTest, WorkspaceRowFieldsAndTheirAbsence) {
    database->updateWorkspace([](WorkspaceRecord& record) {
        record.mode = WorkspaceMode::account;
        record.trashRetentionDays = 7;
        record.captureGrammar = 2;
    });
    WorkspaceSnapshot snapshot = fetch();
    EXPECT_EQ(snapshot.workspaceMode, WorkspaceMode::account);
    EXPECT_EQ(snapshot.trashRetentionDays, 7);
    EXPECT_EQ(snapshot.captureGrammar, 2);

    // The same database is read again without the record, so the values set above must give way to
    // the defaults.
    dropWorkspaceRow();
    snapshot = fetch();
    EXPECT_EQ(snapshot.workspaceMode, WorkspaceMode::local);
    EXPECT_EQ(snapshot.trashRetentionDays, std::nullopt);
    EXPECT_EQ(snapshot.captureGrammar, std::nullopt);
    // No other rows were written, so the whole snapshot has to equal the empty one, not just these
    // three fields.
    EXPECT_EQ(snapshot, WorkspaceSnapshot::empty());
}

// Expiry counts from the time of trashing, not of creation: the rows are created on 1 January,
// five months before now, yet day-1 outlives a 30-day window. Rows with unsent changes stay
// whatever their age.
TEST_F(WorkspaceSnapshotTest, PurgeUsesTheRetentionWindowAndKeepsUnsentRows) {
    const QDateTime now = at(2024, 6, 1);
    // Takes seconds because the edge of the window is tested to the second.
    const auto trashedAgo = [&](const char* id, qint64 seconds) {
        TaskItem t = task(id);
        t.isTrashed = true;
        t.rare.set(&TaskRareFields::trashedAt, now.addSecs(-seconds));
        return t;
    };
    struct Case {
        const char* name;
        std::optional<qint64> retention;
        bool workspaceRow;
        std::vector<QString> survivors;
    };
    // With 30 days, day-30 lies exactly on the cutoff and goes, while day-29 stays. With one day,
    // the row trashed 86400 seconds ago goes and the one at 86399 stays.
    const std::vector<Case> cases{
        {"no workspace row: 30 days", std::nullopt, false,
         ids({"day-1", "just-under-1", "day-29", "unsent-old"})},
        {"zero falls back to 30 days", 0, true, ids({"day-1", "just-under-1", "day-29", "unsent-old"})},
        {"negative falls back to 30 days", -4, true, ids({"day-1", "just-under-1", "day-29", "unsent-old"})},
        {"one day: the cutoff itself is expired", 1, true, ids({"just-under-1", "unsent-old"})},
    };
    for (const Case& c : cases) {
        // A new directory and database for each case, so rows left by one case cannot count in the
        // next.
        WorkspaceFixture fresh;
        if (c.workspaceRow)
            fresh.database->updateWorkspace([&](WorkspaceRecord& r) { r.trashRetentionDays = c.retention; });
        else
            fresh.database->writer().write(
                [](Connection& db) { db.execute(QStringLiteral("DELETE FROM workspace")); });
        fresh.put(trashedAgo("day-1", 86400));
        fresh.put(trashedAgo("just-under-1", 86399));
        fresh.put(trashedAgo("day-29", 29 * 86400));
        fresh.put(trashedAgo("day-30", 30 * 86400));
        // At 90 days it is past both windows used here, so its unsent state is the one thing that
        // keeps it.
        fresh.put(trashedAgo("unsent-old", 90 * 86400), SyncState::updated);
        fresh.put(task("live"));
        const qint64 removed = fresh.database->writer().write(
            [&](Connection& db) { return WorkspaceSnapshot::purgeExpiredTrash(now, db); });
        const auto snapshot =
            fresh.database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); });
        std::vector<QString> survivors = idsOf(snapshot.trashedTasks);
        // The case table lists survivors in no particular order, so both sides are sorted before
        // they are compared.
        std::sort(survivors.begin(), survivors.end());
        std::vector<QString> expected = c.survivors;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(survivors, expected) << c.name;
        // Five trashed rows are written. Four survivors mean 1 removed, and the one-day case keeps
        // two and removes 3. The live task is in neither number.
        EXPECT_EQ(removed, qint64(5 - expected.size())) << c.name;
        EXPECT_EQ(idsOf(snapshot.tasks), ids({"live"})) << c.name;
    }
}

TEST_F(WorkspaceSnapshotTest, PurgedProjectsTakeTheirTasksAndAttachmentsAlong) {
    const QDateTime now = at(2024, 6, 1);
    Project expired = project("expired");
    expired.isTrashed = true;
    expired.trashedAt = now.addDays(-40);
    put(expired);
    // As old as the expired project; the difference is the unsent task put into it further down.
    Project blocked = project("blocked");
    blocked.isTrashed = true;
    blocked.trashedAt = now.addDays(-40);
    put(blocked);

    // Not in the trash itself: it goes because its project goes.
    TaskItem looseInExpired = task("loose");
    looseInExpired.projectId = ID<Project>("expired");
    put(looseInExpired);
    TaskItem oldTrash = task("old-trash");
    oldTrash.isTrashed = true;
    oldTrash.rare.set(&TaskRareFields::trashedAt, now.addDays(-40));
    put(oldTrash);
    // Purging the project would take this unsent change along, so the project has to stay for as
    // long as the task does.
    TaskItem unsentInBlocked = task("unsent-in-blocked");
    unsentInBlocked.projectId = ID<Project>("blocked");
    put(unsentInBlocked, SyncState::updated);

    // Callers name either a task or a project as the owner, so the purge is checked along both
    // links.
    const auto attachment = [&](const char* id, std::optional<ID<TaskItem>> taskId,
                                std::optional<ID<Project>> projectId) {
        Attachment a;
        a.id = ID<Attachment>(id);
        a.taskId = std::move(taskId);
        a.projectId = std::move(projectId);
        a.filename = QStringLiteral("f.txt");
        a.createdAt = at(2024, 1, 1);
        a.updatedAt = a.createdAt;
        return a;
    };
    put(attachment("of-old-trash", ID<TaskItem>("old-trash"), std::nullopt));
    put(attachment("of-loose", ID<TaskItem>("loose"), std::nullopt));
    put(attachment("of-expired", std::nullopt, ID<Project>("expired")));
    put(attachment("of-blocked", std::nullopt, ID<Project>("blocked")));

    // Three attachments go as well without adding to the count.
    EXPECT_EQ(purge(now), 3); // old-trash, loose, expired

    const WorkspaceSnapshot snapshot = fetch();
    EXPECT_EQ(idsOf(snapshot.tasks), std::vector<QString>{});
    // The task stays hidden under its trashed project, so keeping the project does not bring it
    // back among the live tasks.
    EXPECT_EQ(idsOf(snapshot.tasksUnderTrashedProjects), ids({"unsent-in-blocked"}));
    ASSERT_EQ(snapshot.projects.size(), 1u);
    EXPECT_EQ(snapshot.projects[0].id, ID<Project>("blocked"));
    ASSERT_EQ(snapshot.attachments.size(), 1u);
    EXPECT_EQ(snapshot.attachments[0].id, ID<Attachment>("of-blocked"));
}

// Indexes built on several threads, as for a start on a large workspace, hold what a build on one holds:
// every table, the hidden parents and the filter of rows with subtasks.
TEST_F(WorkspaceSnapshotTest, IndexesBuiltOnSeveralThreadsEqualABuildOnOne) {
    put(project("p"));
    TaskItem loggedParent = task("logged-parent");
    loggedParent.isLogged = true;
    put(loggedParent);
    put(dailySeries("series"));
    for (int i = 0; i < 30; ++i) {
        TaskItem t = task(qPrintable(QStringLiteral("t-%1").arg(i, 2, 10, QLatin1Char('0'))));
        // 7 and 30 share no factor, so the thirty ranks are distinct and the sorted order differs
        // from the order of writing.
        t.order = rank(qPrintable(QStringLiteral("0|%1").arg((i * 7) % 30, 2, 10, QLatin1Char('0'))));
        if (i % 3 == 0)
            t.projectId = ID<Project>("p");
        else if (i % 3 == 1)
            t.areaId = ID<Area>("a");
        // Multiples of 8 get g1 and g2; the other multiples of 4 get g1 twice, which must be filed
        // once by either build.
        if (i % 4 == 0)
            t.tagIds = {ID<Tag>("g1"), ID<Tag>(i % 8 == 0 ? "g2" : "g1")};
        if (i % 5 == 2)
            t.parentId = ID<TaskItem>(qPrintable(QStringLiteral("t-%1").arg(i - 1, 2, 10, QLatin1Char('0'))));
        // Overrides the parent set just above where both match: row 17 leaves 2 by 5 and 3 by 7,
        // and ends up under logged-parent.
        if (i % 7 == 3)
            t.parentId = ID<TaskItem>("logged-parent");
        if (i % 6 == 1)
            t.rare.set(&TaskRareFields::templateId, ID<TaskItem>("series"));
        put(t);
    }
    const auto snapshot = std::make_shared<const WorkspaceSnapshot>(fetch());
    // Both builds use one snapshot object, so the row pointers in their tables can be compared
    // directly. The 1 passed to the second build brings in the threads even for this small
    // workspace.
    const WorkspaceIndexes one(snapshot);
    const WorkspaceIndexes several(snapshot, 1);
    EXPECT_EQ(several.tasksById, one.tasksById);
    EXPECT_EQ(several.childrenByParent, one.childrenByParent);
    EXPECT_EQ(several.topLevelTasksByProject, one.topLevelTasksByProject);
    EXPECT_EQ(several.looseTasksByArea, one.looseTasksByArea);
    EXPECT_EQ(several.tasksByTag, one.tasksByTag);
    EXPECT_EQ(several.openSeries, one.openSeries);
    EXPECT_EQ(several.hiddenParentsById, one.hiddenParentsById);
    // With these two tables empty, the comparisons above would say nothing about hidden parents or
    // open occurrences.
    EXPECT_FALSE(one.hiddenParentsById.isEmpty());
    EXPECT_FALSE(one.openSeries.isEmpty());
    // The two builds own separate vectors, so the pointers themselves would differ. Copying the
    // contents into an optional compares the rows and still tells no entry from an empty one.
    const auto children = [](const std::vector<const TaskItem*>* rows) {
        return rows ? std::optional(*rows) : std::nullopt;
    };
    for (const TaskItem& t : snapshot->tasks) {
        EXPECT_EQ(children(several.childrenOf(&t)), children(one.childrenOf(&t)))
            << t.id.rawValue.toStdString();
        EXPECT_EQ(several.liveParentOf(&t), one.liveParentOf(&t)) << t.id.rawValue.toStdString();
        EXPECT_EQ(several.parent(t), one.parent(t)) << t.id.rawValue.toStdString();
    }
}

TEST_F(WorkspaceSnapshotTest, IndexesGroupLookupAndFindHiddenParents) {
    TaskItem loggedGrandparent = task("logged-grandparent");
    loggedGrandparent.isLogged = true;
    TaskItem loggedParent = task("logged-parent");
    loggedParent.isLogged = true;
    // The grandparent's child is itself logged. Since hidden parents are collected for live tasks,
    // the parent must be found and the grandparent must not.
    loggedParent.parentId = ID<TaskItem>("logged-grandparent");
    TaskItem openChild = task("open-child");
    openChild.parentId = ID<TaskItem>("logged-parent");
    openChild.isInToday = true;
    TaskItem both = task("both");
    // Has both a parent and a project, so it counts as a child of top and not as a top-level task
    // of p.
    both.parentId = ID<TaskItem>("top");
    both.projectId = ID<Project>("p");
    TaskItem top = task("top");
    top.projectId = ID<Project>("p");

    const TaskItem series = dailySeries("series");
    // Has no recurrence rule, so it belongs in templatesById but must not turn up in
    // projectableSeries.
    TaskItem ruleless = task("ruleless");
    ruleless.isTemplate = true;
    // Three occurrences in different states: the completed and the trashed one still belong to the
    // series, while openSeries keeps just the open one.
    TaskItem done = task("done");
    done.rare.set(&TaskRareFields::templateId, ID<TaskItem>("series"));
    done.isCompleted = true;
    TaskItem open = task("open");
    open.rare.set(&TaskRareFields::templateId, ID<TaskItem>("series"));
    TaskItem trashedOccurrence = task("trashed-occurrence");
    trashedOccurrence.rare.set(&TaskRareFields::templateId, ID<TaskItem>("series"));
    trashedOccurrence.isTrashed = true;
    for (const TaskItem& t : {loggedGrandparent, loggedParent, openChild, both, top, series, ruleless, done,
                              open, trashedOccurrence})
        put(t);

    Attachment shared;
    shared.id = ID<Attachment>("shared");
    // Names a task and a project at once. The task takes precedence, so the attachment is filed
    // once and not under the project as well.
    shared.taskId = ID<TaskItem>("top");
    shared.projectId = ID<Project>("p");
    shared.filename = QStringLiteral("a");
    shared.createdAt = at(2024, 1, 1);
    shared.updatedAt = shared.createdAt;
    put(shared);

    const auto snapshot = std::make_shared<const WorkspaceSnapshot>(fetch());
    const WorkspaceIndexes indexes(snapshot);

    EXPECT_EQ(indexes.childrenByParent.value(ID<TaskItem>("top")).size(), 1u);
    ASSERT_EQ(indexes.topLevelTasksByProject.value(ID<Project>("p")).size(), 1u);
    EXPECT_EQ(indexes.topLevelTasksByProject.value(ID<Project>("p"))[0]->id, ID<TaskItem>("top"));

    const TaskItem* parent = indexes.parent(*indexes.task(ID<TaskItem>("open-child")));
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->id, ID<TaskItem>("logged-parent"));
    EXPECT_FALSE(indexes.hiddenParentsById.contains(ID<TaskItem>("logged-grandparent")));

    EXPECT_TRUE(indexes.templatesById.contains(ID<TaskItem>("ruleless")));
    ASSERT_EQ(indexes.projectableSeries.size(), 1u);
    EXPECT_EQ(indexes.projectableSeries[0].templateTask.id, ID<TaskItem>("series"));
    EXPECT_EQ(idsOf(indexes.projectableSeries[0].occurrences), ids({"done", "open", "trashed-occurrence"}));
    ASSERT_EQ(indexes.openSeries.value(ID<TaskItem>("series")).size(), 1u);
    EXPECT_EQ(indexes.openSeries.value(ID<TaskItem>("series"))[0]->id, ID<TaskItem>("open"));

    EXPECT_EQ(indexes.attachmentsByTask.value(ID<TaskItem>("top")).size(), 1u);
    EXPECT_FALSE(indexes.attachmentsByProject.contains(ID<Project>("p")));
    // The snapshot's own lookup has to follow the same rule of ownership as the tables.
    EXPECT_EQ(snapshot->attachmentsFor(AttachmentOwner::task(ID<TaskItem>("top"))).size(), 1u);
    EXPECT_TRUE(snapshot->attachmentsFor(AttachmentOwner::project(ID<Project>("p"))).empty());
}

// Indexes built from rows as given: a template id that repeats gets every occurrence for each copy, and
// occurrences of templates that are no series are left out.
TEST_F(WorkspaceSnapshotTest, SeriesIndexesKeepOccurrencesForEveryRepeatedTemplate) {
    const TaskItem series = dailySeries("series");
    TaskItem ruleless = task("ruleless");
    ruleless.isTemplate = true;
    const auto occurrence = [](const char* id, const char* templateId) {
        TaskItem t = task(id);
        t.rare.set(&TaskRareFields::templateId, ID<TaskItem>(QString::fromUtf8(templateId)));
        return t;
    };

    // Not const yet, because the lists are filled by hand; the indexes are built once they are
    // complete. No database is read here.
    auto snapshot = std::make_shared<WorkspaceSnapshot>();
    // Two copies of series around a template without a rule: two projectable series are expected,
    // one for each copy.
    snapshot->templates = {series, ruleless, series};
    // The occurrence of ruleless belongs to no series, so it must not appear among the occurrences
    // below.
    snapshot->tasks = {occurrence("open", "series"), occurrence("plain", "ruleless")};
    snapshot->loggedTasks = {occurrence("done", "series")};
    snapshot->trashedTasks = {occurrence("gone", "series")};
    snapshot->tasksUnderTrashedProjects = {occurrence("hidden", "series")};
    const WorkspaceIndexes indexes(snapshot);

    ASSERT_EQ(indexes.projectableSeries.size(), 2u);
    for (const ProjectableSeries& one : indexes.projectableSeries) {
        EXPECT_EQ(one.templateTask.id, ID<TaskItem>("series"));
        // This order is not by id: the occurrences come list by list, from live, logged, trashed
        // and then under trashed projects.
        EXPECT_EQ(idsOf(one.occurrences), ids({"open", "done", "gone", "hidden"}));
    }
}

std::vector<QString> idsOf(const std::vector<const TaskItem*>& tasks) {
    std::vector<QString> ids;
    for (const TaskItem* task : tasks)
        ids.push_back(task->id.rawValue);
    return ids;
}

// An area's own tasks and each tag's tasks are filed in rank order, a repeated tag once; merging groups
// gives snapshot order and lists a task that two groups hold once.
TEST_F(WorkspaceSnapshotTest, AreaAndTagGroupsMergeInSnapshotOrder) {
    const auto ranked = [](const char* id, const char* order) {
        TaskItem made = task(id);
        made.order = rank(order);
        return made;
    };
    TaskItem own = ranked("own", "0|c");
    own.areaId = ID<Area>("a");
    TaskItem ownFirst = ranked("own-first", "0|a");
    ownFirst.areaId = ID<Area>("a");
    ownFirst.tagIds = {ID<Tag>("t"), ID<Tag>("t"), ID<Tag>("u")};
    // Carries an area as well as a project. Tasks in a project are not loose, so it is missing
    // from the area group but still filed under its tag.
    TaskItem inProject = ranked("in-project", "0|b");
    inProject.areaId = ID<Area>("a");
    inProject.projectId = ID<Project>("p");
    inProject.tagIds = {ID<Tag>("u")};
    // A subtask is kept out of the area group too, while its tag still counts.
    TaskItem subtask = ranked("subtask", "0|d");
    subtask.areaId = ID<Area>("a");
    subtask.parentId = ID<TaskItem>("own");
    subtask.tagIds = {ID<Tag>("t")};
    // Logged, so neither the area group nor the tag group may hold it.
    TaskItem logged = ranked("logged", "0|e");
    logged.areaId = ID<Area>("a");
    logged.isLogged = logged.isCompleted = true;
    logged.tagIds = {ID<Tag>("t")};
    for (const TaskItem& t : {own, ownFirst, inProject, subtask, logged})
        put(t);

    const WorkspaceIndexes indexes(std::make_shared<const WorkspaceSnapshot>(fetch()));
    // own-first was written second but has rank 0|a against 0|c, so it leads.
    EXPECT_EQ(idsOf(indexes.looseTasksByArea.value(ID<Area>("a"))), ids({"own-first", "own"}));
    EXPECT_EQ(idsOf(indexes.tasksByTag.value(ID<Tag>("t"))), ids({"own-first", "subtask"}));
    EXPECT_EQ(idsOf(indexes.tasksByTag.value(ID<Tag>("u"))), ids({"own-first", "in-project"}));

    // Pointers into the table, good for as long as the indexes live. No task has the tag none, so
    // that lookup stands for a missing group, which merged has to pass over.
    const std::vector<const TaskItem*>* t = indexes.tasksByTag.find(ID<Tag>("t"));
    const std::vector<const TaskItem*>* u = indexes.tasksByTag.find(ID<Tag>("u"));
    const std::vector<const TaskItem*>* none = indexes.tasksByTag.find(ID<Tag>("none"));
    // For t and u together, t holds ranks a and d and u holds a and b. The merge gives a once,
    // then b, then d: own-first, in-project, subtask. Appending one group to the other would put
    // in-project last.
    const struct {
        const char* name;
        std::vector<const std::vector<const TaskItem*>*> groups;
        std::vector<QString> expected;
    } cases[] = {
        {"no groups", {}, {}},
        {"one missing group", {none}, {}},
        {"one group", {t}, ids({"own-first", "subtask"})},
        {"shared row once", {t, u}, ids({"own-first", "in-project", "subtask"})},
        {"same group twice", {u, none, u}, ids({"own-first", "in-project"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(idsOf(WorkspaceIndexes::merged(c.groups)), c.expected) << c.name;
}

} // namespace
} // namespace vorlenk
