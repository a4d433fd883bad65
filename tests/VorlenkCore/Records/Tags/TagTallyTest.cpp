/*
 * Checks that a tally kept up to date task by task matches a count made from scratch. Each case
 * starts from the same six tasks, applies removals and additions to a TagTally and makes the same
 * changes to a plain list. The tally must then equal one built from that list, and its counts must
 * equal what TagCounts gives for it. TagCounts thus serves as the reference, and its own rules are
 * tested apart from this.
 */
#include "VorlenkCore/Records/Tags/TagTally.h"

#include "VorlenkCore/Records/Tags/TagCounts.h"
#include "VorlenkCore/Records/Tags/TagTree.h"
#include "VorlenkCore/Records/TaskRows.h"
#include "support/TagFixtures.h"

#include <functional>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// A null parent leaves parentId unset, which makes a top-level task.
TaskItem tallyItem(const char* id, std::vector<const char*> tags = {}, const char* parent = nullptr) {
    TaskItem t;
    t.id = ID<TaskItem>(id);
    t.title = QString::fromUtf8(id);
    for (const char* tagId : tags)
        t.tagIds.push_back(ID<Tag>(tagId));
    if (parent)
        t.parentId = ID<TaskItem>(parent);
    return t;
}

// Takes the task by value, so the edited version is a copy and the entry in `start` stays as it
// was.
TaskItem edited(TaskItem task, const std::function<void(TaskItem&)>& edit) {
    edit(task);
    return task;
}

// The workspace's tags: a parent with a child, a mirror of a third tag under the child, a loose tag.
TagTree tree() {
    // The branch of p reaches c by a parent link and m through the mirror, while l stays outside
    // it. Counts therefore depend on both kinds of edge.
    return TagTree::build(
        {test::tag("p", "p"), test::tag("c", "c", "p"), test::tag("m", "m"), test::tag("l", "l")},
        {test::mirror("mm", "m", "c")});
}

} // namespace

// A tally followed through replaced tasks holds what one built afresh from the result holds, and counts
// what the full count gives.
TEST(TagTallyTest, FollowingChangesEqualsTallyingAfresh) {
    // Cases refer to these by position: 0 is x, 1 is y, 2 is s, 3 is t, 4 is z and 5 is u.
    // Reordering the list changes what the cases mean.
    const std::vector<TaskItem> start = {tallyItem("x", {"p"}),   tallyItem("y", {"c", "l"}),
                                         tallyItem("s", {}, "x"), tallyItem("t", {"m"}, "y"),
                                         tallyItem("z"),          tallyItem("u", {}, "y")};
    struct Case {
        const char* name;
        // Each old task (by position in `start`, or none for a new one) replaced by its new version (none:
        // gone).
        std::vector<std::pair<std::optional<std::size_t>, std::optional<TaskItem>>> changes;
    };
    // At the start the roll-up of p is 5: x, y and t by their tags, s and u as subtasks.
    // Completing x leaves y, t and u, because s came in through x alone; the tally must drop s
    // without being told about it.
    const std::vector<Case> cases = {
        {"nothing changes", {}},
        {"a tagged task completed", {{0, edited(start[0], [](TaskItem& t) { t.isCompleted = true; })}}},
        {"a tagged task trashed", {{1, edited(start[1], [](TaskItem& t) { t.isTrashed = true; })}}},
        {"a task retagged", {{0, edited(start[0], [](TaskItem& t) { t.tagIds = {ID<Tag>("c")}; })}}},
        {"a tag listed twice, then once",
         {{4, edited(start[4],
                     [](TaskItem& t) {
                         t.tagIds = {ID<Tag>("l"), ID<Tag>("l")};
                     })}}},
        {"a subtask moves to another parent",
         {{2, edited(start[2], [](TaskItem& t) { t.parentId = ID<TaskItem>("y"); })}}},
        {"a subtask completed", {{5, edited(start[5], [](TaskItem& t) { t.isCompleted = true; })}}},
        {"a parent removed, its subtask stays", {{0, std::nullopt}}},
        {"every task removed",
         {{0, std::nullopt},
          {1, std::nullopt},
          {2, std::nullopt},
          {3, std::nullopt},
          {4, std::nullopt},
          {5, std::nullopt}}},
        {"a new tagged subtask", {{std::nullopt, tallyItem("n", {"c"}, "x")}}},
        {"a title edit", {{3, edited(start[3], [](TaskItem& t) { t.title = QStringLiteral("renamed"); })}}},
        {"an untagged task gets tags and a parent",
         {{4, edited(start[4],
                     [](TaskItem& t) {
                         // Tags and parent change in one step, so the task moves from counting
                         // nowhere to counting by its own tags and as a subtask of x.
                         t.tagIds = {ID<Tag>("m"), ID<Tag>("p")};
                         t.parentId = ID<TaskItem>("x");
                     })}}},
    };
    for (const Case& c : cases) {
        TagTally tally{TaskRows(start)};
        // Slots are optional so that a removed task leaves a gap and later positions in the case
        // still fit.
        std::vector<std::optional<TaskItem>> now(start.begin(), start.end());
        for (const auto& [at, next] : c.changes) {
            if (at) {
                // Removal needs the version that was added, not the new one, since tags and parent
                // may differ. Using `start` for this means a case may name each position once at
                // most.
                tally.remove(start[*at]);
                now[*at] = next;
            } else {
                now.push_back(next);
            }
            if (next)
                tally.add(*next);
        }
        TaskRows result;
        for (const auto& task : now) {
            if (task)
                result.push_back(*task);
        }
        // Compares the tallies themselves, which is stricter than comparing counts: leftovers that
        // do not show in this tree's counts would still fail.
        EXPECT_EQ(tally, TagTally(result)) << c.name;
        EXPECT_EQ(tally.counts(tree()), TagCounts::counts(result, tree())) << c.name;
    }
}

TEST(TagTallyTest, RemovingWhatWasAddedLeavesAnEmptyTally) {
    // Includes a completed task, which must cancel out on removal just like the open ones.
    const std::vector<TaskItem> tasks = {
        tallyItem("x", {"p", "c"}), tallyItem("s", {"m"}, "x"),
        edited(tallyItem("d", {"p"}), [](TaskItem& t) { t.isCompleted = true; })};
    TagTally tally;
    for (const TaskItem& task : tasks)
        tally.add(task);
    // Removes in the order of adding, so x goes before its subtask s. The tally has to cope with a
    // subtask whose parent is already gone.
    for (const TaskItem& task : tasks)
        tally.remove(task);
    EXPECT_EQ(tally, TagTally());
    // The tree still has its tags, so both sides are counts of zero tasks over p, c, m and l, not
    // empty results.
    EXPECT_EQ(tally.counts(tree()), TagCounts::counts(TaskRows(), tree()));
}
