/*
 * Checks how many open tasks each tag of a tree holds, directly and through its branch. Each case
 * builds a TagTree from tags and mirrors, counts a small list of tasks against it and compares the
 * result as one line of text. The helpers build tasks from an id, tag ids and an edit function, so
 * a case states just what matters to it. Tasks refer to tags and parents by id alone, and either
 * may be missing from the case.
 */
#include "VorlenkCore/Records/Tags/TagCounts.h"

#include "VorlenkCore/Records/Tags/TagTree.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "support/TagFixtures.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using namespace vorlenk;
using test::mirror;

namespace {

// The id doubles as the name, so output sorted or printed by either reads the same.
Tag countedTag(const char* id, const char* parent = nullptr) {
    return test::tag(id, id, parent);
}

// The edit runs last, after id, title and tags are set, so it can override them.
TaskItem countedItem(
    const char* id, std::vector<const char*> tags = {},
    const std::function<void(TaskItem&)>& edit = [](TaskItem&) {}) {
    TaskItem t;
    t.id = ID<TaskItem>(id);
    t.title = QString::fromUtf8(id);
    for (const char* tagId : tags)
        t.tagIds.push_back(ID<Tag>(tagId));
    edit(t);
    return t;
}

TaskItem subtask(
    const char* id, const char* parent, std::vector<const char*> tags = {},
    const std::function<void(TaskItem&)>& edit = [](TaskItem&) {}) {
    // Capturing by reference is sound because countedItem runs the edit before it returns. The
    // parent is set first, which lets a case's own edit replace it.
    return countedItem(id, std::move(tags), [&](TaskItem& t) {
        t.parentId = ID<TaskItem>(parent);
        edit(t);
    });
}

void complete(TaskItem& t) {
    t.isCompleted = true;
}

} // namespace

TEST(TagCountsTest, OnlyOpenTasksAreOutstanding) {
    struct Case {
        const char* name;
        std::function<void(TaskItem&)> edit;
        bool outstanding;
    };
    // Each closing flag is tried alone, since any one of them is enough to take a task out. The
    // last case shows that partial completion, a flag and Someday do not.
    const std::vector<Case> cases = {
        {"open task", [](TaskItem&) {}, true},
        {"completed", complete, false},
        {"logged", [](TaskItem& t) { t.isLogged = true; }, false},
        {"template", [](TaskItem& t) { t.isTemplate = true; }, false},
        {"trashed", [](TaskItem& t) { t.isTrashed = true; }, false},
        {"header", [](TaskItem& t) { t.type = TaskType::header; }, false},
        {"partly done, flagged, in Someday",
         [](TaskItem& t) { t.completion = 0.5, t.isFlagged = true, t.isInSomedayMaybe = true; }, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TagCounts::isOutstanding(countedItem("x", {}, c.edit)), c.outstanding) << c.name;
}

TEST(TagCountsTest, CountsEveryTagOfTheTree) {
    struct Case {
        const char* name;
        std::vector<Tag> tags;
        std::vector<TagMirror> mirrors;
        std::vector<TaskItem> tasks;
        // One "id=direct/roll-up" entry per tag, ordered by id and not by input. A dash means the
        // tag has no branch and so no roll-up, which differs from a roll-up of 0.
        std::string counts;
    };
    // The direct number counts open tasks carrying the tag. The roll-up counts distinct open tasks
    // on the tag or its descendants, plus the open direct subtasks of those tasks. With x on p and
    // subtasks s1 to s4, s4 completed, p is 1/4: x, s1, s2 and s3. In the loop through a mirror,
    // a, b and c all reach each other, so each rolls up the same three tasks x, y and s, while b
    // has no direct task: 0/3.
    const std::vector<Case> cases = {
        {"empty tree", {}, {}, {countedItem("x", {"a"})}, ""},
        {"no tasks: a leaf has no roll-up, a parent an empty one",
         {countedTag("p"), countedTag("c", "p")},
         {},
         {},
         "c=0/- p=0/0"},
        {"tags outside the tree get no entry",
         {countedTag("a")},
         {},
         {countedItem("x", {"a", "missing"})},
         "a=1/-"},
        {"a tag listed twice counts once", {countedTag("a")}, {}, {countedItem("x", {"a", "a"})}, "a=1/-"},
        {"closed tasks count neither as tagged tasks nor as subtasks",
         {countedTag("p"), countedTag("c", "p")},
         {},
         {countedItem("done", {"p"}, complete),
          countedItem("logged", {"p"}, [](TaskItem& t) { t.isLogged = true; }),
          countedItem("template", {"c"}, [](TaskItem& t) { t.isTemplate = true; }),
          countedItem("trashed", {"c"}, [](TaskItem& t) { t.isTrashed = true; }),
          countedItem("header", {"p"}, [](TaskItem& t) { t.type = TaskType::header; }),
          countedItem("x", {"p"}), subtask("x-done", "x", {}, complete),
          subtask("x-trashed", "x", {}, [](TaskItem& t) { t.isTrashed = true; }),
          subtask("x-header", "x", {}, [](TaskItem& t) { t.type = TaskType::header; })},
         "c=0/- p=1/1"},
        {"a task on a tag and its child counts once in the roll-up",
         {countedTag("p"), countedTag("c", "p")},
         {},
         {countedItem("x", {"p", "c"})},
         "c=1/- p=1/1"},
        {"open direct subtasks join the parent's roll-up",
         {countedTag("p"), countedTag("c", "p")},
         {},
         {countedItem("x", {"p"}), subtask("s1", "x"), subtask("s2", "x"), subtask("s3", "x"),
          subtask("s4", "x", {}, complete)},
         "c=0/- p=1/4"},
        {"subtasks of a branch task below a child tag join too",
         {countedTag("p"), countedTag("c", "p")},
         {},
         {countedItem("x", {"c"}), subtask("s", "x")},
         "c=1/- p=0/2"},
        {"only one level of subtasks",
         {countedTag("p"), countedTag("c", "p")},
         {},
         {countedItem("x", {"p"}), subtask("s", "x"), subtask("ss", "s")},
         "c=0/- p=1/2"},
        {"a subtask that also carries a branch tag counts once",
         {countedTag("p"), countedTag("c", "p")},
         {},
         {countedItem("x", {"p"}), subtask("s", "x", {"c"})},
         "c=1/- p=1/2"},
        {"a leaf tag never counts subtasks",
         {countedTag("a")},
         {},
         {countedItem("x", {"a"}), subtask("s", "x")},
         "a=1/-"},
        {"an open subtask carrying the tag counts whatever its parent",
         {countedTag("a")},
         {},
         {countedItem("x", {}, complete), subtask("s", "x", {"a"})},
         "a=1/-"},
        {"an open subtask of a closed task is not added through it",
         {countedTag("p"), countedTag("c", "p")},
         {},
         {countedItem("x", {"c"}, complete), subtask("s", "x")},
         "c=0/- p=0/0"},
        {"a mirrored tag rolls up into its mirror parent",
         {countedTag("a"), countedTag("b")},
         {mirror("m", "b", "a")},
         {countedItem("x", {"b"}), countedItem("y", {"b"})},
         "a=0/2 b=2/-"},
        {"a mirror of a missing tag is passed over",
         {countedTag("a")},
         {mirror("m", "missing", "a")},
         {},
         "a=0/-"},
        {"a loop of parents: each tag's branch is the other",
         {countedTag("a", "b"), countedTag("b", "a")},
         {},
         {countedItem("x", {"a"}), countedItem("y", {"b"})},
         "a=1/2 b=1/2"},
        {"a loop through a mirror",
         {countedTag("a"), countedTag("b", "a"), countedTag("c", "b")},
         {mirror("m", "a", "c")},
         {countedItem("x", {"a"}), countedItem("y", {"c"}), subtask("s", "y")},
         "a=1/3 b=0/3 c=1/3"},
        {"a tag mirrored under itself has no branch",
         {countedTag("a")},
         {mirror("m", "a", "a")},
         {countedItem("x", {"a"}), subtask("s", "x")},
         "a=1/-"},
    };
    // The tree alone decides which tags get an entry. That is why the empty tree gives empty text
    // although its task carries a tag.
    for (const Case& c : cases)
        EXPECT_EQ(test::describe(TagCounts::counts(c.tasks, TagTree::build(c.tags, c.mirrors))), c.counts)
            << c.name;
}

TEST(TagCountsTest, ZeroHasNoRollupAndDiffersFromAnEmptyOne) {
    // Zero is the value of a tag without a branch. A parent whose branch holds no open task has a
    // roll-up of 0 instead, and the two must stay apart.
    EXPECT_EQ(TagCount::zero(), (TagCount{0, std::nullopt}));
    EXPECT_NE(TagCount::zero(), (TagCount{0, 0}));
    // Unequal values may share a hash in general. This pins that the presence of a roll-up feeds
    // the hash, not just its number, so {2, none} and {2, 0} differ.
    EXPECT_NE(qHash(TagCount{2, std::nullopt}), qHash(TagCount{2, 0}));
}
