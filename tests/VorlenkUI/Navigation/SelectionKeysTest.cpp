#include "VorlenkUI/Navigation/Keys/SelectionKeys.h"

#include "KeyboardWindow.h"
#include "NavigationFixture.h"

namespace vorlenk {
namespace {

using Key = KeyPress::Key;
using Mod = KeyPress::Modifier;

class SelectionKeysTest : public test::NavigationFixture {
protected:
    test::KeyboardWindow window;
    // The one store fills two constructor parameters. window is declared first because members are
    // built in declaration order and keys takes it.
    SelectionKeys keys{nav(), nav(), window};
};

// The arrows, the page keys, Home and End move the selection in both schemes and in either column; Shift
// extends it; any other chord, an open editor or a text field leaves the key to others.
TEST_F(SelectionKeysTest, TheListKeysMoveOrExtendTheSelection) {
    // step gives both expectations: with a value, the press is used up and exactly that step is
    // recorded; with nullopt, handleKeyDown returns false and nothing is recorded. Home and End
    // set the second field, with 0 and 1 in the first.
    const struct {
        const char* name;
        std::function<void()> arrange;
        KeyPress press;
        std::optional<SelectionStep> step;
    } cases[] = {
        {"down", [] {}, KeyPress::special(Key::downArrow), SelectionStep{1, false, false}},
        {"up", [] {}, KeyPress::special(Key::upArrow), SelectionStep{-1, false, false}},
        {"shift down", [] {}, KeyPress::special(Key::downArrow, Mod::shift), SelectionStep{1, false, true}},
        {"shift up", [] {}, KeyPress::special(Key::upArrow, Mod::shift), SelectionStep{-1, false, true}},
        {"page down", [] {}, KeyPress::special(Key::pageDown), SelectionStep{12, false, false}},
        {"shift page up", [] {}, KeyPress::special(Key::pageUp, Mod::shift), SelectionStep{-12, false, true}},
        {"home", [] {}, KeyPress::special(Key::home), SelectionStep{0, true, false}},
        {"shift end", [] {}, KeyPress::special(Key::end, Mod::shift), SelectionStep{1, true, true}},
        {"the keypad's arrows", [] {}, KeyPress::special(Key::downArrow, Mod::numericPad),
         SelectionStep{1, false, false}},
        {"in the sidebar", [&] { nav().setFocusedColumn(KeyboardColumn::sidebar); },
         KeyPress::special(Key::downArrow), SelectionStep{1, false, false}},
        {"ctrl down is a chord", [] {}, KeyPress::special(Key::downArrow, Mod::command), std::nullopt},
        {"alt up is a chord", [] {}, KeyPress::special(Key::upArrow, Mod::option), std::nullopt},
        {"left", [] {}, KeyPress::special(Key::leftArrow), std::nullopt},
        {"typing", [&] { window.typing = true; }, KeyPress::special(Key::downArrow), std::nullopt},
        {"editor open", [&] { nav().setExpandedTaskId(ID<TaskItem>("t")); },
         KeyPress::special(Key::downArrow), std::nullopt},
        {"quick find", [&] { window.quickFind = true; }, KeyPress::special(Key::downArrow), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window = {};
        // The page rows get their distance from here: Page Down expects 12 and Page Up -12.
        window.pageRows = 12;
        // The store outlives each row, so its state is put back before arrange runs. Otherwise the
        // open editor of one row would make the quick find row pass for the wrong reason.
        nav().show(AppView::lists);
        nav().setFocusedColumn(std::nullopt);
        nav().setExpandedTaskId(std::nullopt);
        c.arrange();
        EXPECT_EQ(keys.handleKeyDown(c.press), c.step.has_value());
        EXPECT_EQ(window.steps, c.step ? std::vector<SelectionStep>{*c.step} : std::vector<SelectionStep>{});
    }
}

// Qt's key codes for the page keys, Home and End become keys of their own.
TEST_F(SelectionKeysTest, TheToolkitsPageKeysAreRead) {
    EXPECT_EQ(KeyPress::fromQt(Qt::Key_PageDown, Qt::NoModifier, {}).key, Key::pageDown);
    // Compares the whole press, so Shift has to come through as well as the key.
    EXPECT_EQ(KeyPress::fromQt(Qt::Key_PageUp, Qt::ShiftModifier, {}),
              KeyPress::special(Key::pageUp, Mod::shift));
    EXPECT_EQ(KeyPress::fromQt(Qt::Key_Home, Qt::NoModifier, {}).key, Key::home);
    EXPECT_EQ(KeyPress::fromQt(Qt::Key_End, Qt::NoModifier, {}).key, Key::end);
}

} // namespace
} // namespace vorlenk
