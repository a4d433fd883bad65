/*
 * Checks a list that holds its tasks through shared, read-only rows. The tests compare addresses
 * as well as values, because an unchanged address shows that copying, growing or changing a list
 * passed the row on instead of copying the task. Copies share the list itself too, until one of
 * them is changed; the others must then keep both their content and their storage. Reading goes
 * through standard algorithms and iterator arithmetic, so the list has to behave like an ordinary
 * sequence of tasks.
 */
#include "VorlenkCore/Records/TaskRows.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// Fields other than id and title keep their defaults, so two items made with the same arguments
// are equal tasks at different addresses. The equality cases rely on this.
TaskItem item(const char* id, const char* title = "") {
    TaskItem t;
    t.id = ID<TaskItem>(id);
    t.title = QString::fromUtf8(title);
    return t;
}

std::vector<QString> ids(const TaskRows& rows) {
    std::vector<QString> result;
    for (const TaskItem& task : rows)
        result.push_back(task.id.rawValue);
    return result;
}

} // namespace

TEST(TaskRowsTest, ACopySharesEveryRowAndKeepsItAlive) {
    // Held in an optional so that the original list can be destroyed halfway through, while the
    // copy lives on.
    std::optional<TaskRows> original = TaskRows{item("a"), item("b"), item("c")};
    const TaskRows copy = *original;
    const TaskItem* first = &(*original)[0];
    for (std::size_t i = 0; i < copy.size(); ++i)
        EXPECT_EQ(&copy[i], &(*original)[i]);
    original.reset();
    // The old pointer is only compared, not read through. The task is then read by way of the
    // copy, whose hold on the row keeps it alive.
    EXPECT_EQ(&copy[0], first);
    EXPECT_EQ(copy[0].id.rawValue, QStringLiteral("a"));
}

TEST(TaskRowsTest, ReadsLikeAListOfTasks) {
    const TaskRows rows(std::vector<TaskItem>{item("a", "one"), item("b", "two"), item("c", "three")});
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows.empty());
    EXPECT_TRUE(TaskRows().empty());
    EXPECT_EQ(ids(rows), (std::vector<QString>{"a", "b", "c"}));
    EXPECT_EQ(rows.front().title, QStringLiteral("one"));
    EXPECT_EQ(rows.back().title, QStringLiteral("three"));
    EXPECT_EQ(rows.at(1).title, QStringLiteral("two"));
    // With three rows, index 3 is the first one outside. The cast to void drops the unused result.
    EXPECT_THROW((void)rows.at(3), std::out_of_range);
    EXPECT_EQ(rows.end() - rows.begin(), 3);
    EXPECT_EQ(rows.begin()[2].id.rawValue, QStringLiteral("c"));
    EXPECT_EQ(rows.begin()->id.rawValue, QStringLiteral("a"));
    const auto found =
        std::find_if(rows.begin(), rows.end(), [](const TaskItem& t) { return t.title == u"two"; });
    EXPECT_EQ(found - rows.begin(), 1);
    // shared() on an iterator hands out the row itself, so a found task can be kept beyond the
    // list without being copied.
    EXPECT_EQ(found.shared().get(), &rows[1]);
    // lower_bound needs the rows sorted by id, as a, b, c are. The comparator gets the task first
    // and the wanted id second; b is the first id not less than b, hence offset 1.
    EXPECT_EQ(
        std::lower_bound(rows.begin(), rows.end(), QStringLiteral("b"),
                         [](const TaskItem& t, const QString& id) { return t.id.rawValue.toString() < id; }) -
            rows.begin(),
        1);
    const std::vector<TaskItem> values = rows.toVector();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[2], rows[2]);
}

TEST(TaskRowsTest, EqualWhenTheTasksAreInOrder) {
    const TaskRows rows{item("a", "one"), item("b", "two")};
    struct Case {
        const char* name;
        TaskRows other;
        bool equal;
    };
    // Separately made rows with equal tasks must compare equal, so comparing row pointers is not
    // enough. The shorter and longer lists agree with rows as far as they overlap, so the length
    // has to count as well.
    const std::vector<Case> cases = {
        {"the same rows", rows, true},
        {"equal tasks in rows of their own", {item("a", "one"), item("b", "two")}, true},
        {"one task differs", {item("a", "one"), item("b", "zwei")}, false},
        {"another order", {item("b", "two"), item("a", "one")}, false},
        {"one task fewer", {item("a", "one")}, false},
        {"one task more", {item("a", "one"), item("b", "two"), item("c")}, false},
        {"no tasks", {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rows == c.other, c.equal) << c.name;
        // Asked both ways round, since a comparison that stopped at the end of its left side would
        // pass in one direction only.
        EXPECT_EQ(c.other == rows, c.equal) << c.name;
    }
}

TEST(TaskRowsTest, AddedRowsKeepTheirAddress) {
    TaskRows rows;
    rows.push_back(item("a"));
    const TaskItem* first = &rows[0];
    // A row made outside the list is taken in as it is: later both the task address and the shared
    // pointer must be the same.
    auto shared = std::make_shared<const TaskItem>(item("b"));
    rows.push_back(shared);
    // A hundred more rows make the list grow well past its first room. Tasks stored by value would
    // move then; rows must not.
    for (int i = 0; i < 100; ++i)
        rows.push_back(item("more"));
    EXPECT_EQ(&rows[0], first);
    EXPECT_EQ(&rows[1], shared.get());
    EXPECT_EQ(rows.row(1), shared);
}

TEST(TaskRowsTest, ACopySharesTheListUntilOneOfThemChangesIt) {
    const TaskRows original{item("a"), item("b")};
    const TaskRows untouched = original;
    // rows() returns a reference to the underlying list, so equal addresses mean one list with two
    // holders, not two equal lists.
    EXPECT_EQ(&untouched.rows(), &original.rows());
    const auto row = [](const char* id) { return std::make_shared<const TaskItem>(item(id)); };
    struct Case {
        const char* name;
        // std::function is needed here because some of the changes capture the row helper.
        std::function<void(TaskRows&)> change;
        std::vector<QString> after;
    };
    // Making room changes no row, but it still counts as a change: the copy must get its own list
    // instead of growing the shared one.
    const std::vector<Case> cases = {
        {"a row added", [&](TaskRows& rows) { rows.push_back(row("c")); }, {"a", "b", "c"}},
        {"a task added", [](TaskRows& rows) { rows.push_back(item("c")); }, {"a", "b", "c"}},
        {"room made", [](TaskRows& rows) { rows.reserve(100); }, {"a", "b"}},
        {"emptied", [](TaskRows& rows) { rows.clear(); }, {}},
        {"its rows taken", [](TaskRows& rows) { (void)std::move(rows).takeRows(); }, {}},
        {"another list put in its place", [](TaskRows& rows) { rows = TaskRows{item("z")}; }, {"z"}},
    };
    for (const Case& c : cases) {
        TaskRows copy = original;
        c.change(copy);
        EXPECT_EQ(ids(copy), c.after) << c.name;
        // The list it shared is as it was for every other holder, with the same rows.
        EXPECT_EQ(ids(original), (std::vector<QString>{"a", "b"})) << c.name;
        EXPECT_EQ(&original.rows(), &untouched.rows()) << c.name;
        // Only the cases that add or reserve leave two or more rows. Their list is a new one, yet
        // its first two rows must still be those of the original.
        if (copy.size() >= 2) {
            EXPECT_EQ(&copy[0], &original[0]) << c.name;
            EXPECT_EQ(&copy[1], &original[1]) << c.name;
        }
    }
    // Rows taken from a list no other holds are the list's own, moved out rather than copied.
    TaskRows alone{item("a")};
    const TaskItem* first = &alone[0];
    const std::vector<TaskRows::Row> taken = std::move(alone).takeRows();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].get(), first);
    // One holder is left, the vector taken. Had the list kept its own hold on the row, the count
    // would be 2.
    EXPECT_EQ(taken[0].use_count(), 1);
}
