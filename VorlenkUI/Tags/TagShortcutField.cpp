/*
 * Holds the draft of one tag's shortcut key while its popover is open and writes it on commit. The
 * tags store's open picker decides which tag is edited: load() takes over its identifier and key,
 * and edit() touches only the draft. commit() compares the draft with the workspace, then either
 * sends a command or keeps a refusal for message() to show.
 */
#include "VorlenkUI/Tags/TagShortcutField.h"

#include "Platform/Text/TextBlanks.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

TagShortcutField::TagShortcutField(CommandContext& context, TagCommands& commands,
                                   TagShortcutStore& shortcuts, TagsStore& tags, QObject* parent)
    : QObject(parent), context_(context), commands_(commands), shortcuts_(shortcuts), tags_(tags) {
    // Closing the popover commits a pending edit; opening it for a tag loads that tag's key.
    connect(&tags_, &TagsStore::colourPickerTagIdChanged, this, [this] {
        // The order matters: tagId_ and draft_ still belong to the previous tag here, and load()
        // overwrites both.
        commit();
        load();
    });
    connect(&shortcuts_, &TagShortcutStore::leaderChanged, this, &TagShortcutField::changed);
    connect(&tags_, &TagsStore::workspaceChanged, this, &TagShortcutField::changed);
    load();
}

void TagShortcutField::load() {
    tagId_ = tags_.colourPickerTagId();
    const std::optional<Tag> tag = tagId_ ? tags_.store().tag(*tagId_) : std::nullopt;
    draft_ = tag ? tag->shortcutKey.value_or(QString()) : QString();
    refusal_.reset();
    emit changed();
}

QString TagShortcutField::message() const {
    // A refusal concerns the text just typed, so it comes before the reason the tag's stored key
    // is inactive.
    if (refusal_)
        return *refusal_;
    if (!tagId_)
        return {};
    return shortcuts_.inactiveReason(*tagId_).value_or(QString());
}

QString TagShortcutField::label() const {
    return uiText("tagShortcut.field", "Shortcut");
}

QString TagShortcutField::placeholder() const {
    return uiText("tagShortcut.placeholder", "None");
}

QString TagShortcutField::leaderHelp() const {
    return uiText("tagShortcut.leaderHelp", "Typed after the tag shortcut leader");
}

QString TagShortcutField::edit(const QString& text) {
    // The lower-cased text is also returned, so the caller can show what will be checked.
    draft_ = text.toLower();
    refusal_.reset();
    emit changed();
    return draft_;
}

void TagShortcutField::commit() {
    if (!tagId_)
        return;
    const QString typed = trimmedSpacesAndTabs(draft_).toString();
    // The workspace's key, not the one the popover opened with.
    const std::optional<Tag> tag = context_.store().tag(*tagId_);
    const QString current = tag ? tag->shortcutKey.value_or(QString()) : QString();
    // Closing the popover without an edit ends here and writes nothing; blanks around an unchanged
    // key make no difference either.
    if (typed == current)
        return;
    // Removing the key needs no clash check, so this comes before the refusal test.
    if (typed.isEmpty()) {
        commands_.setTagShortcut(*tagId_, std::nullopt);
        return;
    }
    if (std::optional<QString> refused = shortcuts_.refusalForKey(typed, *tagId_)) {
        // The draft is left alone, so the refused text stays beside its reason until the next
        // edit() or load().
        refusal_ = std::move(refused);
        emit changed();
        return;
    }
    commands_.setTagShortcut(*tagId_, typed);
}

} // namespace vorlenk

#include "moc_TagShortcutField.cpp"
