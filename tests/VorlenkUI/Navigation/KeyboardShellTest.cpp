/*
 * Sends key presses through a whole KeyboardShell and checks which handler takes them. The shell
 * offers a key to its handlers in turn, and the first that wants it ends the search; a pending Vim
 * prefix comes before the arrow keys. Commands show up in the fake window's calls. Menu keys such
 * as Delete are answered only by a shell built with the full key set.
 */
#include "VorlenkUI/Navigation/Keys/KeyboardShell.h"

#include "KeyboardWindow.h"
#include "NavigationFixture.h"

namespace vorlenk {
namespace {

using Key = KeyPress::Key;

class KeyboardShellTest : public test::NavigationFixture {
protected:
    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
    KeyboardSchemeStore scheme{defaults};
    test::KeyboardWindow window;
};

TEST_F(KeyboardShellTest, AKeyGoesToTheFirstHandlerThatWantsIt) {
    scheme.setScheme(KeyboardScheme::vim);
    KeyboardShell shell(scheme, nav(), nav(), nav(), window, clock);
    EXPECT_TRUE(shell.handleKeyDown(KeyPress::special(Key::rightArrow)));
    EXPECT_TRUE(shell.handleKeyDown(KeyPress::special(Key::space)));
    // Neither key means anything to Vim without a prefix, so they pass on to the completion and
    // creation handlers, even in the Vim scheme.
    EXPECT_EQ(window.calls, (std::vector<QString>{"step up", "new sibling"}));

    // A Vim prefix takes the arrow first: used up, no step.
    window.calls.clear();
    EXPECT_TRUE(shell.handleKeyDown(KeyPress::typed("g")));
    EXPECT_TRUE(shell.handleKeyDown(KeyPress::special(Key::rightArrow)));
    EXPECT_TRUE(window.calls.empty());

    // The main window has no bare menu keys.
    nav().setSelectedTaskIds({ID<TaskItem>("t")});
    EXPECT_FALSE(shell.handleKeyDown(KeyPress::special(Key::deleteBackward)));
}

TEST_F(KeyboardShellTest, TheFullKeySetAddsMenuKeysAndStaysSilentWithoutAKeyboard) {
    KeyboardShell shell(scheme, nav(), nav(), nav(), window, clock, KeyboardShell::KeySet::full);
    nav().setSelectedTaskIds({ID<TaskItem>("t")});
    EXPECT_TRUE(shell.handleKeyDown(KeyPress::special(Key::deleteBackward)));
    EXPECT_EQ(window.calls, std::vector<QString>{"delete"});

    // Delete worked a moment ago with this shell and selection, so the missing keyboard alone
    // explains why it is refused now.
    window.attached = false;
    for (const KeyPress& press : {KeyPress::typed("?", KeyPress::Modifier::shift), KeyPress::typed("a"),
                                  KeyPress::special(Key::rightArrow), KeyPress::special(Key::space),
                                  KeyPress::special(Key::deleteBackward)})
        EXPECT_FALSE(shell.handleKeyDown(press)) << press.text.toStdString();
    EXPECT_FALSE(nav().presentation().keyboardShortcutsPresented());
}

} // namespace
} // namespace vorlenk
