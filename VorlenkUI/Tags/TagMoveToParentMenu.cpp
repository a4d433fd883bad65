/*
 * Lists the places a tag can move to as plain entries, leaving the choice of allowed parents to
 * the tree's reparentTargets().
 */
#include "VorlenkUI/Tags/TagMoveToParentMenu.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString TagMoveToParentMenu::title() {
    return uiText("command.moveTagToParent", "Move to Parent");
}

std::vector<TagMoveToParentMenu::Entry> TagMoveToParentMenu::entries(const TagTree& tree,
                                                                     const ID<Tag>& tagId) {
    const std::optional<Tag> tag = tree.tag(tagId);
    // A tag the tree does not know also gets this entry, disabled.
    std::vector<Entry> entries{Entry{Entry::Kind::topLevel, uiText("tags.topLevel", "Top Level"),
                                     tag && tag->parentId, std::nullopt}};
    const std::vector<TagRow> targets = tree.reparentTargets(tagId);
    // Returning here keeps a separator from ending the menu with nothing below it.
    if (targets.empty())
        return entries;
    entries.push_back(Entry{Entry::Kind::separator, {}, false, std::nullopt});
    // A target at depth 2 gets six spaces before its name, one at depth 0 none.
    for (const TagRow& row : targets)
        entries.push_back(
            Entry{Entry::Kind::target, QString(3 * row.depth, u' ') + row.tag.name, true, row.tag.id});
    return entries;
}

} // namespace vorlenk
