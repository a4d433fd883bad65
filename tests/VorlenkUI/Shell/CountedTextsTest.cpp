/*
 * Calls the functions that build counted texts with 0, 1 and 2 and compares the whole string each
 * time, so a wrong verb or a missing number shows up as well as a wrong noun. A table holds one
 * row per text, and one loop runs them all. A second test covers the fallback for a key that has
 * no plural forms.
 */
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/RepeatEditor/RepeatPaneLabels.h"
#include "VorlenkUI/Sidebar/SidebarCountPill.h"
#include "VorlenkUI/TaskList/Agenda/CalendarEventRows.h"
#include "VorlenkUI/TaskList/Project/ProjectHeaderActions.h"
#include "VorlenkUI/Trash/TrashSidebarModel.h"

#include <functional>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// Every text that carries a count takes the plural form of that count: "1 task", never "1 tasks", and the
// plural for none and for many.
TEST(CountedTexts, EachCountTakesItsPluralForm) {
    const struct {
        const char* name;
        // One signature for all rows: a function that needs a further argument or returns more
        // than the text is wrapped in a lambda, the others are given by their address.
        std::function<QString(qint64)> text;
        const char* none;
        // The form for one can change more than the noun. "are still open" becomes "is still
        // open", and the review interval drops its number and reads "Review every day".
        const char* one;
        const char* two;
    } cases[] = {
        {"logged tasks shown", [](qint64 n) { return ProjectHeaderActions::loggedToggleTitle(n, false); },
         "Show 0 logged tasks", "Show 1 logged task", "Show 2 logged tasks"},
        {"logged tasks hidden", [](qint64 n) { return ProjectHeaderActions::loggedToggleTitle(n, true); },
         "Hide 0 logged tasks", "Hide 1 logged task", "Hide 2 logged tasks"},
        {"completing tasks", &ActionName::completeTasks, "Complete 0 Tasks", "Complete 1 Task",
         "Complete 2 Tasks"},
        {"flagging tasks", &ActionName::flagTasks, "Flag 0 Tasks", "Flag 1 Task", "Flag 2 Tasks"},
        {"more events", [](qint64 n) { return CalendarEventRows::moreText(n); }, "0 more events",
         "1 more event", "2 more events"},
        {"trash count", [](qint64 n) { return TrashSidebarModel::countText(n); }, "0 items", "1 item",
         "2 items"},
        {"stopping a repeat", &RepeatPaneLabels::deleteConfirmation,
         "Stop repeating and move 0 open occurrences to Trash?",
         "Stop repeating and move 1 open occurrence to Trash?",
         "Stop repeating and move 2 open occurrences to Trash?"},
        {"sidebar count spoken", [](qint64 n) { return SidebarCountPill::make(n, 0).accessibilityText; }, "",
         "1 task", "2 tasks"},
        {"open tasks of a project to complete",
         [](qint64 n) {
             // The default given here is the plural, so the row for 1 passes only if the key's own
             // singular is found. The default alone would give "1 tasks are still open."
             return ActionName::counted("dialog.completeProject.message", "%lld tasks are still open.", n);
         },
         "0 tasks are still open.", "1 task is still open.", "2 tasks are still open."},
        {"changes not sent",
         [](qint64 n) {
             return ActionName::counted("sync.flagged.title", "%lld changes could not be sent", n);
         },
         "0 changes could not be sent", "1 change could not be sent", "2 changes could not be sent"},
        {"changes not on the server",
         [](qint64 n) {
             // Noun and verb both depend on the count here: "1 change has" but "2 changes have".
             // Swapping the noun alone would not do.
             return ActionName::counted("account.flush.title", "%lld changes have not reached the server", n);
         },
         "0 changes have not reached the server", "1 change has not reached the server",
         "2 changes have not reached the server"},
        {"review interval",
         [](qint64 n) { return uiCounted("project.reviewEvery", "Review every %lld days", n); },
         "Review every 0 days", "Review every day", "Review every 2 days"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text(0), QString::fromUtf8(c.none));
        EXPECT_EQ(c.text(1), QString::fromUtf8(c.one));
        EXPECT_EQ(c.text(2), QString::fromUtf8(c.two));
    }
}

// A key the translation does not know keeps its English default, the count filled in.
TEST(CountedTexts, AKeyWithoutPluralFormsKeepsItsDefault) {
    // One is the telling count: for 0 or 2 the default would read the same as a proper plural.
    // Here the 1 replaces the placeholder and "widgets" stays as it was written.
    EXPECT_EQ(uiCounted("test.counted.unknown", "%lld widgets", 1), QStringLiteral("1 widgets"));
}

} // namespace
} // namespace vorlenk::test
