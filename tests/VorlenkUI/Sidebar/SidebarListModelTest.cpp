#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Sidebar/SidebarFixture.h"
#include "support/ModelContract.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

SidebarRow keyed(const char* key, const char* title = "") {
    SidebarRow row;
    row.key = QString::fromUtf8(key);
    row.title = QString::fromUtf8(title);
    return row;
}

QStringList keysOf(const SidebarListModel& model) {
    QStringList keys;
    for (int i = 0; i < model.rowCount(); ++i)
        keys << model.data(model.index(i), SidebarListModel::keyRole).toString();
    return keys;
}

TEST(SidebarListModel, UpdatesMoveInsertAndRemoveRowsWithoutAReset) {
    const struct {
        const char* name;
        std::vector<const char*> before, after;
        int inserted, removed, moved;
    } cases[] = {
        {"same rows", {"a", "b", "c"}, {"a", "b", "c"}, 0, 0, 0},
        {"one appended", {"a", "b"}, {"a", "b", "c"}, 1, 0, 0},
        {"one in the middle", {"a", "c"}, {"a", "b", "c"}, 1, 0, 0},
        {"one gone", {"a", "b", "c"}, {"a", "c"}, 0, 1, 0},
        {"a run gone", {"a", "b", "c", "d"}, {"a", "d"}, 0, 1, 0},
        {"last moved first", {"a", "b", "c"}, {"c", "a", "b"}, 0, 0, 1},
        {"first moved last", {"a", "b", "c"}, {"b", "c", "a"}, 0, 0, 2},
        {"everything at once", {"a", "b", "c", "d"}, {"d", "x", "b", "a"}, 1, 1, 2},
        {"from nothing", {}, {"a", "b"}, 2, 0, 0},
        {"to nothing", {"a", "b"}, {}, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SidebarListModel model;
        const auto contract = checkContract(&model);
        std::vector<SidebarRow> before;
        for (const char* key : c.before)
            before.push_back(keyed(key));
        model.update(before);
        SignalCount resets(&model, &QAbstractItemModel::modelReset);
        SignalCount inserts(&model, &QAbstractItemModel::rowsInserted);
        SignalCount removes(&model, &QAbstractItemModel::rowsRemoved);
        SignalCount moves(&model, &QAbstractItemModel::rowsMoved);
        std::vector<SidebarRow> after;
        QStringList expected;
        for (const char* key : c.after) {
            after.push_back(keyed(key));
            expected << QString::fromUtf8(key);
        }
        model.update(after);
        EXPECT_EQ(keysOf(model), expected) << c.name;
        EXPECT_EQ(resets.count(), 0) << c.name;
        EXPECT_EQ(inserts.count(), c.inserted) << c.name;
        EXPECT_EQ(removes.count(), c.removed) << c.name;
        EXPECT_EQ(moves.count(), c.moved) << c.name;
    }
}

TEST(SidebarListModel, AChangedRowReportsOnlyItsOwnData) {
    SidebarListModel model;
    const auto contract = checkContract(&model);
    model.update({keyed("a", "A"), keyed("b", "B")});
    std::vector<int> changed;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex&) { changed.push_back(from.row()); });
    model.update({keyed("a", "A"), keyed("b", "Bee")});
    EXPECT_EQ(changed, std::vector<int>{1});
    EXPECT_EQ(model.data(model.index(1), SidebarListModel::titleRole).toString(), QStringLiteral("Bee"));
    model.update({keyed("a", "A"), keyed("b", "Bee")});
    EXPECT_EQ(changed, std::vector<int>{1});
}

// The view's current row and what it brings into sight follow the selected row: a change is told once
// the rows are in place, and only when another row is selected or the selected one moved.
TEST(SidebarListModel, TellsWhenAnotherRowIsTheSelectedOneOrItMoved) {
    const auto rows = [](std::vector<const char*> keys, const char* selected) {
        std::vector<SidebarRow> built;
        for (const char* key : keys) {
            built.push_back(keyed(key));
            built.back().selected = qstrcmp(key, selected) == 0;
        }
        return built;
    };
    const struct {
        const char* name;
        std::vector<const char*> after;
        const char* selected;
        int index;
        bool told;
    } cases[] = {
        {"nothing changes", {"a", "b", "c"}, "b", 1, false},
        {"another row", {"a", "b", "c"}, "c", 2, true},
        {"the selected row moves down", {"x", "a", "b", "c"}, "b", 2, true},
        {"another row in the same place", {"a", "c"}, "c", 1, true},
        {"none selected", {"a", "b", "c"}, "", -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SidebarListModel model;
        const auto contract = checkContract(&model);
        model.update(rows({"a", "b", "c"}, "b"));
        ASSERT_EQ(model.selectedIndex(), 1);
        int told = 0;
        int indexWhenTold = -2;
        QObject::connect(&model, &SidebarListModel::selectedRowChanged, [&] {
            ++told;
            indexWhenTold = model.selectedIndex();
            // The rows are in place when it is told.
            if (indexWhenTold >= 0) {
                EXPECT_TRUE(model.data(model.index(indexWhenTold), SidebarListModel::selectedRole).toBool());
            }
        });
        model.update(rows(c.after, c.selected));
        EXPECT_EQ(model.selectedIndex(), c.index);
        EXPECT_EQ(told, c.told ? 1 : 0);
        if (c.told) {
            EXPECT_EQ(indexWhenTold, c.index);
        }
    }
}

class SidebarModelLive : public SidebarFixture {};

TEST_F(SidebarModelLive, MovingAProjectToAnAreaMovesItsRowAndCountsFollowTasks) {
    SidebarListModel& model = sidebar->rows();
    SignalCount resets(&model, &QAbstractItemModel::modelReset);
    SignalCount moves(&model, &QAbstractItemModel::rowsMoved);

    published([&] { actions().moves().moveProjects({garden}, home); });
    EXPECT_EQ(keys().mid(8),
              (QStringList{QStringLiteral("band"), areaKey(home), projectKey(garden), projectKey(kitchen)}))
        << keys().join(u' ').toStdString();
    EXPECT_GE(moves.count(), 1);
    EXPECT_TRUE(row(projectKey(garden)).nested);
    EXPECT_EQ(row(projectKey(garden)).groupArea, home);

    SignalCount changes(&model, &QAbstractItemModel::dataChanged);
    published([&] {
        TaskItem chore = task("chore");
        chore.projectId = kitchen;
        chore.isAnytime = true;
        put(chore);
    });
    EXPECT_EQ(row(projectKey(kitchen)).pill.segments.size(), 1u);
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(resets.count(), 0);
}

} // namespace
} // namespace vorlenk::test
