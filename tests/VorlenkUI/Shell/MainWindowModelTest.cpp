/*
 * Drives a window model through the fixture's stores and checks what a window would read from it:
 * rows, titles, switcher buttons, history, key handling and change signals. A change goes in
 * through the stores, a process-wide setting or the model's own commands, and is read back from
 * the model or the stores. Tests begin on the Inbox in the lists view, which several expectations
 * rely on. History and task completion settle later, so tests that need them wait first. Tests of
 * kept pages make a second model with its own queue and tick it by hand until it is empty.
 */
#include "VorlenkUI/Shell/Window/MainWindowModel.h"

#include "ShellFixture.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Navigation/Motion/RowMotionStore.h"
#include "support/SignalCount.h"

#include <set>

namespace vorlenk::test {
namespace {

class MainWindowModelTest : public ShellFixture {
public:
    // Declared before the model, which is built with it: members are destroyed in reverse order,
    // so the queue outlives the model.
    PageBuildQueue queue;
    std::unique_ptr<MainWindowModel> model;

    void SetUp() override {
        ShellFixture::SetUp();
        model = std::make_unique<MainWindowModel>(*stores, PageKeeping{}, queue);
    }

    std::optional<SidebarItem> selected() const { return stores->navigation().currentItem(); }
    // Collects each marked button instead of stopping at the first, so two marks at once would
    // fail a test, and no mark gives an empty list.
    std::vector<int> markedSwitcherViews() const {
        std::vector<int> marked;
        for (const QVariant& button : model->viewSwitcher().buttons())
            if (button.toMap().value(QStringLiteral("selected")).toBool())
                marked.push_back(button.toMap().value(QStringLiteral("view")).toInt());
        return marked;
    }
};

TEST_F(MainWindowModelTest, ThePageShowsTheRowsOfTheSelectedItem) {
    const struct {
        SidebarItem item;
        const char* pageTitle;
        QStringList rows;
    } cases[] = {
        {SidebarItem::list(GtdList::inbox), "Inbox", {"Call the bank", "Water plants"}},
        {SidebarItem::list(GtdList::today), "Today", {"Pay rent"}},
        {SidebarItem::project(garden), "Garden", {"Dig the beds"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageTitle);
        stores->navigation().select(c.item);
        EXPECT_EQ(model->pageTitle(), QString::fromUtf8(c.pageTitle));
        EXPECT_EQ(model->windowTitle(), QString::fromUtf8(c.pageTitle));
        EXPECT_EQ(model->pageRows(), c.rows);
    }
}

TEST_F(MainWindowModelTest, TheSwitcherMarksTheShownViewAndNoneForTrash) {
    EXPECT_EQ(model->viewSwitcher().buttons().size(), 6);
    EXPECT_EQ(model->viewSwitcher().buttons().at(2).toMap().value(QStringLiteral("identifier")).toString(),
              QStringLiteral("view-switcher-forecast"));
    EXPECT_EQ(model->viewSwitcher().buttons().at(2).toMap().value(QStringLiteral("icon")).toString(),
              Glyph::lucide(LucideIcon::calendarClock).name());
    // The lists view is shown before anything is selected, so its button is the one marked from
    // the start.
    EXPECT_EQ(markedSwitcherViews(), std::vector<int>{int(AppView::lists)});
    QStringList shortcuts;
    for (const QVariant& button : model->viewSwitcher().buttons())
        shortcuts << button.toMap().value(QStringLiteral("shortcut")).toString();
    EXPECT_EQ(shortcuts, (QStringList{"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4", "Ctrl+5", "Ctrl+6"}));
    // The buttons change with the view alone, not with what the view selects.
    SignalCount changes(&model->viewSwitcher(), &ViewSwitcherModel::buttonsChanged);
    // Today belongs to the lists view that is already shown, so the same button stays marked and
    // no signal is due.
    stores->navigation().select(SidebarItem::list(GtdList::today));
    EXPECT_EQ(changes.count(), 0);
    model->viewSwitcher().select(int(AppView::forecast));
    EXPECT_EQ(markedSwitcherViews(), std::vector<int>{int(AppView::forecast)});
    // The title is the page's own, not the view's name.
    EXPECT_EQ(model->windowTitle(), QStringLiteral("Next 14 Days"));
    stores->navigation().show(AppView::trash);
    // Trash is a view without a button among the six, so showing it has to clear the Forecast mark
    // and set no other.
    EXPECT_TRUE(markedSwitcherViews().empty());
    model->viewSwitcher().select(7);
    EXPECT_EQ(stores->navigation().shownView(), AppView::trash);
}

// The Forecast, Logbook and Trash draw their own rows over their page of the deck, so the add button's
// drag must not read the deck's lines under them; the window asks the model, view by view.
TEST_F(MainWindowModelTest, OnlyTheViewsWithRowsOfTheirOwnCoverTheDeck) {
    const std::set<AppView> covering{AppView::forecast, AppView::logbook, AppView::trash};
    // Going through allAppViews checks the views outside the set as well: they must answer false.
    // The property is read by name, and an unknown name would also read as false, so it is the
    // three covering views that prove the name is right.
    for (const AppView view : allAppViews) {
        stores->navigation().show(view);
        EXPECT_EQ(model->property("shownViewCoversDeck").toBool(), covering.contains(view))
            << toRaw(view).toStdString();
    }
}

TEST_F(MainWindowModelTest, OnlyARealSwitchFadesTheContent) {
    SignalCount fades(model.get(), &MainWindowModel::viewSwitched);
    // The lists view and the Inbox are both shown already, so neither call is a switch.
    model->viewSwitcher().select(int(AppView::lists));
    stores->navigation().select(SidebarItem::list(GtdList::inbox));
    EXPECT_EQ(fades.count(), 0);
    // One fade for going from Inbox to Today within the lists view and one for going on to the
    // Logbook, hence two.
    stores->navigation().select(SidebarItem::list(GtdList::today));
    model->viewSwitcher().select(int(AppView::logbook));
    EXPECT_EQ(fades.count(), 2);
    EXPECT_EQ(model->crossfadeMilliseconds(), 100);
}

TEST_F(MainWindowModelTest, FadesAreShorterButStillThereWhileMotionIsReduced) {
    SignalCount motion(model.get(), &MainWindowModel::motionChanged);
    // The last case repeats the first, to show that the longer times come back once motion is no
    // longer reduced.
    const struct {
        bool reduceMotion;
        int crossfade;
        int density;
    } cases[] = {{false, 100, 180}, {true, 80, 150}, {false, 100, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reduceMotion);
        DisplayAccessibility::setCurrent({.reduceMotion = c.reduceMotion});
        EXPECT_EQ(model->crossfadeMilliseconds(), c.crossfade);
        EXPECT_EQ(model->densityFadeMilliseconds(), c.density);
    }
    // Turning the setting on and off again accounts for two signals. The first case may add one,
    // depending on the setting the test started with, so the count has only a lower bound.
    EXPECT_GE(motion.count(), 2);
    // The setting is shared by the whole process, so it goes back to its defaults for the tests
    // that follow.
    DisplayAccessibility::setCurrent({});
}

TEST_F(MainWindowModelTest, OnlyARealDensityChangeFadesBothColumns) {
    SignalCount fades(model.get(), &MainWindowModel::densitySwitched);
    const RowDensity before = currentRowDensity();
    // Picked to differ from whatever density is current, so the test holds for any starting value.
    const RowDensity other = before == RowDensity::compact ? RowDensity::normal : RowDensity::compact;
    setCurrentRowDensity(before);
    EXPECT_EQ(fades.count(), 0);
    setCurrentRowDensity(other);
    EXPECT_EQ(fades.count(), 1);
    setCurrentRowDensity(other);
    EXPECT_EQ(fades.count(), 1);
    // This is the second real change, and it also puts the shared density back for later tests.
    setCurrentRowDensity(before);
    EXPECT_EQ(fades.count(), 2);
}

TEST_F(MainWindowModelTest, TheNoticesAreThoseOfTheWindowsCommands) {
    stores->actions().showStatus(QStringLiteral("Saved"));
    EXPECT_EQ(model->notices().statusText(), QStringLiteral("Saved"));
    stores->actions().setLastError(QStringLiteral("The disk is full."));
    EXPECT_TRUE(model->notices().errorShown());
}

TEST_F(MainWindowModelTest, BackAndForwardAreEnabledOnlyWithSomewhereToGo) {
    EXPECT_FALSE(model->canGoBack());
    EXPECT_FALSE(model->canGoForward());
    // With nowhere to go the titles are the bare words, naming no page.
    EXPECT_EQ(model->backTitle(), QStringLiteral("Back"));
    EXPECT_EQ(model->forwardTitle(), QStringLiteral("Forward"));
    stores->navigation().select(SidebarItem::list(GtdList::today));
    // The visit is recorded once the burst of changes is over.
    EXPECT_TRUE(waitUntil([&] { return model->canGoBack(); }));
    // The history is now Inbox, Today. Going back lands on its first entry, so Back turns off and
    // Forward on at once, without another wait.
    model->goBack();
    EXPECT_EQ(selected(), SidebarItem::list(GtdList::inbox));
    EXPECT_FALSE(model->canGoBack());
    EXPECT_TRUE(model->canGoForward());
    model->goForward();
    EXPECT_EQ(selected(), SidebarItem::list(GtdList::today));
}

TEST_F(MainWindowModelTest, VimKeysShowListsButNeverWhileTextIsTyped) {
    stores->keyboardScheme().setScheme(KeyboardScheme::vim);
    // Each key as the view hands it over: the toolkit's key code and the typed text.
    const auto type = [&](const QString& keys, bool typing) {
        // Stays true only if each key was used. The call stands before the && so that a refused
        // key does not keep the later ones from being sent. The upper-case letter doubles as the
        // key code, since Qt numbers the Latin letter keys that way: g is sent as Key_G.
        bool used = true;
        for (QChar key : keys)
            used = model->handleKey(key.toUpper().unicode(), Qt::NoModifier, QString(key), typing) && used;
        return used;
    };
    // The cases run in order and each starts on the page the one before left. The first gt counts
    // as typing and stays on Inbox, the second goes to Today; the typed gl then stays on Today.
    // The last case also has to leave the Logbook for the lists view.
    const struct {
        const char* keys;
        bool typing;
        bool used;
        AppView view;
        const char* page;
    } cases[] = {
        {"gt", true, false, AppView::lists, "Inbox"},   {"gt", false, true, AppView::lists, "Today"},
        {"gl", true, false, AppView::lists, "Today"},   {"gl", false, true, AppView::logbook, "Logbook"},
        {"ga", false, true, AppView::lists, "Anytime"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + (c.typing ? " typing" : ""));
        EXPECT_EQ(type(QString::fromLatin1(c.keys), c.typing), c.used);
        EXPECT_EQ(stores->navigation().shownView(), c.view);
        EXPECT_EQ(model->windowTitle(), QString::fromLatin1(c.page));
    }
    // Moves made by key are recorded in the history like any others.
    EXPECT_TRUE(waitUntil([&] { return model->canGoBack(); }));
}

TEST_F(MainWindowModelTest, TheVimCompleteKeyCompletesTheSelectedTask) {
    stores->keyboardScheme().setScheme(KeyboardScheme::vim);
    stores->navigation().showList(GtdList::today);
    stores->navigation().setSelectedTaskIds({rent});
    EXPECT_TRUE(model->handleKey(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), false));
    // The completion reaches the store later, so the test polls. The task is looked up before its
    // flag is read, because a missing task would leave nothing to read.
    EXPECT_TRUE(waitUntil([&] { return store.task(rent) && store.task(rent)->isCompleted; }));
}

// Letters typed on after the key that closed an editor were meant for its field: while the close plays
// they are no filter key (nor any other single-key command), and the close plays on; once it has played
// they are commands again.
TEST_F(MainWindowModelTest, LettersTypedWhileAnEditorClosesChangeNoFilter) {
    stores->navigation().showList(GtdList::today);
    RowMotionStore& motion = stores->navigation().motion();
    motion.beginEditorClose(rent, {});
    // Without a close under way the letters below would be ordinary commands, and the test would
    // prove nothing.
    ASSERT_EQ(motion.closingEditorId(), rent);
    // Each letter is reported as used although it changes nothing, so the window does not act on
    // it either.
    for (const QChar letter : QStringLiteral("ocar"))
        EXPECT_TRUE(model->handleKey(letter.toUpper().unicode(), Qt::NoModifier, QString(letter), false));
    EXPECT_EQ(stores->navigation().filters(), ListFilters::none());
    EXPECT_EQ(motion.closingEditorId(), rent);

    // Ends the close at once instead of waiting for its motion. The letter o, swallowed a moment
    // ago, then sets a filter.
    motion.settlePendingEditorClose();
    EXPECT_TRUE(model->handleKey(Qt::Key_O, Qt::NoModifier, QStringLiteral("o"), false));
    EXPECT_EQ(stores->navigation().filters().viewFilter, ViewFilter::otherPeople);
}

TEST_F(MainWindowModelTest, WithTheStandardSchemeBareLettersAreLeftToTheWindow) {
    // False tells the window that the key is still its own to handle. The scheme is not set here,
    // so the test relies on the fixture starting with the standard one. Under the Vim scheme the
    // same two letters would lead to Today.
    EXPECT_FALSE(model->handleKey(Qt::Key_G, Qt::NoModifier, QStringLiteral("g"), false));
    EXPECT_FALSE(model->handleKey(Qt::Key_T, Qt::NoModifier, QStringLiteral("t"), false));
    EXPECT_EQ(model->windowTitle(), QStringLiteral("Inbox"));
}

TEST_F(MainWindowModelTest, TheMainPagesAreBuiltAheadAndKeptWhileHidden) {
    // A separate queue keeps these jobs apart from those of the fixture's model. The page keeping
    // reads: keep pages, at most 12 list pages, build ahead.
    PageBuildQueue aheadQueue;
    MainWindowModel ahead(*stores, PageKeeping{true, 12, true}, aheadQueue);
    EXPECT_EQ(ahead.aheadPages().size(), 10u);
    EXPECT_EQ(ahead.aheadPages().front(), (ViewPage{AppView::lists, SidebarItem::list(GtdList::inbox)}));
    while (aheadQueue.pendingJobs() > 0)
        aheadQueue.tick();
    // Inbox, the five other views and Today, Anytime and Upcoming.
    EXPECT_EQ(ahead.deck().pageObjects().size(), 9);
    // Today was built ahead, so showing it reuses that page and the count stays at nine.
    stores->navigation().showList(GtdList::today);
    EXPECT_EQ(ahead.pageRows(), QStringList{"Pay rent"});
    EXPECT_EQ(ahead.deck().pageObjects().size(), 9);
}

// A kept page that was hidden while the workspace changed shows the change when it comes back, whichever
// way it comes back: a page shown as the sidebar's choice or the view's switch is told reads its rows
// then, and must already count as the page on screen.
TEST_F(MainWindowModelTest, AKeptPageShowsWhatChangedWhileItWasHidden) {
    PageBuildQueue aheadQueue;
    MainWindowModel ahead(*stores, PageKeeping{true, 12, true}, aheadQueue);
    while (aheadQueue.pendingJobs() > 0)
        aheadQueue.tick();
    const ViewPage anytime{AppView::lists, SidebarItem::list(GtdList::anytime)};
    ASSERT_NE(ahead.deck().page(anytime), nullptr);
    NavigationStore& navigation = stores->navigation();
    // Four ways back to Anytime: straight from the project, from another list, from another view
    // by naming the list, and from another view by switching the view alone. In the last, Anytime
    // is selected before leaving, so it is still the choice when the lists view returns.
    const struct {
        const char* title;
        std::function<void()> away;
        std::function<void()> back;
    } cases[] = {
        {"Sow the peas", [] {}, [&] { navigation.select(anytime.pin); }},
        {"Mend the fence", [&] { navigation.select(SidebarItem::list(GtdList::today)); },
         [&] { navigation.select(anytime.pin); }},
        {"Rake the leaves", [&] { navigation.show(AppView::logbook); },
         [&] { navigation.showList(GtdList::anytime); }},
        {"Prune the roses",
         [&] {
             navigation.select(anytime.pin);
             navigation.show(AppView::tags);
         },
         [&] { navigation.show(AppView::lists); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        navigation.show(AppView::lists);
        navigation.select(SidebarItem::project(garden));
        const QString title = QString::fromUtf8(c.title);
        // A fresh id in each round adds a new task instead of replacing the one from the round
        // before. Being both in the project and marked for Anytime, the task belongs on the Garden
        // page and on the hidden one.
        TaskItem added = task(QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8().constData());
        added.title = title;
        added.isAnytime = true;
        added.projectId = garden;
        published([&] { put(added); });
        // Garden is on screen and shows the change, so a failure further down can only come from
        // the page that was hidden.
        ASSERT_TRUE(ahead.pageRows().contains(title));
        c.away();
        c.back();
        ASSERT_EQ(ahead.deck().showing(), anytime);
        EXPECT_TRUE(ahead.pageRows().contains(title)) << ahead.pageRows().join(u',').toStdString();
    }
}

// The window's titles, view and history buttons are told when one of them changes, and not for every
// change of the workspace, which most often leaves them as they are.
TEST_F(MainWindowModelTest, TheWindowIsToldOfItsTitlesOnlyWhenTheyChange) {
    stores->navigation().select(SidebarItem::list(GtdList::today));
    // Counted from once the visit to Today is recorded, which tells of the Back button.
    ASSERT_TRUE(waitUntil([&] { return model->canGoBack(); }));
    SignalCount told(model.get(), &MainWindowModel::contentChanged);
    // The completed task is in Garden, not on Today, so no title, view or history button changes.
    published([&] { stores->actions().completeTask(dig, QStringLiteral("Complete")); });
    EXPECT_EQ(told.count(), 0);
    EXPECT_EQ(model->desktopTitle(), QStringLiteral("Today \u2014 Vorlenk"));
    stores->navigation().select(SidebarItem::project(garden));
    EXPECT_GE(told.count(), 1);
    EXPECT_EQ(model->desktopTitle(), QStringLiteral("Garden \u2014 Vorlenk"));
    const int before = told.count();
    // Back is used without waiting for the Garden visit to be recorded. It must still return to
    // Today, and not skip to Inbox, the entry before it.
    model->goBack();
    EXPECT_GT(told.count(), before);
    EXPECT_EQ(model->pageTitle(), QStringLiteral("Today"));
}

TEST_F(MainWindowModelTest, NewTasksAppearOnThePage) {
    // The %20 in the address is decoded, so the task is titled with a plain space. Nothing is
    // selected here: the page already on screen has to pick up the new row.
    published([&] { stores->handleURL(QUrl(QStringLiteral("vorlenk://add?title=Post%20letter")), {}, {}); });
    EXPECT_TRUE(model->pageRows().contains(QStringLiteral("Post letter")));
}

} // namespace
} // namespace vorlenk::test
