/*
 * Pins down how finished work is dated into buckets, grouped for display, turned into a selection
 * and folded under parent tasks. The helpers build times in one fixed zone and the tests pass
 * `now` in by hand, so no result depends on the machine's own zone or clock. `render` flattens
 * groups into one string, which lets a single comparison check bucket order, row order and which
 * rows are left out. The hierarchy test sends the same logged tasks through the row filter and
 * then through the manifests, to show which subtasks leave the page and where they are listed
 * instead.
 */
#include "VorlenkCore/Lists/Logbook/LogbookGrouping.h"

#include "VorlenkCore/Lists/Logbook/LogbookHierarchy.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// A zone with summer time is needed: some cases sit right beside the change of 31 March 2024, when
// Berlin goes from UTC+1 to UTC+2.
const QTimeZone berlin("Europe/Berlin");

QDateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s), berlin);
}

// An empty `at` gives a task that is logged yet has no completion time, which the undated cases
// rely on. Without a parent, parentId stays unset.
TaskItem done(const char* id, std::optional<QDateTime> at, const char* parent = nullptr) {
    TaskItem task;
    task.id = ID<TaskItem>(id);
    task.isCompleted = true;
    task.isLogged = true;
    task.completedAt = std::move(at);
    if (parent)
        task.parentId = ID<TaskItem>(parent);
    return task;
}

// "bucket: id id | bucket: id"
std::string render(const std::vector<LogbookGroup>& groups) {
    QStringList parts;
    for (const LogbookGroup& group : groups) {
        QStringList rows;
        // Row ids carry a kind prefix. Taking everything after the first colon turns "task:early"
        // into "early", so tasks and projects look alike in the text.
        for (const LogbookRow& row : group.rows)
            rows << row.id().section(u':', 1);
        parts << toRaw(group.bucket) + QStringLiteral(": ") + rows.join(u' ');
    }
    return parts.join(QStringLiteral(" | ")).toStdString();
}

TEST(LogbookGroupingTest, ThisWeekBeginsOnMondayWhateverTheCalendarsFirstWeekday) {
    struct Case {
        QDateTime now;
        QDateTime at;
        LogbookBucket bucket;
    };
    // Thursday 2 May 2024: the week began on Monday 29 April, so Sunday the 28th is last month's.
    const std::vector<Case> cases = {
        {local(2024, 5, 2, 12), local(2024, 4, 28, 10), LogbookBucket::lastMonth},
        {local(2024, 5, 2, 12), local(2024, 4, 29, 0, 0, 1), LogbookBucket::thisWeek},
        // Sunday 5 May: the week still began on Monday, so Friday is this week's.
        {local(2024, 5, 5, 12), local(2024, 5, 3, 10), LogbookBucket::thisWeek},
    };
    // 1 starts the calendar's week on Sunday and 2 on Monday, and the answer has to be the same
    // for both. If the calendar's setting were used, Sunday 28 April would count as this week
    // under 1.
    for (const int firstWeekday : {1, 2}) {
        for (const Case& c : cases) {
            EXPECT_EQ(LogbookGrouping::bucket(c.at, c.now, Calendar::gregorian(berlin, firstWeekday)),
                      c.bucket)
                << firstWeekday << " " << c.now.toString(Qt::ISODate).toStdString() << " "
                << c.at.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(LogbookGroupingTest, BucketsFollowTheirOrderOverOverlappingRanges) {
    // The calendar's weeks start on Sunday; the logbook's still start on Monday.
    const Calendar calendar = Calendar::gregorian(berlin, 1);
    struct Case {
        QDateTime now;
        QDateTime at;
        LogbookBucket bucket;
    };
    // The first range that fits wins, in the order today, yesterday, this week, this month, last
    // month; older takes the rest. 1 May lies in yesterday, this week and this month, so it is
    // yesterday; 30 April lies in this week and last month, so it is thisWeek. The ranges also
    // have an upper end: 20 May is past the week but inside the month, and 1 June is past both and
    // falls through to older.
    const std::vector<Case> cases = {
        // Thursday 2 May 2024: the week began on Monday 29 April.
        {local(2024, 5, 2, 12), local(2024, 5, 2), LogbookBucket::today},
        {local(2024, 5, 2, 12), local(2024, 5, 2, 23, 59, 59), LogbookBucket::today},
        {local(2024, 5, 2, 12), local(2024, 5, 3), LogbookBucket::thisWeek},
        {local(2024, 5, 2, 12), local(2024, 5, 1, 8), LogbookBucket::yesterday},
        {local(2024, 5, 2, 12), local(2024, 4, 30, 8), LogbookBucket::thisWeek},
        {local(2024, 5, 2, 12), local(2024, 4, 29), LogbookBucket::thisWeek},
        {local(2024, 5, 2, 12), local(2024, 4, 28, 23, 59, 59), LogbookBucket::lastMonth},
        {local(2024, 5, 2, 12), local(2024, 4, 1), LogbookBucket::lastMonth},
        {local(2024, 5, 2, 12), local(2024, 3, 31, 23, 59, 59), LogbookBucket::older},
        {local(2024, 5, 2, 12), local(2024, 5, 20), LogbookBucket::thisMonth},
        {local(2024, 5, 2, 12), local(2024, 6, 1), LogbookBucket::older},
        // Monday 8 April: Sunday is yesterday although it lies in the week before.
        {local(2024, 4, 8, 9), local(2024, 4, 7, 10), LogbookBucket::yesterday},
        {local(2024, 4, 8, 9), local(2024, 4, 6, 10), LogbookBucket::thisMonth},
        // Tuesday 2 April, two days after summer time began: March ends at 22:00 UTC on 31 March.
        {local(2024, 4, 2, 9), local(2024, 3, 31, 23, 30), LogbookBucket::lastMonth},
        {local(2024, 4, 2, 9), local(2024, 3, 31, 3), LogbookBucket::lastMonth},
        {local(2024, 4, 2, 9), local(2024, 4, 1), LogbookBucket::yesterday},
        {local(2024, 4, 2, 9), local(2024, 2, 29, 23, 30), LogbookBucket::older},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LogbookGrouping::bucket(c.at, c.now, calendar), c.bucket)
            << c.now.toString(Qt::ISODate).toStdString() << " " << c.at.toString(Qt::ISODate).toStdString();
    }
}

TEST(LogbookGroupingTest, GroupsHoldRowsNewestFirstWithTiesInInputOrder) {
    const Calendar calendar = Calendar::gregorian(berlin);
    const QDateTime now = local(2024, 5, 2, 12);
    // Completed at the same instant as "tie" but placed after it in the input, so the expected
    // text shows that ties keep input order across tasks and projects.
    Project project{.id = "p", .isCompleted = true, .completedAt = local(2024, 5, 2, 9), .isLogged = true};
    const std::vector<LogbookRow> rows = {
        LogbookRow::task(done("early", local(2024, 5, 2, 8))),
        LogbookRow::task(done("tie", local(2024, 5, 2, 9))),
        LogbookRow::task(done("undated", std::nullopt)),
        LogbookRow::project(project),
        LogbookRow::task(done("old", local(2020, 1, 1))),
        LogbookRow::task(done("yesterday", local(2024, 5, 1, 9))),
    };
    // The undated row fits no bucket and is dropped. Buckets without rows, such as thisWeek here,
    // produce no group.
    EXPECT_EQ(render(LogbookGrouping::groups(rows, now, calendar)),
              "today: tie p early | yesterday: yesterday | older: old");
    EXPECT_TRUE(LogbookGrouping::groups({}, now, calendar).empty());
    // rows[2] is the undated task: a list holding nothing else gives no groups at all.
    EXPECT_TRUE(LogbookGrouping::groups({rows[2]}, now, calendar).empty());
}

TEST(LogbookRowTest, SelectionFollowsTheShownRowsAndIgnoresOthers) {
    const std::vector<LogbookRow> rows = {LogbookRow::task(done("a", {})),
                                          LogbookRow::project(Project{.id = "p"}),
                                          LogbookRow::task(done("b", {})), LogbookRow::task(done("a", {}))};
    const EntitySelection selection =
        LogbookRow::selection({"task:b", "task:a", "project:p", "task:gone"}, rows);
    // The ids were asked for as b then a, yet the result follows the rows. "a" has two rows but is
    // selected once, and "task:gone" matches no row and is dropped.
    EXPECT_EQ(selection.tasks, (std::vector<ID<TaskItem>>{ID<TaskItem>("a"), ID<TaskItem>("b")}));
    EXPECT_EQ(selection.projects, (std::vector<ID<Project>>{ID<Project>("p")}));
    EXPECT_EQ(LogbookRow::selection({}, rows), EntitySelection{});
    // Raw bucket names are matched with exact case.
    EXPECT_EQ(logbookBucketFromRaw(u"Today"), std::nullopt);
    EXPECT_EQ(logbookBucketFromRaw(u"lastMonth"), LogbookBucket::lastMonth);
}

TEST(LogbookHierarchyTest, SubtasksCompletedWithTheirParentFoldIntoItsManifest) {
    const QDateTime at = local(2024, 5, 2, 9);
    // A subtask folds away only when it shares its parent's completion instant. Being one second
    // earlier, having no date, or having a parent outside this list keeps it as its own row.
    // "nested" hangs off a task that folds, and it goes too. The second "parent" repeats an id
    // with an older date: it keeps its row and must not stop the others from folding.
    const std::vector<TaskItem> logged = {
        done("parent", at),
        done("with-parent-1", at, "parent"),
        done("second-earlier", at.addSecs(-1), "parent"),
        done("with-parent-2", at, "parent"),
        done("undated", std::nullopt, "parent"),
        done("under-open", at, "open-parent"),
        done("nested", at, "with-parent-1"),
        done("parent", at.addDays(-1)),
    };
    std::vector<LogbookRow> visible;
    for (const TaskItem& task : logged)
        visible.push_back(LogbookRow::task(task));
    visible.push_back(LogbookRow::project(Project{.id = "p"}));
    std::vector<QString> kept;
    for (const LogbookRow& row : LogbookHierarchy::rows(visible, logged))
        kept.push_back(row.id());
    EXPECT_EQ(kept, (std::vector<QString>{"task:parent", "task:second-earlier", "task:undated",
                                          "task:under-open", "task:parent", "project:p"}));

    // The predicate says what is in range, and the entries carry the opposite in isOutOfRange.
    // completedAt is tested before it is read because "undated" has none.
    const auto manifests = LogbookHierarchy::manifests(
        logged, [&](const TaskItem& task) { return task.completedAt && *task.completedAt >= at; });
    // Only "parent" gets a manifest: "open-parent" is not among the logged tasks, and
    // "with-parent-1" is itself a subtask.
    ASSERT_EQ(manifests.size(), 1);
    std::vector<std::pair<QString, bool>> entries;
    for (const LogbookManifestEntry& entry : manifests.value(ID<TaskItem>("parent")))
        entries.emplace_back(entry.task.id.rawValue, entry.isOutOfRange);
    // "second-earlier" precedes "with-parent-2" in the input but follows it here, and the undated
    // entry comes last. Subtasks that kept a row of their own are listed as well.
    EXPECT_EQ(entries, (std::vector<std::pair<QString, bool>>{{"with-parent-1", false},
                                                              {"with-parent-2", false},
                                                              {"second-earlier", true},
                                                              {"undated", true}}));
    // A subtask's own subtasks get no manifest of the page, but can be asked for directly.
    EXPECT_EQ(
        LogbookHierarchy::manifestEntries(logged[1], logged, [](const TaskItem&) { return true; }).size(),
        1u);
    EXPECT_TRUE(LogbookHierarchy::manifests({}, [](const TaskItem&) { return true; }).isEmpty());
}

} // namespace
} // namespace vorlenk
