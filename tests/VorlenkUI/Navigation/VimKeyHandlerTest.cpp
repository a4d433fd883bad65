/*
 * Drives VimKeyHandler with typed keys and checks who gets each one: tag shortcuts, filter keys,
 * the Vim sequencer or nobody. The handler's return value says whether the key was used up, while
 * the window records actions and tag calls and the navigation store holds the filters. Time comes
 * from a manual clock, and the tests call expirePending themselves, so a pending prefix ends
 * without waiting on a real timer.
 */
#include "VorlenkUI/Navigation/Keys/VimKeyHandler.h"

#include "KeyboardWindow.h"
#include "NavigationFixture.h"

namespace vorlenk {
namespace {

using Kind = VimAction::Kind;
using Mod = KeyPress::Modifier;

class VimKeyHandlerTest : public test::NavigationFixture {
protected:
    // Shared with the handler, and it moves on only when a test advances it, so the gap between
    // two keys is exact.
    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
    KeyboardSchemeStore scheme{defaults};
    test::KeyboardWindow window;
    // The same store fills three of the parameters. The scheme, window and clock it takes are
    // declared above it and so are built first.
    VimKeyHandler handler{scheme, nav(), nav(), nav(), window, clock};

    // Tests start with the Vim keys on; one that needs the standard scheme switches in its own
    // body.
    void SetUp() override { scheme.setScheme(KeyboardScheme::vim); }

    bool type(const QString& text, KeyPress::Modifiers modifiers = {}) {
        return handler.handleKeyDown(KeyPress::typed(text, modifiers));
    }
};

TEST_F(VimKeyHandlerTest, TheStandardSchemeKeepsTagAndFilterKeysOnly) {
    scheme.setScheme(KeyboardScheme::mac);
    window.tagKeys = QStringLiteral("q");
    // j is a Vim key and is refused here, while q is used up as a tag key and c as a filter key.
    EXPECT_FALSE(type("j"));
    EXPECT_TRUE(type("q"));
    EXPECT_TRUE(type("c"));
    EXPECT_EQ(nav().filters().viewFilter, ViewFilter::completed);
    EXPECT_TRUE(window.actions.empty());
}

TEST_F(VimKeyHandlerTest, DDeletesWhenTheWindowPassesUnlessAnotherKeyComes) {
    EXPECT_TRUE(type("d"));
    EXPECT_TRUE(handler.isExpiryArmed());
    EXPECT_TRUE(window.actions.empty());
    handler.expirePending();
    EXPECT_EQ(window.actions, std::vector{VimAction::plain(Kind::remove)});

    window.actions.clear();
    // The second d comes inside the window, so dd acts at once and disarms the expiry. The later
    // expirePending must add nothing, or one dd would delete twice.
    EXPECT_TRUE(type("d"));
    clock->advance(100);
    EXPECT_TRUE(type("d"));
    EXPECT_FALSE(handler.isExpiryArmed());
    handler.expirePending();
    EXPECT_EQ(window.actions, std::vector{VimAction::plain(Kind::remove)});

    window.actions.clear();
    type("d");
    EXPECT_TRUE(type("x")); // cancelled, used up
    handler.expirePending();
    EXPECT_TRUE(window.actions.empty());
}

TEST_F(VimKeyHandlerTest, ThePendingSecondKeyReachesNeitherTagsNorFilters) {
    window.tagKeys = QStringLiteral("t");
    // t is a tag key here, yet after g it completes gt. The empty calls show that the tag
    // shortcuts were not consulted.
    EXPECT_TRUE(type("g"));
    EXPECT_TRUE(type("t"));
    EXPECT_EQ(window.actions, std::vector{VimAction::goTo(GtdList::today)});
    EXPECT_TRUE(window.calls.empty());

    type("g");
    EXPECT_TRUE(type("c")); // "gc" is nothing: cancelled, the filter stays
    EXPECT_EQ(nav().filters().viewFilter, ViewFilter::all);
}

TEST_F(VimKeyHandlerTest, ShiftSkipsTagShortcutsButNotTheSequencer) {
    window.tagKeys = QStringLiteral("G");
    EXPECT_TRUE(type("G", Mod::shift));
    EXPECT_EQ(window.actions, std::vector{VimAction::plain(Kind::selectLast)});
    // The tag side is still told to reset, though the shifted key is not offered to it as a
    // shortcut.
    EXPECT_EQ(window.calls, std::vector<QString>{"tag reset"});
}

TEST_F(VimKeyHandlerTest, AMenuChordClearsThePrefix) {
    type("d");
    // The chord is left for the menu but still drops the pending d. If it did not, the expiry
    // would delete something after the menu command.
    EXPECT_FALSE(type("s", Mod::command));
    EXPECT_FALSE(handler.isExpiryArmed());
    EXPECT_FALSE(handler.sequencer().isPending());
    handler.expirePending();
    EXPECT_TRUE(window.actions.empty());
}

TEST_F(VimKeyHandlerTest, FilterKeys) {
    struct Case {
        AppView view;
        QString text;
        KeyPress::Modifiers modifiers;
        bool handled;
        ListFilters expected;
    };
    ListFilters flagged;
    flagged.flaggedOnly = true;
    ListFilters available;
    available.viewFilter = ViewFilter::available;
    // Rows run in order on one store and the filters are not reset between them, so expected is
    // the state built up so far. F on lists sets flaggedOnly and F on forecast clears it again,
    // which also shows that the views share one set of filters.
    const std::vector<Case> cases{
        {AppView::lists, "F", Mod::shift, true, flagged},
        {AppView::forecast, "F", Mod::shift, true, {}}, // flipped back
        {AppView::tags, "a", {}, true, available},
        {AppView::tags, "a", {}, true, available}, // already in force: still handled
        {AppView::review, "A", Mod::shift, true, {}},
        {AppView::lists, "f", {}, false, {}},
        {AppView::lists, "a", Mod::control, false, {}},
    };
    scheme.setScheme(KeyboardScheme::mac);
    for (const Case& c : cases) {
        nav().show(c.view);
        EXPECT_EQ(type(c.text, c.modifiers), c.handled) << c.text.toStdString();
        EXPECT_EQ(nav().filters(), c.expected) << c.text.toStdString();
    }
    // Logbook and Trash leave filter keys to the Vim keys, which have none of them.
    scheme.setScheme(KeyboardScheme::vim);
    nav().show(AppView::logbook);
    EXPECT_FALSE(type("c"));
    EXPECT_EQ(nav().filters().viewFilter, ViewFilter::all);
    nav().show(AppView::trash);
    ListFilters before = nav().filters();
    EXPECT_FALSE(type("F", Mod::shift));
    EXPECT_EQ(nav().filters(), before);
}

TEST_F(VimKeyHandlerTest, PressesItMustLeaveAlone) {
    // Leaves a prefix pending, so that each refused press below could disturb it if the handler
    // passed it on.
    type("g");
    window.typing = true;
    EXPECT_FALSE(type("g"));
    window.typing = false;
    EXPECT_FALSE(type(""));
    EXPECT_FALSE(type("gg"));
    window.attached = false;
    EXPECT_FALSE(type("j"));
    // None of these touched the pending prefix: it still expires.
    EXPECT_TRUE(handler.sequencer().isPending());
    handler.expirePending();
    EXPECT_TRUE(window.actions.empty());
    EXPECT_FALSE(handler.sequencer().isPending());
}

TEST_F(VimKeyHandlerTest, AnArrowAfterAPrefixIsUsedUp) {
    EXPECT_FALSE(handler.handleKeyDown(KeyPress::special(KeyPress::Key::downArrow)));
    type("g");
    // With nothing pending the arrow was refused above; after g it cancels the prefix and is used
    // up, so it does not also move a selection.
    EXPECT_TRUE(handler.handleKeyDown(KeyPress::special(KeyPress::Key::downArrow)));
    EXPECT_TRUE(window.actions.empty());
}

} // namespace
} // namespace vorlenk
