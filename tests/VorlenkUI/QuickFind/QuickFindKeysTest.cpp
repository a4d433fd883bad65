/*
 * Presses the Vim find key through the window's key commands and checks that the quick find store,
 * the commands and the key gate agree on whether the panel is up.
 */
#include "VorlenkUI/Navigation/Keys/KeyGate.h"
#include "VorlenkUI/Shell/Menus/WindowKeyCommands.h"
#include "VorlenkUI/Shell/ShellFixture.h"

namespace vorlenk::test {
namespace {

using QuickFindKeysTest = ShellFixture;

// The Vim find key opens the window's quick find and never closes it; while it is up the window's other
// keys stand still.
TEST_F(QuickFindKeysTest, TheFindKeyOpensQuickFindAndTheOtherKeysWait) {
    WindowKeyCommands keys(*stores);
    QuickFindStore& quickFind = stores->quickFind();
    const struct {
        const char* name;
        bool openBefore;
        bool presented;
    } cases[] = {
        {"closed", false, true},
        {"already open", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing also clears the text and the selection, so the query has to be set after it.
        quickFind.close();
        if (c.openBefore)
            quickFind.open();
        // This text is in place before the key is pressed, so finding it unchanged afterwards
        // shows that the key does not clear it.
        quickFind.setQuery(QStringLiteral("bank"));
        EXPECT_EQ(keys.quickFindPresented(), c.openBefore);
        EXPECT_EQ(keyHandlingBlocked(stores->navigation(), stores->navigation(), keys), c.openBefore);
        keys.performVimAction(VimAction::plain(VimAction::Kind::find));
        EXPECT_EQ(quickFind.isPresented(), c.presented);
        EXPECT_EQ(quickFind.query(), QStringLiteral("bank"));
        EXPECT_TRUE(keys.quickFindPresented());
        EXPECT_TRUE(keyHandlingBlocked(stores->navigation(), stores->navigation(), keys));
    }
    // The store is closed directly, because the find key leaves an open panel open.
    quickFind.close();
    EXPECT_FALSE(keys.quickFindPresented());
    EXPECT_FALSE(keyHandlingBlocked(stores->navigation(), stores->navigation(), keys));
}

} // namespace
} // namespace vorlenk::test
