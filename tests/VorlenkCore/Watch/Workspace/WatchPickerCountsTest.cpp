#include "VorlenkCore/Watch/Workspace/WatchPickerCounts.h"

#include "VorlenkCore/Integration/Widgets/SnapshotContext.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
const QDateTime now = QDateTime(QDate(2025, 3, 30), QTime(10, 0), QTimeZone("Europe/Berlin")).toUTC();

TaskItem openTask(const char* id) {
    TaskItem t;
    t.id = ID<TaskItem>(id);
    t.title = QString::fromLatin1(id);
    t.isAnytime = true;
    t.createdAt = t.updatedAt = now.addDays(-30);
    return t;
}

Plan plan(const char* id, std::vector<ID<TaskItem>> tasks, std::vector<ID<Project>> projects, bool active) {
    Plan p;
    p.id = ID<Plan>(id);
    p.name = QString::fromLatin1(id);
    p.taskIds = std::move(tasks);
    p.projectIds = std::move(projects);
    p.isActive = active;
    return p;
}

Tag tag(const char* id, std::optional<const char*> parent = std::nullopt) {
    Tag t;
    t.id = ID<Tag>(id);
    t.name = QString::fromLatin1(id);
    if (parent)
        t.parentId = ID<Tag>(*parent);
    return t;
}

// The pickers' counts over a workspace with something in it: every list in its fixed order whatever it
// holds; a plan counts only what it still reaches (a trashed project or one gone adds nothing), an empty
// or inactive plan still has its entry; plans, tags and roll-ups never count overdue tasks; roll-ups only
// for tags with tags below them; plan totals keep their own due window while the lists take the context's.
TEST(WatchPickerCountsTest, CountsFollowWhatEachPickerStillReaches) {
    WorkspaceSnapshot s;
    TaskItem planned = openTask("planned");
    TaskItem inTrashedProject = openTask("in-trashed-project");
    inTrashedProject.projectId = ID<Project>("trashed");
    TaskItem tagged = openTask("tagged");
    tagged.tagIds = {ID<Tag>("child")};
    tagged.dueDate = DayDate{2025, 3, 20};
    TaskItem dueSoon = openTask("due-soon");
    dueSoon.dueDate = DayDate{2025, 4, 2};
    TaskItem inbox = openTask("inbox");
    inbox.isAnytime = false;
    inbox.isInInbox = true;
    s.tasks = std::vector<TaskItem>{planned, inTrashedProject, tagged, dueSoon, inbox};
    Project trashed;
    trashed.id = ID<Project>("trashed");
    trashed.name = QStringLiteral("Old");
    trashed.isTrashed = true;
    s.projects = {trashed};
    s.plans = {plan("reaching", {ID<TaskItem>("planned"), ID<TaskItem>("tagged")},
                    {ID<Project>("trashed"), ID<Project>("gone")}, true),
               plan("empty", {}, {}, false), plan("inactive", {ID<TaskItem>("planned")}, {}, false)};
    s.tags = {tag("parent"), tag("child", "parent"), tag("alone")};
    const WorkspaceIndexes indexes(std::make_shared<const WorkspaceSnapshot>(s));

    const WatchPickerCounts narrow =
        WatchPickerCounts::make(indexes, SnapshotContext::at(QStringLiteral("prod"), 1, now, berlin));
    const WatchPickerCounts wide =
        WatchPickerCounts::make(indexes, SnapshotContext::at(QStringLiteral("prod"), 7, now, berlin));

    ASSERT_EQ(narrow.lists.size(), allGtdLists.size());
    for (std::size_t index = 0; index < allGtdLists.size(); ++index)
        EXPECT_EQ(narrow.lists[index].id, toRaw(allGtdLists[index])) << index;
    EXPECT_EQ(narrow.list(GtdList::inbox).total, 1);
    EXPECT_GT(wide.list(GtdList::today).total, narrow.list(GtdList::today).total) << "due in three days";

    using Entry = WatchPickerCounts::Entry;
    EXPECT_EQ(narrow.plans, (std::vector<Entry>{{QStringLiteral("reaching"), 2, 0},
                                                {QStringLiteral("empty"), 0, 0},
                                                {QStringLiteral("inactive"), 1, 0}}));
    EXPECT_EQ(wide.plans, narrow.plans);
    for (const Entry& entry : narrow.tags)
        EXPECT_EQ(entry.overdue, 0) << entry.id.toStdString();
    EXPECT_EQ(narrow.tag(ID<Tag>("child")), (TagCount{1, std::nullopt}));
    EXPECT_EQ(narrow.tag(ID<Tag>("parent")), (TagCount{0, 1}));
    EXPECT_EQ(narrow.tagRollups, (std::vector<Entry>{{QStringLiteral("parent"), 1, 0}}));
}

} // namespace
} // namespace vorlenk::test
