/*
 * Feeds a SidebarListModel one list of rows after another and compares the signals it sends, and
 * the role values it then answers, with tables of expected results. Signal tests fill the model
 * first and connect their listeners afterwards, so that only the second update is measured. The
 * final test builds no rows itself: it writes through the window's actions and store, and expects
 * the sidebar's own model to follow with moves and data changes instead of a reset.
 */
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Sidebar/CountPillSegments.h"
#include "VorlenkUI/Sidebar/SidebarFixture.h"
#include "support/ModelContract.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

// Everything except key and title keeps its default value, so when a test sets one more field, any
// difference between two rows comes from that field alone.
SidebarRow keyed(const char* key, const char* title = "") {
    SidebarRow row;
    row.key = QString::fromUtf8(key);
    row.title = QString::fromUtf8(title);
    return row;
}

// Reads through rowCount() and data(), the way a view does, so the result also covers the answers
// the model gives for its key role.
QStringList keysOf(const SidebarListModel& model) {
    QStringList keys;
    for (int i = 0; i < model.rowCount(); ++i)
        keys << model.data(model.index(i), SidebarListModel::keyRole).toString();
    return keys;
}

// The expected counts are signals, not rows: in "a run gone" b and c leave together in one
// removal. They fit an update that removes first and then fills the target from the top. For
// "everything at once", a b c d loses c, d moves to the front (d a b), x is inserted (d x a b) and
// b moves over a (d x b a): one removal, one insertion, two moves. "First moved last" costs two
// moves by the same walk, since b and c each pass a.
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
        {"from nothing", {}, {"a", "b"}, 1, 0, 0},
        {"a run between", {"a", "d"}, {"a", "b", "c", "d"}, 1, 0, 0},
        {"to nothing", {"a", "b"}, {}, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SidebarListModel model;
        // Attached while the model is still empty, so the first fill is checked too. Being
        // declared after the model, it is destroyed before it.
        const auto contract = checkContract(&model);
        std::vector<SidebarRow> before;
        for (const char* key : c.before)
            before.push_back(keyed(key));
        model.update(before);
        // The counters start only here; earlier, the first fill's own insertion would be counted
        // in nearly every case.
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
        // Right signal counts alone would not prove the right order, so the resulting keys are
        // compared as well.
        EXPECT_EQ(keysOf(model), expected) << c.name;
        EXPECT_EQ(resets.count(), 0) << c.name;
        EXPECT_EQ(inserts.count(), c.inserted) << c.name;
        EXPECT_EQ(removes.count(), c.removed) << c.name;
        EXPECT_EQ(moves.count(), c.moved) << c.name;
    }
}

// A row that changes tells the roles whose value changed, and nothing when the change is one no role
// shows: the view's bindings on the other roles stay as they are.
TEST(SidebarListModel, AChangedRowReportsOnlyItsOwnChangedRoles) {
    using Roles = QList<int>;
    // No overdue tasks here, so the pill depends on the count alone.
    const auto counted = [](const char* key, const char* title, qint64 count) {
        SidebarRow row = keyed(key, title);
        row.pill = SidebarCountPill::make(count, 0);
        return row;
    };
    // The area is the only difference from a counted row. No role exposes it, so an update that
    // changes it must stay silent.
    const auto grouped = [&](const char* key, const char* title, qint64 count) {
        SidebarRow row = counted(key, title, count);
        row.groupArea = ID<Area>(QStringLiteral("area"));
        return row;
    };
    // Each expected entry is a row number with its roles; 1 is row "b". The spoken name is listed
    // for a new title and for a new count because it is built from both, as in "Today, 3 tasks".
    const struct {
        const char* name;
        SidebarRow after;
        std::vector<std::pair<int, Roles>> told;
    } cases[] = {
        {"the same row", counted("b", "B", 2), {}},
        {"a new title",
         counted("b", "Bee", 2),
         {{1, Roles{SidebarListModel::titleRole, SidebarListModel::nameRole,
                    SidebarListModel::spokenNameRole}}}},
        {"a new count",
         counted("b", "B", 3),
         {{1, Roles{SidebarListModel::pillRole, SidebarListModel::pillTextRole,
                    SidebarListModel::spokenNameRole}}}},
        {"what no role shows", grouped("b", "B", 2), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SidebarListModel model;
        const auto contract = checkContract(&model);
        model.update({keyed("a", "A"), counted("b", "B", 2)});
        std::vector<std::pair<int, Roles>> told;
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex& from, const QModelIndex& to, const Roles& roles) {
                             // One signal covers one row here, which is what lets the row number
                             // stand for the whole range below.
                             EXPECT_EQ(from, to);
                             Roles sorted = roles;
                             // The order of the roles within a signal carries no meaning, so both
                             // sides are sorted before they are compared.
                             std::ranges::sort(sorted);
                             told.emplace_back(from.row(), sorted);
                         });
        // Row "a" is the same in both updates, so a signal for row 0 would show up as an entry too
        // many.
        model.update({keyed("a", "A"), c.after});
        // In Qt an empty role list means that any role may have changed, which would make a view
        // read the whole row again.
        for (auto& [row, roles] : told)
            EXPECT_FALSE(roles.isEmpty()) << "all roles at once";
        std::vector<std::pair<int, Roles>> expected = c.told;
        for (auto& [row, roles] : expected)
            std::ranges::sort(roles);
        EXPECT_EQ(told, expected);
        EXPECT_EQ(model.data(model.index(1), SidebarListModel::titleRole), c.after.title);
    }
}

// A count of zero is left out of the sentence, and the overdue part follows the total: 4 and 1
// give "4 tasks, 1 overdue". The heading's kind, not its title, adds "Focused on".
TEST(SidebarListModel, ARowIsSpokenWithItsCountOrAsTheFocusHeading) {
    const auto row = [](SidebarRow::Kind kind, const char* title, qint64 count, qint64 overdue) {
        SidebarRow built = keyed("row", title);
        built.kind = kind;
        built.pill = SidebarCountPill::make(count, overdue);
        return built;
    };
    const struct {
        const char* name;
        SidebarRow row;
        QString spoken;
    } cases[] = {
        {"a list without a count", row(SidebarRow::Kind::list, "Inbox", 0, 0), QStringLiteral("Inbox")},
        {"a list with one", row(SidebarRow::Kind::list, "Today", 3, 0), QStringLiteral("Today, 3 tasks")},
        {"overdue ones too", row(SidebarRow::Kind::project, "Garden", 4, 1),
         QStringLiteral("Garden, 4 tasks, 1 overdue")},
        {"the focused area's heading", row(SidebarRow::Kind::focusHeading, "Home", 0, 0),
         QStringLiteral("Focused on Home")},
    };
    for (const auto& c : cases) {
        SidebarListModel model;
        model.update({c.row});
        EXPECT_EQ(model.data(model.index(0), SidebarListModel::spokenNameRole).toString(), c.spoken)
            << c.name;
    }
}

// The row hands its pill the segments as they are drawn: the numbers grouped for the locale.
TEST(SidebarListModel, ARowsPillCarriesTheDrawnSegments) {
    // A default-constructed QLocale is the current default, kept here for the last line to put
    // back. The default applies to the whole process, and "1,234" with a comma depends on US
    // English.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SidebarRow row = keyed("today", "Today");
    row.pill = SidebarCountPill::make(1234, 3);
    SidebarListModel model;
    model.update({row});
    const QVariant pill = model.data(model.index(0), SidebarListModel::pillRole);
    // Checked first because value() on a variant of another type gives a default-constructed
    // object instead of an error. In the list below the overdue segment comes before the total,
    // the reverse of the spoken name.
    ASSERT_TRUE(pill.canConvert<CountPillSegments>());
    EXPECT_EQ(pill.value<CountPillSegments>().segments,
              (QList<SidebarCountPillPicture::Segment>{{QStringLiteral("3"), QStringLiteral("overdue")},
                                                       {QStringLiteral("1,234"), QStringLiteral("total")}}));
    QLocale::setDefault(before);
}

// The view's current row and what it brings into sight follow the selected row: a change is told once
// the rows are in place, and only when another row is selected or the selected one moved.
TEST(SidebarListModel, TellsWhenAnotherRowIsTheSelectedOneOrItMoved) {
    // Selection is decided by key, so an empty `selected` matches none of the keys used here and
    // leaves no row selected.
    const auto rows = [](std::vector<const char*> keys, const char* selected) {
        std::vector<SidebarRow> built;
        for (const char* key : keys) {
            built.push_back(keyed(key));
            built.back().selected = qstrcmp(key, selected) == 0;
        }
        return built;
    };
    // Each case starts from a b c with "b" selected at index 1. In "another row in the same place"
    // the index stays 1 while the key changes from b to c, so comparing indexes alone would miss
    // it. In "the selected row moves down" the key stays and the index goes from 1 to 2.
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
        // Neither a row number nor the -1 for no selection, so a handler that never ran cannot
        // look like a real result.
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
        // One signal at most per update, however many rows were inserted, removed or moved on the
        // way.
        EXPECT_EQ(told, c.told ? 1 : 0);
        if (c.told) {
            EXPECT_EQ(indexWhenTold, c.index);
        }
    }
}

class SidebarModelLive : public SidebarFixture {};

// The reset counter is created before the first write and read at the end, so it spans both the
// project's move and the new task.
TEST_F(SidebarModelLive, MovingAProjectToAnAreaMovesItsRowAndCountsFollowTasks) {
    SidebarListModel& model = sidebar->rows();
    SignalCount resets(&model, &QAbstractItemModel::modelReset);
    SignalCount moves(&model, &QAbstractItemModel::rowsMoved);

    published([&] { actions().moves().moveProjects({garden}, home); });
    // The first eight rows are the fixed lists and their gap. Below them Garden stood between the
    // band and Home; now it sits inside Home, ahead of Kitchen.
    EXPECT_EQ(keys().mid(8),
              (QStringList{QStringLiteral("band"), areaKey(home), projectKey(garden), projectKey(kitchen)}))
        << keys().join(u' ').toStdString();
    EXPECT_GE(moves.count(), 1);
    EXPECT_TRUE(row(projectKey(garden)).nested);
    EXPECT_EQ(row(projectKey(garden)).groupArea, home);

    // Created after the move, so that only changes caused by the new task are counted.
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
