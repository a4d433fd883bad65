#include "VorlenkCore/Records/TaskRows.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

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
    std::optional<TaskRows> original = TaskRows{item("a"), item("b"), item("c")};
    const TaskRows copy = *original;
    const TaskItem* first = &(*original)[0];
    for (std::size_t i = 0; i < copy.size(); ++i)
        EXPECT_EQ(&copy[i], &(*original)[i]);
    original.reset();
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
    EXPECT_THROW((void)rows.at(3), std::out_of_range);
    EXPECT_EQ(rows.end() - rows.begin(), 3);
    EXPECT_EQ(rows.begin()[2].id.rawValue, QStringLiteral("c"));
    EXPECT_EQ(rows.begin()->id.rawValue, QStringLiteral("a"));
    const auto found =
        std::find_if(rows.begin(), rows.end(), [](const TaskItem& t) { return t.title == u"two"; });
    EXPECT_EQ(found - rows.begin(), 1);
    EXPECT_EQ(found.shared().get(), &rows[1]);
    EXPECT_EQ(std::lower_bound(rows.begin(), rows.end(), QStringLiteral("b"),
                               [](const TaskItem& t, const QString& id) { return t.id.rawValue < id; }) -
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
        EXPECT_EQ(c.other == rows, c.equal) << c.name;
    }
}

TEST(TaskRowsTest, AddedRowsKeepTheirAddress) {
    TaskRows rows;
    rows.push_back(item("a"));
    const TaskItem* first = &rows[0];
    auto shared = std::make_shared<const TaskItem>(item("b"));
    rows.push_back(shared);
    for (int i = 0; i < 100; ++i)
        rows.push_back(item("more"));
    EXPECT_EQ(&rows[0], first);
    EXPECT_EQ(&rows[1], shared.get());
    EXPECT_EQ(rows.row(1), shared);
}
