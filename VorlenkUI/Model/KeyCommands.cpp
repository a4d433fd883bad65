/*
 * Holds the command catalogue as one table built on first use and answers lookups by scanning it.
 * Lookups by command or menu return copies, so a caller can alter an entry without touching the
 * catalogue. The Quick Entry override is applied to such a copy, which means table and commandsIn
 * still give its catalogue shortcut; code that needs the one in force must go through command.
 * Second shortcuts are kept outside the table.
 */
#include "VorlenkUI/Model/KeyCommands.h"

namespace vorlenk {
namespace {

using K = KeySpec::Kind;
using G = CommandMenuGroup;
// Combinations are sets of roles, not physical keys: cmd is shown as Ctrl, optCmd as Ctrl+Alt and
// ctrlCmd as Ctrl+Super.
constexpr KeyModifiers none;
constexpr KeyModifiers cmd(KeyModifier::command);
constexpr KeyModifiers shiftCmd(KeyModifier::shift | KeyModifier::command);
constexpr KeyModifiers optCmd(KeyModifier::option | KeyModifier::command);
constexpr KeyModifiers ctrlCmd(KeyModifier::control | KeyModifier::command);

// Leaving out the key gives a command that is in its menu but has no shortcut. Each entry made
// here is marked as implemented.
KeyCommand entry(CommandID id, G menu, std::optional<KeySpec> key = std::nullopt,
                 KeyModifiers modifiers = none) {
    return KeyCommand{id, menu, std::move(key), modifiers, true};
}
// Takes the key's character without Shift, which belongs in the modifiers. Letters are given in
// lower case here, as in keySpecForKeyCode, so that equal keys compare equal; KeySpec raises them
// for its texts.
KeySpec ch(char c) {
    return KeySpec::of(QLatin1Char(c));
}
KeySpec named(K kind) {
    return KeySpec::named(kind);
}

} // namespace

const std::vector<KeyCommand>& KeyCommands::table() {
    using C = CommandID;
    // Row order matters, since commandsIn keeps it: newCollection stands after the tag rows and so
    // comes last in the file menu. A shortcut does not identify one row: delete_ and deleteTag
    // both have the plain delete key. Keep one row per command, as command stops at the first
    // match.
    static const std::vector<KeyCommand> rows{
        entry(C::newTask, G::file, ch('n'), cmd),
        entry(C::newProject, G::file, ch('n'), shiftCmd),
        entry(C::newArea, G::file, ch('n'), optCmd),
        entry(C::newHeader, G::file, ch('n'),
              KeyModifier::option | KeyModifier::shift | KeyModifier::command),
        entry(C::newTag, G::file, ch('n'), ctrlCmd),
        entry(C::quickEntry, G::file, named(K::space), KeyModifier::control),
        entry(C::syncNow, G::file, ch('r'), shiftCmd),
        entry(C::downloadAttachments, G::file),
        entry(C::account, G::application),
        entry(C::undo, G::edit, ch('z'), cmd),
        entry(C::redo, G::edit, ch('z'), shiftCmd),
        entry(C::find, G::edit, ch('f'), cmd),
        entry(C::showLists, G::view, ch('1'), cmd),
        entry(C::showTags, G::view, ch('2'), cmd),
        entry(C::showForecast, G::view, ch('3'), cmd),
        entry(C::showReview, G::view, ch('4'), cmd),
        entry(C::showCollections, G::view, ch('5'), cmd),
        entry(C::showLogbook, G::view, ch('6'), cmd),
        entry(C::goInbox, G::view, ch('1'), optCmd),
        entry(C::goToday, G::view, ch('2'), optCmd),
        entry(C::goUpcoming, G::view, ch('3'), optCmd),
        entry(C::goAnytime, G::view, ch('4'), optCmd),
        entry(C::goSomeday, G::view, ch('5'), optCmd),
        entry(C::goWaitingFor, G::view, ch('6'), optCmd),
        entry(C::goDelegated, G::view, ch('7'), optCmd),
        entry(C::previousView, G::view, ch('['), optCmd),
        entry(C::nextView, G::view, ch(']'), optCmd),
        entry(C::goBack, G::view, ch('[')),
        entry(C::goForward, G::view, ch(']')),
        entry(C::toggleProjectDetails, G::view, ch('i'), optCmd),
        entry(C::collapseAll, G::view, named(K::leftArrow), optCmd),
        entry(C::expandAll, G::view, named(K::rightArrow), optCmd),
        entry(C::exitAreaFocus, G::view),
        entry(C::complete, G::task, ch('k'), cmd),
        entry(C::flag, G::task, ch('f'), shiftCmd),
        entry(C::edit, G::task, named(K::return_), cmd),
        entry(C::when, G::task, ch('s'), cmd),
        entry(C::deadline, G::task, ch('d'), shiftCmd),
        entry(C::addTags, G::task, ch('t'), shiftCmd),
        entry(C::repeatTask, G::task, ch('r'), ctrlCmd),
        entry(C::indent, G::task, ch(']'), cmd),
        entry(C::outdent, G::task, ch('['), cmd),
        entry(C::addSubtask, G::task, ch(']'), shiftCmd),
        entry(C::convertToProject, G::task),
        entry(C::delete_, G::task, named(K::delete_)),
        entry(C::showSubtasks, G::task, ch('e'), optCmd),
        entry(C::goToTags, G::tag),
        entry(C::newChildTag, G::tag),
        entry(C::renameTag, G::tag, named(K::return_)),
        entry(C::moveTagToParent, G::tag),
        entry(C::setTagColour, G::tag),
        entry(C::deleteTag, G::tag, named(K::delete_)),
        entry(C::newCollection, G::file),
        entry(C::goToCollections, G::collection),
        entry(C::editCollection, G::collection),
        entry(C::deleteCollection, G::collection),
        entry(C::goToReview, G::review),
        entry(C::markReviewed, G::review, ch('r'), optCmd),
        entry(C::nextReviewProject, G::review, named(K::downArrow), optCmd),
        entry(C::previousReviewProject, G::review, named(K::upArrow), optCmd),
        entry(C::goToLogbook, G::logbook),
        entry(C::sweepCompleted, G::logbook, ch('y'), shiftCmd),
        entry(C::restoreFromLogbook, G::logbook, ch('z'), optCmd),
        entry(C::showTrash, G::trash),
        entry(C::restoreFromTrash, G::trash),
        entry(C::deletePermanently, G::trash),
        entry(C::emptyTrash, G::trash),
        entry(C::keyboardShortcuts, G::help, ch('/'), cmd),
    };
    return rows;
}

KeyCommand KeyCommands::command(CommandID id, const QuickEntryShortcut& quickEntry) {
    // Stands in for a command that has no row: a "?" key and isImplemented false, so its menu item
    // is shown disabled.
    KeyCommand found{id, CommandMenuGroup::task, KeySpec::of(u'?'), {}, false};
    for (const KeyCommand& row : table())
        if (row.id == id) {
            found = row;
            break;
        }
    // The setting affects Quick Entry alone; for other commands the argument is ignored.
    if (id != CommandID::quickEntry)
        return found;
    if (std::holds_alternative<QuickEntryShortcut::None>(quickEntry.value)) {
        // The modifiers are cleared with the key so that the entry equals one made without a
        // shortcut; equality compares both.
        found.key.reset();
        found.modifiers = {};
    } else if (const auto* key = std::get_if<QuickEntryShortcut::Key>(&quickEntry.value)) {
        // A stored "40:768" arrives here as the character "k" with command and shift, and is then
        // shown as "Ctrl+Shift+K". A value that is neither None nor Key leaves the catalogue's
        // shortcut, shown as "Super+Space".
        found.key = key->key;
        found.modifiers = key->modifiers;
    }
    return found;
}

std::vector<KeyCommand> KeyCommands::commandsIn(CommandMenuGroup group) {
    std::vector<KeyCommand> rows;
    // A menu without rows gives an empty list.
    for (const KeyCommand& row : table())
        if (row.menu == group)
            rows.push_back(row);
    return rows;
}

std::optional<KeyCommand> KeyCommands::alternateShortcut(CommandID id) {
    // Adds to the plain "[" and "]" of the table. Back has the key sequence "Ctrl+Meta+Left" and
    // is shown as "Ctrl+Super+←". As these entries are not rows, commandsIn does not list them.
    if (id == CommandID::goBack)
        return KeyCommand{id, CommandMenuGroup::view, named(K::leftArrow), ctrlCmd, true};
    if (id == CommandID::goForward)
        return KeyCommand{id, CommandMenuGroup::view, named(K::rightArrow), ctrlCmd, true};
    return std::nullopt;
}

} // namespace vorlenk
