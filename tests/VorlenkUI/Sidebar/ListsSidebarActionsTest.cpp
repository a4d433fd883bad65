/*
 * Exercises what a user can do to sidebar rows, from filtering and colour cues to renaming,
 * folding, focusing and deleting. The filter field and the cue picker are checked on their own
 * with tables of inputs. The remaining tests call the sidebar model with a row key and then read
 * the outcome from the store, the navigation state or the row list. Calls expected to change
 * stored data run inside published, so the store is read after the change has come through. Where
 * nothing may be written, the snapshot version is compared once storeCaughtUp holds.
 */
#include "VorlenkUI/Design/ColorSwatch.h"
#include "VorlenkUI/Sidebar/AreaCuePicker.h"
#include "VorlenkUI/Sidebar/SidebarFilterFieldModel.h"
#include "VorlenkUI/Sidebar/SidebarFixture.h"
#include "support/SignalCount.h"
#include "support/StoreCaughtUp.h"

namespace vorlenk::test {
namespace {

// The optional string carries three states: no value is a closed field, an empty string is an open
// field without text, and anything else is an open field with text. Steps turn on these
// differences: clear takes "kit" to the empty string, but takes the empty string to closed.
TEST(SidebarFilterFieldModel, OpensClearsAndClosesAsItsStatesSay) {
    const std::optional<QString> closed;
    const struct {
        const char* name;
        std::optional<QString> before;
        std::function<void(SidebarFilterFieldModel&)> step;
        std::optional<QString> after;
        bool changes;
    } cases[] = {
        {"the button opens an empty field", closed, &SidebarFilterFieldModel::open, QString(), true},
        {"typing into a closed field does nothing", closed, [](auto& f) { f.edit(QStringLiteral("k")); },
         closed, false},
        {"typing sets the text", QString(), [](auto& f) { f.edit(QStringLiteral("k")); }, QStringLiteral("k"),
         true},
        {"escape closes an empty field", QString(), &SidebarFilterFieldModel::escape, closed, true},
        {"escape drops a filter at once", QStringLiteral("kit"), &SidebarFilterFieldModel::escape, closed,
         true},
        {"clear empties a field with text", QStringLiteral("kit"), &SidebarFilterFieldModel::clear, QString(),
         true},
        {"clear closes an empty field", QString(), &SidebarFilterFieldModel::clear, closed, true},
        {"leaving an empty field closes it", QString(), &SidebarFilterFieldModel::leave, closed, true},
        {"leaving spaces closes the field", QStringLiteral("   "), &SidebarFilterFieldModel::leave, closed,
         true},
        {"leaving a filter keeps it", QStringLiteral(" kit "), &SidebarFilterFieldModel::leave,
         QStringLiteral(" kit "), false},
    };
    for (const auto& c : cases) {
        SidebarFilterFieldModel field;
        field.setFilter(c.before);
        // The counter is attached after setFilter has put the field in its starting state, so a
        // signal from that setup cannot be mistaken for one caused by the step.
        SignalCount changed(&field, &SidebarFilterFieldModel::changed);
        c.step(field);
        EXPECT_EQ(field.filter(), c.after) << c.name;
        EXPECT_EQ(field.isOpen(), c.after.has_value()) << c.name;
        // Only whether a signal came is compared, not how many, so a step may signal more than
        // once and still pass.
        EXPECT_EQ(changed.count() > 0, c.changes) << c.name;
    }
    SidebarFilterFieldModel field;
    field.open();
    field.edit(QStringLiteral("kit"));
    // The result of clear says whether the field closed. With "kit" the first call only empties
    // the text and returns false; the second finds it empty, closes it and returns true.
    EXPECT_FALSE(field.clear()) << "a field with text stays open";
    EXPECT_TRUE(field.clear()) << "an empty field closes and gives up the keyboard";
}

TEST(AreaCuePicker, MarksTheStoredCueAndReadsTheColourWell) {
    const std::vector<QStringList> rows = AreaCuePicker::rows(ColorSwatch::palette());
    // This has to stop the test on failure, because rows[1][0] below would otherwise read past the
    // end.
    ASSERT_EQ(rows.size(), 4u);
    for (const QStringList& row : rows)
        EXPECT_EQ(row.size(), 10);
    EXPECT_EQ(rows[1][0], QStringLiteral("#FCA5A5"));
    // A palette that is no multiple of ten leaves a short last row: 23 colours split into 10, 10
    // and 3.
    EXPECT_EQ(AreaCuePicker::rows(ColorSwatch::palette().mid(0, 23)).back().size(), 3);
    EXPECT_EQ(AreaCuePicker::swatchIdentifier(QStringLiteral("#EF4444")), QStringLiteral("area-cue-EF4444"));

    // Letter case does not count when a stored cue is matched to a swatch, so "#ef4444" marks
    // "#EF4444". Without a cue no swatch is marked.
    const struct {
        std::optional<QString> cue;
        QString hex;
        bool marked;
    } marks[] = {
        {std::nullopt, QStringLiteral("#EF4444"), false},
        {QStringLiteral("#ef4444"), QStringLiteral("#EF4444"), true},
        {QStringLiteral("#EF4444"), QStringLiteral("#F97316"), false},
    };
    for (const auto& m : marks)
        EXPECT_EQ(AreaCuePicker::isSelected(m.cue, m.hex), m.marked) << m.hex.toStdString();

    const QColor accent(Qt::blue);
    // The accent stands in both for a missing cue and for text that is no colour, so a bad stored
    // value still gives the well something to show.
    EXPECT_EQ(AreaCuePicker::wellColor(std::nullopt, accent), accent);
    EXPECT_EQ(AreaCuePicker::wellColor(QStringLiteral("nonsense"), accent), accent);
    EXPECT_EQ(AreaCuePicker::wellColor(QStringLiteral("#FF8000"), accent), QColor(255, 128, 0));

    // The way back from a colour to text uses upper case. A green channel of 0.5 becomes 128,
    // which is 80 in hex, hence "#FF8000". An invalid QColor gives no text at all, not black.
    const struct {
        QColor colour;
        std::optional<QString> hex;
    } wells[] = {
        {QColor::fromRgbF(1, 0.5, 0), QStringLiteral("#FF8000")},
        {QColor(0x1D, 0x4E, 0xD8), QStringLiteral("#1D4ED8")},
        {QColor(), std::nullopt},
    };
    for (const auto& w : wells)
        EXPECT_EQ(AreaCuePicker::hexString(w.colour), w.hex);
}

class ListsSidebarActions : public SidebarFixture {};

// Follows one area's cue through set, repeat, clear and custom colour, each step starting from
// what the step before left in the store.
TEST_F(ListsSidebarActions, ChoosingACueWritesItOnceAndNoCueRemovesIt) {
    const QString key = areaKey(home);
    published([&] { sidebar->cues()->chooseCue(key, QStringLiteral("#EF4444")); });
    EXPECT_EQ(store.area(home)->cueColor, QStringLiteral("#EF4444"));
    EXPECT_TRUE(sidebar->cues()->cueSelected(key, QStringLiteral("#ef4444")));
    // The version is noted after the first write has been published and compared only when the
    // store has caught up. Compared sooner, a needless second write could still be on its way and
    // go unnoticed.
    const qint64 version = store.snapshotVersion();
    sidebar->cues()->chooseCue(key, QStringLiteral("#EF4444"));
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(store.snapshotVersion(), version) << "the same cue again writes nothing";
    published([&] { sidebar->cues()->clearCue(key); });
    EXPECT_FALSE(store.area(home)->cueColor);
    EXPECT_FALSE(sidebar->cues()->cueSelected(key, QStringLiteral("#EF4444")));
    // The custom colour is stored as text in the same form as a swatch, so later reads need not
    // know which way it was chosen.
    published([&] { sidebar->cues()->pickCustomCue(key, QColor::fromRgbF(1, 0.5, 0)); });
    EXPECT_EQ(store.area(home)->cueColor, QStringLiteral("#FF8000"));
}

TEST_F(ListsSidebarActions, DoubleClickTradesTheTodaySlotOrStartsARename) {
    published([&] { putPlan("weekend", "Weekend", false); });
    const struct {
        const char* name;
        QString key;
        std::optional<SidebarItem> renaming;
    } cases[] = {
        {"the Inbox does nothing", QStringLiteral("list:inbox"), std::nullopt},
        {"another list does nothing", QStringLiteral("list:anytime"), std::nullopt},
        {"a project renames", projectKey(garden), SidebarItem::project(garden)},
        {"an area renames", areaKey(home), SidebarItem::area(home)},
        {"the band does nothing", QStringLiteral("band"), std::nullopt},
    };
    for (const auto& c : cases) {
        // Clears what the case before may have left. Without this the band, which starts no
        // rename, would still show the area's rename from the row above it.
        navigation().setRenamingItem(std::nullopt);
        sidebar->activate(c.key);
        EXPECT_EQ(navigation().renamingItem(), c.renaming) << c.name;
    }
    navigation().setRenamingItem(std::nullopt);
    // Today with a remembered plan puts the plan in the slot; the plan's row gives the slot back.
    navigation().setLastSlotPlanId(ID<Plan>("weekend"));
    published([&] { sidebar->activate(QStringLiteral("list:today")); });
    EXPECT_EQ(store.activePlan()->id, ID<Plan>("weekend"));
    // The row keeps the key "list:today" while its item turns into the plan. That is why the
    // second activate below can use the same key and still give the slot back.
    EXPECT_EQ(row(QStringLiteral("list:today")).item, SidebarItem::plan(ID<Plan>("weekend")));
    published([&] { sidebar->activate(QStringLiteral("list:today")); });
    EXPECT_FALSE(store.activePlan());
}

TEST_F(ListsSidebarActions, RenamesCommitOnceTrimmedAndEscapeKeepsTheName) {
    const QString key = projectKey(garden);
    sidebar->activate(key);
    EXPECT_TRUE(row(key).renaming);
    // Spaces and the line break are cut from both ends before the name is stored, leaving
    // "Allotment".
    published([&] { sidebar->commitRename(key, QStringLiteral("  Allotment \n")); });
    EXPECT_EQ(store.project(garden)->name, QStringLiteral("Allotment"));
    EXPECT_FALSE(row(key).renaming);
    // The focus loss after Return commits nothing a second time.
    const qint64 version = store.snapshotVersion();
    // The rename has already ended, so this text must be dropped. The call stands outside
    // published because no change is expected to follow.
    sidebar->commitRename(key, QStringLiteral("Something else"));

    sidebar->activate(key);
    sidebar->cancelRename();
    EXPECT_FALSE(navigation().renamingItem());
    // Escape with nothing under edit does nothing.
    sidebar->cancelRename();
    // One wait covers the late commit and both cancels: had any of them written, the version would
    // differ from the one noted before them.
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(store.snapshotVersion(), version);
    EXPECT_EQ(store.project(garden)->name, QStringLiteral("Allotment"));
}

// Return names the row; on the page that row shows (a project just made by New Project) the keyboard goes
// on to the page's list, where Space adds a task. A row renamed beside another page keeps the sidebar.
TEST_F(ListsSidebarActions, ReturnOnTheShownPagesNameTakesTheKeyboardToThePage) {
    // Both cases rename the same project and differ only in the page shown at the time, so the
    // page alone decides where the keyboard ends up.
    const QString key = projectKey(garden);
    const struct {
        const char* name;
        SidebarItem shown;
        KeyboardColumn after;
    } cases[] = {
        {"On its own page", SidebarItem::project(garden), KeyboardColumn::content},
        {"Beside the Inbox", SidebarItem::list(GtdList::inbox), KeyboardColumn::sidebar},
    };
    for (const auto& c : cases) {
        navigation().select(c.shown);
        // Focus is put back on the sidebar after the page is selected. The first case leaves it on
        // the content column, which would spoil the start of the second.
        navigation().setFocusedColumn(KeyboardColumn::sidebar);
        sidebar->activate(key);
        // The case name doubles as the new project name. The names differ, so each commit is a
        // real change to the store.
        published([&] { sidebar->submitRename(key, QString::fromUtf8(c.name)); });
        EXPECT_EQ(store.project(garden)->name, QString::fromUtf8(c.name));
        EXPECT_FALSE(navigation().renamingItem()) << c.name;
        EXPECT_EQ(navigation().focusedColumn(), c.after) << c.name;
    }
}

// While projects are being picked, a click on a project leaves the page alone, but a click on an
// area still opens it. The band and the gap open nothing in the case tried here.
TEST_F(ListsSidebarActions, ClicksSelectPagesExceptWhileProjectsArePicked) {
    const struct {
        QString key;
        bool selecting;
        std::optional<SidebarItem> shown;
    } cases[] = {
        {projectKey(garden), false, SidebarItem::project(garden)},
        {areaKey(home), false, SidebarItem::area(home)},
        {QStringLiteral("list:anytime"), false, SidebarItem::list(GtdList::anytime)},
        {QStringLiteral("band"), false, SidebarItem::list(GtdList::inbox)},
        {QStringLiteral("gap:lists"), false, SidebarItem::list(GtdList::inbox)},
        {projectKey(kitchen), true, SidebarItem::list(GtdList::inbox)},
        {areaKey(home), true, SidebarItem::area(home)},
    };
    for (const auto& c : cases) {
        // Starting from the Inbox makes "nothing happened" visible: a key that opens no page
        // leaves the Inbox as the shown item.
        navigation().select(SidebarItem::list(GtdList::inbox));
        navigation().setSelectingProjects(c.selecting);
        sidebar->select(c.key);
        EXPECT_EQ(navigation().shownItem(), c.shown) << c.key.toStdString();
    }
}

TEST_F(ListsSidebarActions, TheChevronFoldsOneAreaOrAllAndTheActionMatchesItsName) {
    // A second area is needed to tell folding one from folding all.
    published([&] { putArea("work", "Work", "0|b"); });
    const ID<Area> work("work");
    sidebar->toggleArea(areaKey(home), false);
    EXPECT_EQ(navigation().collapsedAreaIds(), QSet<ID<Area>>{home});
    // Alt-click with one area expanded folds all; with all folded it unfolds all.
    sidebar->toggleArea(areaKey(home), true);
    EXPECT_EQ(navigation().collapsedAreaIds(), (QSet<ID<Area>>{home, work}));
    sidebar->toggleArea(QStringLiteral("area:work"), true);
    EXPECT_TRUE(navigation().collapsedAreaIds().isEmpty());
    // Same start as the Alt-click above, opposite result. toggleArea with true folds all as long
    // as one area is expanded, while setAllAreasLike goes by the named area: home is folded, so
    // all unfold, and on the next call home is expanded, so all fold.
    navigation().setCollapsedAreas({home});
    sidebar->setAllAreasLike(areaKey(home));
    EXPECT_TRUE(navigation().collapsedAreaIds().isEmpty());
    sidebar->setAllAreasLike(areaKey(home));
    EXPECT_EQ(navigation().collapsedAreaIds(), (QSet<ID<Area>>{home, work}));
}

TEST_F(ListsSidebarActions, ControlClickFocusesAnAreaAndFocusEndsWhenTheAreaGoes) {
    published([&] { putArea("work", "Work", "0|b"); });
    sidebar->toggleFocus(areaKey(home));
    EXPECT_EQ(navigation().focusAreaId(), home);
    EXPECT_EQ(navigation().shownItem(), SidebarItem::area(home));
    // Under focus only the heading is shown: Control-click on it, or its buttons, leave focus.
    EXPECT_EQ(sidebar->rows().indexOf(QStringLiteral("area:work")), -1);
    // Under focus the heading has a key of its own, with the prefix "focus:" in place of "area:",
    // and toggleFocus must take both forms.
    sidebar->toggleFocus(QStringLiteral("focus:") + home.rawValue.toString());
    EXPECT_FALSE(navigation().focusAreaId());
    sidebar->toggleFocus(areaKey(home));
    sidebar->exitFocus();
    EXPECT_FALSE(navigation().focusAreaId());

    // The area is deleted with SQL straight through the writer, not through the sidebar, so focus
    // has to end in answer to the published change rather than as part of a delete action.
    sidebar->toggleFocus(QStringLiteral("area:work"));
    published([&] {
        database->writer().write(
            [&](Connection& db) { db.execute(QStringLiteral("DELETE FROM area WHERE id = 'work'")); });
    });
    EXPECT_FALSE(navigation().focusAreaId());
    // The garden project is in no area, so finding its row again shows that the whole list is back
    // and not just another area.
    EXPECT_NE(sidebar->rows().indexOf(projectKey(garden)), -1);
}

// deleteSelected goes by the selected item. A list is ignored, garden raises a dialog and waits
// for the answer, and kitchen is removed without a question.
TEST_F(ListsSidebarActions, DeleteAsksForContentAndNeverDeletesAList) {
    navigation().select(SidebarItem::list(GtdList::today));
    sidebar->deleteSelected();
    EXPECT_FALSE(navigation().presentation().pendingDialog());
    navigation().select(SidebarItem::project(garden));
    sidebar->deleteSelected();
    EXPECT_EQ(navigation().presentation().pendingDialog(),
              PendingDialog{PendingDialog::DeleteProject{garden}});
    // The dialog is taken down first so that the garden question is not still pending when kitchen
    // is deleted.
    navigation().presentation().setPendingDialog(std::nullopt);
    navigation().select(SidebarItem::project(kitchen));
    published([&] { sidebar->deleteSelected(); });
    EXPECT_EQ(sidebar->rows().indexOf(projectKey(kitchen)), -1);
}

} // namespace
} // namespace vorlenk::test
