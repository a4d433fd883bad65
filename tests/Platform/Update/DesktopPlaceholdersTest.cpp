/*
 * Builds a row for each service or settings pane from its availability, its reason and the result
 * of trying it, then holds every row to the same expectations. The attempts run while the table is
 * being built, so the loop only checks their results.
 */
#include "Platform/Handoff/HandoffService.h"
#include "Platform/SearchIndex/SearchIndex.h"
#include "Platform/SystemSettings/SystemSettingsLinks.h"
#include "Platform/Update/SelfUpdater.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// What the Linux desktop does not offer says so, with a reason for the log, and acts on nothing.
TEST(DesktopPlaceholders, EachSaysItIsUnavailableAndDoesNothing) {
    const SelfUpdater updater;
    const HandoffService handoff;
    const SystemSettingsLinks links;
    const SearchIndex index;
    const struct {
        const char* name;
        bool available;
        QString reason;
        // Whether an attempt reported doing something. For self-update, checkForUpdates() runs
        // only when canCheckForUpdates() returns false, and a true from either sets this; nothing
        // is tried on the search index, so its row is a fixed false.
        bool acted;
    } cases[] = {
        {"self-update", updater.isAvailable(), updater.unavailableReason(),
         updater.canCheckForUpdates() || updater.checkForUpdates()},
        {"handoff", handoff.isAvailable(), handoff.unavailableReason(),
         handoff.advertise(UserActivity{QStringLiteral("app.vorlenk.activity.open")})},
        {"notification settings", links.isAvailable(), links.unavailableReason(),
         links.open(SystemSettingsLinks::Pane::notifications)},
        {"reminders privacy", links.isAvailable(), links.unavailableReason(),
         links.open(SystemSettingsLinks::Pane::remindersPrivacy)},
        {"calendars privacy", links.isAvailable(), links.unavailableReason(),
         links.open(SystemSettingsLinks::Pane::calendarsPrivacy)},
        {"search index", index.isAvailable(), index.unavailableReason(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.available);
        // Trimmed first, so a reason made only of spaces fails as well.
        EXPECT_FALSE(c.reason.trimmed().isEmpty());
        EXPECT_FALSE(c.acted);
    }
}

} // namespace
} // namespace vorlenk
