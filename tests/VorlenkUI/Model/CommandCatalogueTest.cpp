/*
 * Pins the command table and the lookups built on it: raw names, menu groups, shortcuts and
 * titles. A CommandID is the common key, from which commandIDFromRaw and toRaw convert to and from
 * text, KeyCommands::command gives an entry and commandTitle gives its wording. The quick-entry
 * shortcut is passed in by the caller, so that one entry varies while the others come out the
 * same. The fixed counts make adding or removing a command a deliberate change here too.
 */
#include "VorlenkUI/Model/KeyCommands.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(CommandCatalogue, RawNamesReadBackAndUnknownNamesReadAsNone) {
    // ASSERT stops the test when the count is off; the EXPECT in the loop lets the remaining ids
    // be checked after a mismatch.
    ASSERT_EQ(allCommandIDs().size(), 68u);
    for (const CommandID id : allCommandIDs())
        EXPECT_EQ(commandIDFromRaw(toRaw(id)), id) << toRaw(id).toStdString();
    // The enumerator needs its underscore because delete is a C++ keyword, but the raw name has
    // none. That is why "delete_" is among the refused names below, as is "NewTask", which differs
    // from a raw name by case.
    EXPECT_EQ(toRaw(CommandID::delete_), QStringLiteral("delete"));
    EXPECT_EQ(toRaw(CommandID::repeatTask), QStringLiteral("repeatTask"));
    for (const char* raw : {"repeat", "", "NewTask", "moveToTrash", "delete_"})
        EXPECT_EQ(commandIDFromRaw(QString::fromLatin1(raw)), std::nullopt) << raw;
}

TEST(CommandCatalogue, EveryCommandHasOneImplementedEntry) {
    ASSERT_EQ(KeyCommands::table().size(), 68u);
    // Ids already met. With 68 rows and no id repeated, the table holds 68 different commands, so
    // a copied row whose id was left unchanged shows up here.
    QSet<CommandID> seen;
    for (const KeyCommand& row : KeyCommands::table()) {
        EXPECT_TRUE(row.isImplemented) << toRaw(row.id).toStdString();
        EXPECT_FALSE(seen.contains(row.id)) << toRaw(row.id).toStdString();
        seen.insert(row.id);
        EXPECT_FALSE(row.title().isEmpty());
    }
}

TEST(CommandCatalogue, GroupsHoldTheirRowsInTableOrder) {
    // The sizes add up to 68, the length of the whole table: 1+9+3+21+13+6+4+3+4+3+1. A new
    // command therefore needs its group's number raised as well as both totals above.
    const std::vector<std::pair<CommandMenuGroup, size_t>> sizes{
        {CommandMenuGroup::application, 1}, {CommandMenuGroup::file, 9},    {CommandMenuGroup::edit, 3},
        {CommandMenuGroup::view, 21},       {CommandMenuGroup::task, 13},   {CommandMenuGroup::tag, 6},
        {CommandMenuGroup::review, 4},      {CommandMenuGroup::logbook, 3}, {CommandMenuGroup::trash, 4},
        {CommandMenuGroup::collection, 3},  {CommandMenuGroup::help, 1}};
    for (const auto& [group, size] : sizes)
        EXPECT_EQ(KeyCommands::commandsIn(group).size(), size) << static_cast<int>(group);

    std::vector<CommandID> trash;
    for (const KeyCommand& row : KeyCommands::commandsIn(CommandMenuGroup::trash)) {
        trash.push_back(row.id);
        EXPECT_FALSE(row.key.has_value());
    }
    // Comparing vectors checks the order as well as the members, so reordering the trash rows in
    // the table fails here.
    EXPECT_EQ(trash, (std::vector<CommandID>{CommandID::showTrash, CommandID::restoreFromTrash,
                                             CommandID::deletePermanently, CommandID::emptyTrash}));
    const auto file = KeyCommands::commandsIn(CommandMenuGroup::file);
    EXPECT_EQ(file.back().id, CommandID::newCollection);
    EXPECT_FALSE(file.back().key.has_value());
}

// One lookup and its two texts. `sequence` and `shown` are kept apart because they differ for some
// keys: Meta is shown as Super, Return as Enter, and arrow keys as arrow characters.
struct ShortcutCase {
    CommandID id;
    QuickEntryShortcut quickEntry;
    const char* sequence; // portable text; empty: no shortcut
    const char* shown;
};

TEST(CommandCatalogue, ShortcutsAsKeySequencesAndAsShown) {
    const std::vector<ShortcutCase> cases{
        {CommandID::newTask, QuickEntryShortcut::standard(), "Ctrl+N", "Ctrl+N"},
        {CommandID::newHeader, QuickEntryShortcut::standard(), "Ctrl+Alt+Shift+N", "Ctrl+Alt+Shift+N"},
        {CommandID::newTag, QuickEntryShortcut::standard(), "Ctrl+Meta+N", "Ctrl+Super+N"},
        {CommandID::quickEntry, QuickEntryShortcut::standard(), "Meta+Space", "Super+Space"},
        {CommandID::quickEntry, QuickEntryShortcut::none(), "", ""},
        {CommandID::quickEntry,
         QuickEntryShortcut::key(KeySpec::of(u'k'), KeyModifier::command | KeyModifier::shift),
         "Ctrl+Shift+K", "Ctrl+Shift+K"},
        // The quick-entry shortcut touches only the Quick Entry command.
        {CommandID::find, QuickEntryShortcut::none(), "Ctrl+F", "Ctrl+F"},
        {CommandID::undo, QuickEntryShortcut::standard(), "Ctrl+Z", "Ctrl+Z"},
        {CommandID::redo, QuickEntryShortcut::standard(), "Ctrl+Shift+Z", "Ctrl+Shift+Z"},
        {CommandID::exitAreaFocus, QuickEntryShortcut::standard(), "", ""},
        {CommandID::edit, QuickEntryShortcut::standard(), "Ctrl+Return", "Ctrl+Enter"},
        {CommandID::goBack, QuickEntryShortcut::standard(), "[", "["},
        {CommandID::outdent, QuickEntryShortcut::standard(), "Ctrl+[", "Ctrl+["},
        {CommandID::previousView, QuickEntryShortcut::standard(), "Ctrl+Alt+[", "Ctrl+Alt+["},
        {CommandID::delete_, QuickEntryShortcut::standard(), "Backspace", "Backspace"},
        {CommandID::collapseAll, QuickEntryShortcut::standard(), "Ctrl+Alt+Left", "Ctrl+Alt+\u2190"},
        {CommandID::nextReviewProject, QuickEntryShortcut::standard(), "Ctrl+Alt+Down", "Ctrl+Alt+\u2193"},
        {CommandID::keyboardShortcuts, QuickEntryShortcut::standard(), "Ctrl+/", "Ctrl+/"},
    };
    for (const ShortcutCase& c : cases) {
        // The lookup yields an entry by value with the quick-entry choice already applied, so
        // nothing has to be reset between cases that pass different shortcuts.
        const KeyCommand entry = KeyCommands::command(c.id, c.quickEntry);
        SCOPED_TRACE(toRaw(c.id).toStdString() + " " + c.sequence);
        EXPECT_EQ(entry.keySequence(), QString::fromUtf8(c.sequence));
        EXPECT_EQ(entry.shortcutText(), QString::fromUtf8(c.shown));
        EXPECT_TRUE(entry.isImplemented);
    }
    // Clearing the shortcut must leave no modifiers behind, yet the command keeps its place in the
    // File group, so it can still be listed there without a key.
    const KeyCommand cleared = KeyCommands::command(CommandID::quickEntry, QuickEntryShortcut::none());
    EXPECT_EQ(cleared.menu, CommandMenuGroup::file);
    EXPECT_EQ(cleared.modifiers, KeyModifiers());
}

TEST(CommandCatalogue, TitlesUseTheirOwnKeys) {
    const std::vector<std::pair<CommandID, const char*>> cases{
        {CommandID::showLists, "Lists"},         {CommandID::exitAreaFocus, "Exit Area Focus"},
        {CommandID::repeatTask, "Repeat\u2026"}, {CommandID::delete_, "Move to Trash"},
        {CommandID::account, "Account\u2026"},   {CommandID::restoreFromLogbook, "Restore to Live Work"}};
    for (const auto& [id, title] : cases)
        EXPECT_EQ(commandTitle(id), QString::fromUtf8(title));
}

TEST(CommandCatalogue, OnlyBackAndForwardHaveASecondShortcut) {
    // The result is an optional, so ASSERT_TRUE must come before the dereference. For goBack this
    // is an addition to its main key, "[", which the shortcut cases above check.
    const auto back = KeyCommands::alternateShortcut(CommandID::goBack);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->keySequence(), QStringLiteral("Ctrl+Meta+Left"));
    const auto forward = KeyCommands::alternateShortcut(CommandID::goForward);
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->keySequence(), QStringLiteral("Ctrl+Meta+Right"));
    EXPECT_EQ(KeyCommands::alternateShortcut(CommandID::nextView), std::nullopt);
}

} // namespace
} // namespace vorlenk
