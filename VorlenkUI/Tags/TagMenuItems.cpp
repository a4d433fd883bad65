/*
 * Builds a tag's context menu as plain entries and later carries out the chosen one, with the
 * command text as the only link between the two steps. entries() writes that text and run()
 * compares it with the same constants. A move carries its new parent inside the text, so nothing
 * about the menu has to be remembered between opening and choosing. The submenu is translated
 * entry by entry from TagMoveToParentMenu.
 */
#include "VorlenkUI/Tags/TagMenuItems.h"

#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Tags/TagMoveToParentMenu.h"
#include "VorlenkUI/Tags/TagsStore.h"

namespace vorlenk {

namespace {

// Each of these four also ends its entry's identifier, so changing one changes both: "newTag"
// gives "tag-menu-newTag".
const QString newTagCommand = QStringLiteral("newTag");
const QString renameCommand = QStringLiteral("renameTag");
const QString colourCommand = QStringLiteral("setTagColour");
const QString deleteCommand = QStringLiteral("deleteTag");
// Followed by the new parent's identifier; nothing after it means the top level.
const QString movePrefix = QStringLiteral("moveTag:");

SidebarMenuEntry button(const QString& command, const QString& title, bool destructive = false) {
    SidebarMenuEntry entry;
    entry.command = command;
    entry.title = title;
    entry.destructive = destructive;
    entry.identifier = QStringLiteral("tag-menu-") + command;
    return entry;
}

} // namespace

std::vector<SidebarMenuEntry> TagMenuItems::entries(const TagTree& tree, const ID<Tag>& tagId) {
    // This entry is given no command; the targets in its submenu carry them.
    SidebarMenuEntry move;
    move.title = TagMoveToParentMenu::title();
    move.identifier = TagMoveToParentMenu::accessibleIdentifier();
    for (const TagMoveToParentMenu::Entry& entry : TagMoveToParentMenu::entries(tree, tagId)) {
        if (entry.kind == TagMoveToParentMenu::Entry::Kind::separator) {
            move.submenu.push_back(SidebarMenuEntry::separator());
            continue;
        }
        // Stays empty for the top level, which makes that command the bare "moveTag:" and sends
        // the identifier below to its fixed text.
        const QString parent = entry.parentId ? entry.parentId->rawValue.toString() : QString();
        SidebarMenuEntry target;
        target.command = movePrefix + parent;
        target.title = entry.title;
        target.enabled = entry.enabled;
        target.identifier =
            entry.parentId ? QStringLiteral("tag-parent-") + parent : QStringLiteral("tags.topLevel");
        move.submenu.push_back(std::move(target));
    }
    return {button(newTagCommand, uiText("command.newTag", "New Tag")),
            SidebarMenuEntry::separator(),
            button(renameCommand, uiText("command.renameTag", "Rename")),
            button(colourCommand, uiText("command.setTagColour", "Set Colour")),
            std::move(move),
            SidebarMenuEntry::separator(),
            button(deleteCommand, uiText("command.deleteTag", "Delete Tag"), true)};
}

void TagMenuItems::run(const QString& command, const ID<Tag>& tagId, TagCommands& commands, TagsStore& tags) {
    if (command == newTagCommand) {
        commands.newChildTag(tagId);
    } else if (command == renameCommand) {
        // Only marks the row as being renamed; no name is written here.
        tags.navigationSelection().setRenamingItem(SidebarItem::tag(tagId));
    } else if (command == colourCommand) {
        tags.setColourPickerTagId(tagId);
    } else if (command == deleteCommand) {
        commands.confirmDeleteTag(tagId);
    } else if (command.startsWith(movePrefix)) {
        // "moveTag:abc" leaves "abc" as the parent, while "moveTag:" leaves an empty text and so
        // no parent.
        const QString parent = command.mid(movePrefix.size());
        std::optional<ID<Tag>> parentId;
        if (!parent.isEmpty())
            parentId = ID<Tag>(parent);
        // The command layer checks the move again: the tree may have changed since the menu opened.
        commands.setTagParent(tagId, parentId);
    }
}

} // namespace vorlenk
