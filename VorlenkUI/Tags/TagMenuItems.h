#pragma once

#include "VorlenkCore/Records/Tags/TagTree.h"
#include "VorlenkUI/Sidebar/SidebarMenuEntry.h"

#include <vector>

namespace vorlenk {

class TagCommands;
class TagsStore;

// The context menu of a tag's row in the outline: New Tag (a child of this tag, opened for renaming),
// Rename, Set Colour, the Move to Parent submenu, Delete Tag. Every tag gets the same items; only "Top
// Level" in the submenu is disabled for a tag without a parent. Built afresh each time it opens; each
// command goes to the command layer, the navigation or the tags store, and Delete Tag only asks the
// window to confirm.
struct TagMenuItems {
    static std::vector<SidebarMenuEntry> entries(const TagTree& tree, const ID<Tag>& tagId);
    // Runs a command of the menu for that tag; unknown commands do nothing.
    static void run(const QString& command, const ID<Tag>& tagId, TagCommands& commands, TagsStore& tags);
};

} // namespace vorlenk
