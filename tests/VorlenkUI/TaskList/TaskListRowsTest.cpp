#include "VorlenkUI/TaskList/TaskListRows.h"

#include "VorlenkUI/TaskList/TaskListEntryView.h"
#include "support/ModelContract.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

std::vector<TaskListEntry> lines(const QStringList& ids, const QString& title = {}) {
    std::vector<TaskListEntry> entries;
    for (const QString& id : ids) {
        TaskListEntry entry;
        entry.id = id;
        entry.row.title = title.isEmpty() ? id : title;
        entries.push_back(entry);
    }
    return entries;
}

QStringList idsOf(const TaskListRows& rows) {
    QStringList ids;
    for (const TaskListEntry& entry : rows.entries())
        ids << entry.id;
    return ids;
}

// Counts what a model told its views, and checks each announced move against a shadow copy of the ids,
// so a wrong notification fails even when the final order is right.
struct Recorder {
    TaskListRows& rows;
    QStringList shadow;
    int inserted = 0, removed = 0, moved = 0, changed = 0, resets = 0;

    explicit Recorder(TaskListRows& model) : rows(model), shadow(idsOf(model)) {
        QObject::connect(&rows, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) {
                             for (int i = first; i <= last; ++i)
                                 shadow.insert(i, rows.entries()[size_t(i)].id);
                             inserted += last - first + 1;
                         });
        QObject::connect(&rows, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) {
                             shadow.remove(first, last - first + 1);
                             removed += last - first + 1;
                         });
        QObject::connect(
            &rows, &QAbstractItemModel::rowsMoved,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                const QString id = shadow.takeAt(first);
                shadow.insert(destination > first ? destination - 1 : destination, id);
                moved += last - first + 1;
            });
        QObject::connect(&rows, &QAbstractItemModel::dataChanged, [this] { ++changed; });
        QObject::connect(&rows, &QAbstractItemModel::modelReset, [this] { ++resets; });
    }
};

TEST(TaskListRowsTest, NewLinesArriveAsInsertsRemovesAndMovesNeverAsAReset) {
    struct Case {
        const char* name;
        QStringList before, after;
        int inserted, removed, moved;
    };
    const Case cases[] = {
        {"first fill", {}, {"a", "b", "c"}, 3, 0, 0},
        {"unchanged", {"a", "b", "c"}, {"a", "b", "c"}, 0, 0, 0},
        {"one removed", {"a", "b", "c"}, {"a", "c"}, 0, 1, 0},
        {"run removed", {"a", "b", "c", "d"}, {"a", "d"}, 0, 2, 0},
        {"one inserted", {"a", "c"}, {"a", "b", "c"}, 1, 0, 0},
        {"runs inserted", {"a", "d"}, {"x", "a", "b", "c", "d", "e", "f"}, 5, 0, 0},
        {"run inserted before a swap", {"a", "b", "c"}, {"a", "x", "y", "c", "b"}, 2, 0, 1},
        {"first moved to the end", {"a", "b", "c", "d", "e"}, {"b", "c", "d", "e", "a"}, 0, 0, 1},
        {"last moved to the top", {"a", "b", "c", "d", "e"}, {"e", "a", "b", "c", "d"}, 0, 0, 1},
        {"one moved down a little", {"a", "b", "c", "d", "e"}, {"a", "c", "d", "b", "e"}, 0, 0, 1},
        {"swap", {"a", "b"}, {"b", "a"}, 0, 0, 1},
        {"everything", {"a", "b", "c", "d"}, {"d", "x", "b", "a"}, 1, 1, 2},
        {"emptied", {"a", "b"}, {}, 0, 2, 0},
        {"reversed", {"a", "b", "c", "d"}, {"d", "c", "b", "a"}, 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskListRows rows;
        const auto contract = checkContract(&rows);
        rows.apply(lines(c.before));
        Recorder recorder(rows);
        int counted = 0;
        QObject::connect(&rows, &TaskListRows::countChanged, [&] { ++counted; });
        rows.apply(lines(c.after));
        EXPECT_EQ(idsOf(rows), c.after);
        EXPECT_EQ(recorder.shadow, c.after);
        EXPECT_EQ(recorder.resets, 0);
        EXPECT_EQ(recorder.inserted, c.inserted);
        EXPECT_EQ(recorder.removed, c.removed);
        EXPECT_EQ(recorder.moved, c.moved);
        EXPECT_EQ(recorder.changed, 0);
        EXPECT_EQ(counted, c.before.size() == c.after.size() ? 0 : 1);
    }
}

TEST(TaskListRowsTest, AChangedLineIsUpdatedInPlaceAndOnlyThatLine) {
    TaskListRows rows;
    const auto contract = checkContract(&rows);
    rows.apply(lines({"a", "b", "c"}));
    Recorder recorder(rows);
    std::vector<int> changed;
    QObject::connect(&rows, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& first, const QModelIndex&) { changed.push_back(first.row()); });
    std::vector<TaskListEntry> next = lines({"a", "b", "c"});
    next[1].row.title = QStringLiteral("Bought milk");
    next[1].ring.state = RingState::done;
    rows.apply(next);
    EXPECT_EQ(changed, std::vector<int>{1});
    const auto changedLine = rows.data(rows.index(1), TaskListRows::entryRole).value<TaskListEntryView>();
    EXPECT_EQ(changedLine.title(), QStringLiteral("Bought milk"));
    EXPECT_TRUE(changedLine.ringDone());
    EXPECT_EQ(recorder.moved + recorder.inserted + recorder.removed + recorder.resets, 0);
}

TEST(TaskListRowsTest, AMovedLineThatAlsoChangedIsMovedThenUpdated) {
    TaskListRows rows;
    const auto contract = checkContract(&rows);
    rows.apply(lines({"a", "b", "c"}));
    Recorder recorder(rows);
    std::vector<TaskListEntry> next = lines({"b", "c", "a"});
    next[2].row.struck = true;
    rows.apply(next);
    EXPECT_EQ(idsOf(rows), QStringList({"b", "c", "a"}));
    EXPECT_EQ(recorder.moved, 1);
    EXPECT_EQ(recorder.changed, 1);
    EXPECT_TRUE(rows.entries()[2].row.struck);
    EXPECT_EQ(rows.indexOf(QStringLiteral("c")), 1);
    EXPECT_EQ(rows.indexOf(QStringLiteral("zz")), -1);
}

TEST(TaskListRowsTest, RolesNameTheLineItsKindAndItsEntry) {
    TaskListRows rows;
    const auto contract = checkContract(&rows);
    std::vector<TaskListEntry> next = lines({"section:main", "a"});
    next[0].kind = TaskListEntry::Kind::section;
    next[0].sectionTitle = QStringLiteral("Garden");
    rows.apply(next);
    const QHash<int, QByteArray> roles = rows.roleNames();
    EXPECT_EQ(roles.value(TaskListRows::idRole), "rowId");
    EXPECT_EQ(roles.value(TaskListRows::kindRole), "kind");
    EXPECT_EQ(roles.value(TaskListRows::entryRole), "entry");
    EXPECT_EQ(rows.data(rows.index(0), TaskListRows::kindRole), QStringLiteral("section"));
    const auto section = rows.data(rows.index(0), TaskListRows::entryRole).value<TaskListEntryView>();
    EXPECT_EQ(section.title(), QStringLiteral("Garden"));
    EXPECT_EQ(section.fields().value(QStringLiteral("title")), QStringLiteral("Garden"));
    EXPECT_EQ(rows.data(rows.index(1), TaskListRows::idRole), QStringLiteral("a"));
    EXPECT_FALSE(rows.data(rows.index(5), TaskListRows::idRole).isValid());
}

} // namespace
} // namespace vorlenk::test
