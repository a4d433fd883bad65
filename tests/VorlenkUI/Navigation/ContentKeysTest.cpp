/*
 * Runs tables of key presses through ContentKeys and BareMenuKeys and checks two things for each:
 * whether the key was handled, and which commands reached the window. Each case first resets the
 * window and the navigation state it depends on, then arranges one condition, then presses the
 * key. A refused key must return false and also leave the list of calls empty. Renaming and the
 * shortcuts sheet don't go through the window, so they are read from the store instead.
 */
#include "VorlenkUI/Navigation/Keys/ContentKeys.h"

#include "KeyboardWindow.h"
#include "NavigationFixture.h"
#include "VorlenkUI/Navigation/Keys/BareMenuKeys.h"

namespace vorlenk {
namespace {

using Key = KeyPress::Key;
using Mod = KeyPress::Modifier;

class ContentKeysTest : public test::NavigationFixture {
protected:
    // Declared before the two handlers because they are built with it, and members are constructed
    // in order of declaration.
    test::KeyboardWindow window;
    ContentKeys keys{nav(), nav(), window};
    BareMenuKeys menuKeys{nav(), nav(), window};
};

TEST_F(ContentKeysTest, CompletionStep) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        KeyPress press;
        bool handled;
        std::vector<QString> calls;
    };
    // The right arrow steps up and the left one steps down, with no modifier held. The content
    // column may be focused or no column at all, but the sidebar must not be. Trash allows the
    // step and logbook refuses it.
    const std::vector<Case> cases{
        {"right", [] {}, KeyPress::special(Key::rightArrow), true, {"step up"}},
        {"left", [] {}, KeyPress::special(Key::leftArrow), true, {"step down"}},
        {"shift", [] {}, KeyPress::special(Key::rightArrow, Mod::shift), false, {}},
        {"command", [] {}, KeyPress::special(Key::leftArrow, Mod::command), false, {}},
        {"sidebar",
         [&] { nav().setFocusedColumn(KeyboardColumn::sidebar); },
         KeyPress::special(Key::rightArrow),
         false,
         {}},
        {"content",
         [&] { nav().setFocusedColumn(KeyboardColumn::content); },
         KeyPress::special(Key::rightArrow),
         true,
         {"step up"}},
        {"logbook", [&] { nav().show(AppView::logbook); }, KeyPress::special(Key::rightArrow), false, {}},
        {"trash", [&] { nav().show(AppView::trash); }, KeyPress::special(Key::rightArrow), true, {"step up"}},
        {"nothing targeted", [&] { window.targets = 0; }, KeyPress::special(Key::rightArrow), false, {}},
        {"editor open",
         [&] { nav().setExpandedTaskId(ID<TaskItem>("t")); },
         KeyPress::special(Key::rightArrow),
         false,
         {}},
        {"no keyboard", [&] { window.attached = false; }, KeyPress::special(Key::rightArrow), false, {}},
        {"up arrow", [] {}, KeyPress::special(Key::upArrow), false, {}},
    };
    for (const Case& c : cases) {
        // Assigns new field values to the same object, so the handlers keep seeing this window and
        // its calls start empty.
        window = {};
        nav().show(AppView::lists);
        nav().setFocusedColumn(std::nullopt);
        // The store lives through the whole table. Without this reset the editor opened by one
        // case would still be open in the "no keyboard" case, which would then be refused for the
        // wrong reason.
        nav().setExpandedTaskId(std::nullopt);
        c.arrange();
        EXPECT_EQ(keys.handleCompletionStep(c.press), c.handled) << c.name;
        EXPECT_EQ(window.calls, c.calls) << c.name;
    }
}

TEST_F(ContentKeysTest, TaskCreation) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        KeyPress press;
        bool handled;
        std::vector<QString> calls;
    };
    // Return places the new task below the selection and Space makes a sibling. The forecast view
    // refuses Return even with the keyboard attached and nothing else in the way.
    const std::vector<Case> cases{
        {"return", [] {}, KeyPress::special(Key::returnKey), true, {"new below"}},
        {"space", [] {}, KeyPress::special(Key::space), true, {"new sibling"}},
        {"shift space", [] {}, KeyPress::special(Key::space, Mod::shift), false, {}},
        {"sidebar",
         [&] { nav().setFocusedColumn(KeyboardColumn::sidebar); },
         KeyPress::special(Key::space),
         false,
         {}},
        {"forecast", [&] { nav().show(AppView::forecast); }, KeyPress::special(Key::returnKey), false, {}},
        {"quick find", [&] { window.quickFind = true; }, KeyPress::special(Key::space), false, {}},
        {"no keyboard", [&] { window.attached = false; }, KeyPress::special(Key::space), false, {}},
    };
    for (const Case& c : cases) {
        window = {};
        nav().show(AppView::lists);
        // No case here expands a task, so view and column are the navigation state to put back.
        nav().setFocusedColumn(std::nullopt);
        c.arrange();
        EXPECT_EQ(keys.handleTaskCreation(c.press), c.handled) << c.name;
        EXPECT_EQ(window.calls, c.calls) << c.name;
    }
}

TEST_F(ContentKeysTest, BareMenuKeys) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        KeyPress press;
        bool handled;
        std::vector<QString> calls;
    };
    // Delete needs a selected task, and the brackets need history in their direction. A held Shift
    // refuses Delete, Return and the back bracket even when the plain key would work.
    const std::vector<Case> cases{
        {"shift delete",
         [&] { nav().setSelectedTaskIds({ID<TaskItem>("t")}); },
         KeyPress::special(Key::deleteBackward, Mod::shift),
         false,
         {}},
        {"delete nothing selected", [] {}, KeyPress::special(Key::deleteBackward), false, {}},
        {"delete",
         [&] { nav().setSelectedTaskIds({ID<TaskItem>("t")}); },
         KeyPress::special(Key::deleteBackward),
         true,
         {"delete"}},
        {"return on lists", [] {}, KeyPress::special(Key::returnKey), false, {}},
        {"shift return",
         [&] {
             // The same view and selection let a plain Return start a rename at the end of this
             // test, so Shift is the one reason for the refusal.
             nav().show(AppView::tags);
             nav().selectTag(ID<Tag>("t"));
         },
         KeyPress::special(Key::returnKey, Mod::shift),
         false,
         {}},
        {"back at the start", [] {}, KeyPress::typed("["), false, {}},
        {"back", [&] { window.historyBack = true; }, KeyPress::typed("["), true, {"back"}},
        {"shift back", [&] { window.historyBack = true; }, KeyPress::typed("[", Mod::shift), false, {}},
        {"forward at the end", [] {}, KeyPress::typed("]"), false, {}},
        {"forward", [&] { window.historyForward = true; }, KeyPress::typed("]"), true, {"forward"}},
        {"other", [] {}, KeyPress::typed("x"), false, {}},
    };
    for (const Case& c : cases) {
        window = {};
        nav().show(AppView::lists);
        // "shift delete" leaves a task selected. If it stayed, the next case would no longer press
        // Delete with nothing selected.
        nav().setSelectedTaskIds({});
        c.arrange();
        EXPECT_EQ(menuKeys.handleKeyDown(c.press), c.handled) << c.name;
        EXPECT_EQ(window.calls, c.calls) << c.name;
    }

    nav().show(AppView::tags);
    nav().selectTag(ID<Tag>("t"));
    // Kept out of the table because its result is a renaming item in the store, not a window call.
    // The rename also stays open, and keyHandlingBlocked counts that as blocking.
    EXPECT_TRUE(menuKeys.handleKeyDown(KeyPress::special(Key::returnKey)));
    EXPECT_EQ(nav().renamingItem(), tag("t"));
}

TEST_F(ContentKeysTest, QuestionMarkOpensTheShortcutsSheet) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        KeyPress::Modifiers modifiers;
        bool opens;
    };
    // Shift must be let through here, unlike for the bare keys above, while Control still refuses.
    const std::vector<Case> cases{
        {"shift", [] {}, Mod::shift, true},
        {"control", [] {}, Mod::control, false},
        {"typing", [&] { window.typing = true; }, Mod::shift, false},
        {"no keyboard", [&] { window.attached = false; }, Mod::shift, false},
    };
    for (const Case& c : cases) {
        window = {};
        // The sheet's flag belongs to the store and not to the window. Left open by the first
        // case, it would make the later ones read true.
        nav().presentation().setKeyboardShortcutsPresented(false);
        c.arrange();
        EXPECT_EQ(menuKeys.handleKeyDown(KeyPress::typed("?", c.modifiers)), c.opens) << c.name;
        EXPECT_EQ(nav().presentation().keyboardShortcutsPresented(), c.opens) << c.name;
    }
}

} // namespace
} // namespace vorlenk
