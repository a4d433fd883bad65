/*
 * Checks the sheet that lists the keyboard shortcuts: which commands it shows and in what order,
 * how a shortcut is spelled, and how it follows the stores behind it. The sections come from the
 * command table through static functions, while a sheet object adds the presented state and, when
 * it is given a scheme store, the section of Vim keys. The tests read the sheet's rows as variant
 * maps by key name, so those names are part of what is checked.
 */
#include "VorlenkUI/Shell/Menus/KeyboardShortcutsSheet.h"

#include "VorlenkUI/Model/KeyCommands.h"
#include "VorlenkUI/Navigation/Keys/KeyboardSchemeStore.h"
#include "VorlenkUI/Navigation/Keys/VimKeyMap.h"
#include "support/SignalCount.h"
#include "support/TempDir.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(KeyboardShortcutsSheet, SectionsFollowTheMenuBarAndListOnlyKeyedCommands) {
    QStringList titles;
    QStringList listed;
    for (const auto& section : KeyboardShortcutsSheet::sections()) {
        titles << KeyboardShortcutsSheet::sectionTitle(section.menu);
        // The application menu's commands have no section, so none of its rows may turn up under a
        // heading of their own.
        EXPECT_NE(section.menu, CommandMenuGroup::application);
        for (const KeyCommand& row : section.rows) {
            EXPECT_TRUE(row.key.has_value()) << toRaw(row.id).toStdString();
            listed << toRaw(row.id);
        }
    }
    // Collection has no keyed command and so no section.
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "View", "Task", "Tag", "Review", "Logbook", "Help"}));
    // Commands that must not be listed. The names are the raw command ids gathered above, not the
    // titles a user reads.
    for (const char* absent : {"quickEntry", "account", "newCollection", "exitAreaFocus", "showTrash"})
        EXPECT_FALSE(listed.contains(QString::fromLatin1(absent))) << absent;
    // Undo and Redo, with their keys, head the Edit section.
    EXPECT_EQ(listed.mid(listed.indexOf(QStringLiteral("undo")), 3),
              (QStringList{QStringLiteral("undo"), QStringLiteral("redo"), QStringLiteral("find")}));
    EXPECT_EQ(listed.first(), QStringLiteral("newTask"));
    EXPECT_EQ(listed.last(), QStringLiteral("keyboardShortcuts"));
}

TEST(KeyboardShortcutsSheet, BackAndForwardShowTheirSecondShortcut) {
    // A command with two shortcuts shows both, joined by "or", with the plain key first; the
    // others show a single one. The arrows are not Latin-1 characters, so the expected texts are
    // read as UTF-8.
    const std::vector<std::pair<CommandID, const char*>> cases{
        {CommandID::goBack, "[ or Ctrl+Super+\u2190"},
        {CommandID::goForward, "] or Ctrl+Super+\u2192"},
        {CommandID::nextView, "Ctrl+Alt+]"},
        {CommandID::edit, "Ctrl+Enter"},
        {CommandID::delete_, "Backspace"},
    };
    for (const auto& [id, text] : cases)
        EXPECT_EQ(KeyboardShortcutsSheet::shortcutText(KeyCommands::command(id)), QString::fromUtf8(text))
            << toRaw(id).toStdString();
}

TEST(KeyboardShortcutsSheet, FollowsThePresentationStoreAndDoneCloses) {
    PresentationStore presentation;
    KeyboardShortcutsSheet sheet(presentation);
    test::SignalCount changes(&sheet, &KeyboardShortcutsSheet::presentedChanged);
    EXPECT_FALSE(sheet.presented());
    presentation.setKeyboardShortcutsPresented(true);
    EXPECT_TRUE(sheet.presented());
    // Dismissing goes through the store: its flag is cleared too, so the store and the sheet
    // cannot disagree about whether the sheet is open.
    sheet.dismiss();
    EXPECT_FALSE(presentation.keyboardShortcutsPresented());
    // One signal for opening and one for closing.
    EXPECT_EQ(changes.count(), 2);
    const QVariantList sections = sheet.sectionList();
    ASSERT_FALSE(sections.isEmpty());
    const QVariantMap first = sections.first().toMap().value(QStringLiteral("rows")).toList().first().toMap();
    EXPECT_EQ(first.value(QStringLiteral("id")).toString(), QStringLiteral("shortcut-newTask"));
    EXPECT_EQ(first.value(QStringLiteral("shortcut")).toString(), QStringLiteral("Ctrl+N"));
}

// While the Vim keys are on, the sheet ends with them: every single key and sequence is listed with what it
// does; with the standard keys the section goes again.
TEST(KeyboardShortcutsSheet, ListsTheVimKeysWhileThatSchemeIsOn) {
    // The scheme store works on a file in this folder, so the test leaves the user's own settings
    // alone. Declared first, the folder is destroyed last, after the store that uses it.
    const test::TempDir folder;
    KeyboardSchemeStore scheme(UserDefaults::atPath(folder.file(QStringLiteral("defaults.ini"))));
    PresentationStore presentation;
    KeyboardShortcutsSheet sheet(presentation, &scheme);
    test::SignalCount changes(&sheet, &KeyboardShortcutsSheet::sectionsChanged);
    // Asks the sheet again on each call, since the last section changes with the scheme.
    const auto last = [&] { return sheet.sectionList().last().toMap(); };
    // The number of sections without the Vim keys, kept to show that exactly one is added and that
    // it goes away again.
    const qsizetype standard = sheet.sectionList().size();
    EXPECT_NE(last().value(QStringLiteral("title")).toString(), KeyboardShortcutsSheet::vimSectionTitle());

    scheme.setScheme(KeyboardScheme::vim);
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(sheet.sectionList().size(), standard + 1);
    EXPECT_EQ(last().value(QStringLiteral("title")).toString(), QStringLiteral("Vim Keys"));
    QStringList keys;
    for (const QVariant& row : last().value(QStringLiteral("rows")).toList()) {
        const QVariantMap map = row.toMap();
        EXPECT_FALSE(map.value(QStringLiteral("title")).toString().isEmpty());
        // One row can name several keys, so its text is cut at spaces and commas: "x, y" gives x
        // and y. Leftover words do no harm, because the list is only searched for keys.
        keys << map.value(QStringLiteral("shortcut"))
                    .toString()
                    .split(QRegularExpression(QStringLiteral("[ ,]+| or ")));
    }
    // The keys come from the key map itself, so a key added there without a row in the sheet fails
    // here.
    for (const QChar key : VimKeyMap::singleKeys().keys())
        EXPECT_TRUE(keys.contains(QString(key))) << QString(key).toStdString();
    for (const QString& sequence : VimKeyMap::sequences().keys()) {
        // The areas' keys are one row, from the first to the last.
        const bool area = sequence.size() == 2 && sequence[0] == u'g' && sequence[1].isDigit();
        // The digits run from 1 up to 9 and then 0, so g1 and g0 are the ends of the shared row
        // and must be named. One in between, such as g5, is not looked for.
        if (!area || sequence == QStringLiteral("g1") || sequence == QStringLiteral("g0")) {
            EXPECT_TRUE(keys.contains(sequence)) << sequence.toStdString();
        }
    }

    scheme.setScheme(KeyboardScheme::mac);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(sheet.sectionList().size(), standard);
}

} // namespace
} // namespace vorlenk
