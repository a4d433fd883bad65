/*
 * Turns tag actions on tasks and in the sidebar into mutations, each sent through perform with the
 * name of the action. The store is read first, so requests that would change nothing mostly end
 * before a mutation is made. Bulk changes are worked out as complete tag lists and then written by
 * retagTasks in one undo group. Creating, moving and deleting a tag also update navigation, so
 * that selection, expanded rows and inline renaming follow the result.
 */
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Model/UiText.h"

#include <QUuid>
#include <algorithm>

namespace vorlenk {

namespace {

bool carries(const TaskItem& task, const ID<Tag>& tagId) {
    return std::find(task.tagIds.begin(), task.tagIds.end(), tagId) != task.tagIds.end();
}

} // namespace

// Writes each task's complete new tag list inside one undo group. The result is true only if every
// write was applied; a write that is not applied does not stop the ones after it.
bool WorkspaceActions::retagTasks(const std::vector<std::pair<ID<TaskItem>, std::vector<ID<Tag>>>>& changes,
                                  const QString& name) {
    // In the loop perform stands left of &&, so it runs for every change even once written is
    // false. With the operands swapped, the first failure would skip all later tasks.
    bool written = true;
    inUndoGroup(name, [&] {
        // One task per setTags: the mutation gives all of its tasks the same list.
        for (const auto& [taskId, tagIds] : changes)
            written =
                perform(Mutation::SetTags{{taskId}, tagIds}, name) == PerformOutcome::applied && written;
    });
    return written;
}

// Tasks that are gone or already carry the tag are left out. The new list starts from the task's
// current tags because SetTags takes the whole list, not an addition.
bool WorkspaceActions::addTag(const ID<Tag>& tagId, const std::vector<ID<TaskItem>>& taskIds) {
    std::vector<std::pair<ID<TaskItem>, std::vector<ID<Tag>>>> changes;
    for (const ID<TaskItem>& id : taskIds) {
        std::optional<TaskItem> task = store_.task(id);
        if (!task || carries(*task, tagId))
            continue;
        task->tagIds.push_back(tagId);
        changes.emplace_back(id, task->tagIds);
    }
    // Nothing to change counts as success, and no empty undo group is opened.
    if (changes.empty())
        return true;
    return retagTasks(changes, uiText("action.addTag", "Add Tag"));
}

bool WorkspaceActions::removeTag(const ID<Tag>& tagId, const std::vector<ID<TaskItem>>& taskIds) {
    std::vector<std::pair<ID<TaskItem>, std::vector<ID<Tag>>>> changes;
    for (const ID<TaskItem>& id : taskIds) {
        std::optional<TaskItem> task = store_.task(id);
        if (!task || !carries(*task, tagId))
            continue;
        // Erases every occurrence of the tag, so the task no longer carries it even if the list
        // held it twice.
        std::erase(task->tagIds, tagId);
        changes.emplace_back(id, task->tagIds);
    }
    if (changes.empty())
        return true;
    return retagTasks(changes, uiText("action.removeTag", "Remove Tag"));
}

// Gives the tag with the typed name, creating it if needed, and puts it on the given tasks. None
// comes back for a blank name or when the creation is not applied.
std::optional<ID<Tag>> WorkspaceActions::createTag(const QString& typedName,
                                                   const std::vector<ID<TaskItem>>& taskIds) {
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    // The lookup uses the trimmed name and comes before any creation, so typing the name of a
    // known tag reuses that tag instead of making a second one.
    if (const std::optional<Tag> existing = store_.tagNamed(name)) {
        addTag(existing->id, taskIds);
        return existing->id;
    }
    Tag tag;
    // The id is made here rather than taken from the write, so the SetTags mutations below and the
    // caller can refer to the tag.
    tag.id = ID<Tag>(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
    tag.name = name;
    tag.createdAt = tag.updatedAt = now();
    const QString actionName = uiText("action.createTag", "Create Tag");
    bool created = false;
    // Creation and tagging share one undo group. The tag must come first, since the task lists
    // refer to its id; if it is not applied, no task is touched.
    inUndoGroup(actionName, [&] {
        created = perform(Mutation::CreateTag{tag}, actionName) == PerformOutcome::applied;
        if (!created)
            return;
        for (const ID<TaskItem>& id : taskIds) {
            std::optional<TaskItem> task = store_.task(id);
            if (!task)
                continue;
            task->tagIds.push_back(tag.id);
            perform(Mutation::SetTags{{id}, task->tagIds}, actionName);
        }
    });
    if (!created)
        return std::nullopt;
    return tag.id;
}

// Finds the first free placeholder name. The bare name counts as number one, so numbering starts
// at 2: with "New Tag" and "New Tag 2" taken the result is "New Tag 3", and a gap in the numbers
// is filled first.
QString WorkspaceActions::untitledTagName() const {
    const QString base = uiText("tag.untitled", "New Tag");
    if (!store_.tagNamed(base))
        return base;
    for (qint64 number = 2;; ++number) {
        const QString numbered = base + u' ' + QString::number(number);
        if (!store_.tagNamed(numbered))
            return numbered;
    }
}

// Creates a tag and selects it in the sidebar. A name already in use selects the existing tag
// instead, whose parent stays as it is; an empty name gets a free placeholder.
std::optional<ID<Tag>> WorkspaceActions::newTag(const QString& name, const std::optional<ID<Tag>>& parentId) {
    if (!name.isEmpty()) {
        if (const std::optional<Tag> existing = store_.tagNamed(name)) {
            navigation_.select(SidebarItem::tag(existing->id));
            return existing->id;
        }
    }
    Tag tag;
    tag.id = ID<Tag>(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
    tag.name = name.isEmpty() ? untitledTagName() : name;
    tag.parentId = parentId;
    tag.createdAt = tag.updatedAt = now();
    if (perform(Mutation::CreateTag{tag}, uiText("command.newTag", "New Tag")) == PerformOutcome::failed)
        return std::nullopt;
    // Expands the parent before selecting, so the new child does not sit selected under a
    // collapsed row.
    if (parentId)
        navigation_.expandTag(*parentId);
    navigation_.select(SidebarItem::tag(tag.id));
    return tag.id;
}

// Creates a sibling of the selected tag by taking over that tag's parent. With no tag selected, or
// a selected one at the top level, the new tag goes to the top level. Its row then opens for
// renaming, as the name is only a placeholder.
void WorkspaceActions::newTag() {
    std::optional<ID<Tag>> parent;
    if (const std::optional<ID<Tag>> selected = navigation_.selectedTagId())
        if (const std::optional<Tag> tag = store_.tag(*selected))
            parent = tag->parentId;
    if (const std::optional<ID<Tag>> created = newTag(QString(), parent))
        navigation_.setRenamingItem(SidebarItem::tag(*created));
}

void WorkspaceActions::newChildTag(const ID<Tag>& parentId) {
    if (const std::optional<ID<Tag>> created = newTag(QString(), parentId))
        navigation_.setRenamingItem(SidebarItem::tag(*created));
}

void WorkspaceActions::renameTag(const ID<Tag>& tagId, const QString& name) {
    // Ends inline renaming before any check, so the early return for a missing tag, a blank name
    // or an unchanged name also closes the editor.
    navigation_.setRenamingItem(std::nullopt);
    const QString trimmed = name.trimmed();
    const std::optional<Tag> tag = store_.tag(tagId);
    if (!tag || trimmed.isEmpty() || trimmed == tag->name)
        return;
    perform(Mutation::RenameTag{tagId, trimmed}, uiText("command.renameTag", "Rename"));
}

void WorkspaceActions::setTagColor(const ID<Tag>& tagId, const TagColorChoice& color) {
    perform(Mutation::SetTagColor{tagId, color}, uiText("command.setTagColour", "Set Colour"));
}

// An empty parentId moves the tag to the top level. The tag tree decides whether a move is
// allowed, and a move to the current parent writes nothing.
void WorkspaceActions::setTagParent(const ID<Tag>& tagId, const std::optional<ID<Tag>>& parentId) {
    const std::optional<Tag> tag = store_.tag(tagId);
    const std::optional<ID<Tag>> current = tag ? tag->parentId : std::nullopt;
    if (current == parentId || !store_.tagTree().canReparent(tagId, parentId))
        return;
    if (perform(Mutation::SetTagParent{tagId, parentId},
                uiText("command.moveTagToParent", "Move to Parent")) == PerformOutcome::applied &&
        parentId)
        navigation_.expandTag(*parentId);
}

void WorkspaceActions::confirmDeleteTag(const ID<Tag>& tagId) {
    navigation_.presentation().setPendingDialog(PendingDialog{PendingDialog::DeleteTag{tagId}});
}

// Carries out the deletion that confirmDeleteTag only asks about. Navigation forgets the tag only
// after the write is applied, so a failed deletion leaves the selection alone.
void WorkspaceActions::deleteTag(const ID<Tag>& tagId) {
    navigation_.presentation().setPendingDialog(std::nullopt);
    addWarningFeedback();
    if (perform(Mutation::DeleteTag{tagId}, uiText("command.deleteTag", "Delete Tag")) ==
        PerformOutcome::applied)
        navigation_.forgetTag(tagId);
}

WorkspaceActions::TagUsage WorkspaceActions::tagUsage(const WorkspaceStore& store, const ID<Tag>& tagId) {
    TagUsage usage;
    for (const TaskItem& task : store.snapshot().tasks)
        if (carries(task, tagId))
            ++usage.tasks;
    usage.children = qint64(store.tagTree().children(tagId).size());
    return usage;
}

void WorkspaceActions::setTagShortcut(const ID<Tag>& tagId, const std::optional<QString>& key) {
    const std::optional<Tag> tag = store_.tag(tagId);
    const std::optional<QString> current = tag ? tag->shortcutKey : std::nullopt;
    if (current == key)
        return;
    perform(Mutation::SetTagShortcut{tagId, key}, uiText("action.setTagShortcut", "Set Tag Shortcut"));
}

// Removes the tag only if every eligible target task has it; otherwise adds it to those lacking
// it. With two of three tasks tagged, the first call tags the third and the next call clears all
// three. Headers are ignored.
void WorkspaceActions::toggleTag(const ID<Tag>& tagId) {
    const std::optional<Tag> tag = store_.tag(tagId);
    if (!tag)
        return;
    std::vector<ID<TaskItem>> eligible;
    std::vector<ID<TaskItem>> lacking;
    for (const TaskItem& task : targetTasks()) {
        if (task.type == TaskType::header)
            continue;
        eligible.push_back(task.id);
        if (!carries(task, tagId))
            lacking.push_back(task.id);
    }
    if (eligible.empty())
        return;
    const bool removing = lacking.empty();
    // Must be read before the write, as it marks the undo state that showStatus compares the
    // change against.
    const quint64 before = newestUndoStep();
    const bool written = removing ? removeTag(tagId, eligible) : addTag(tagId, lacking);
    // The notice reports a change only once it is in the workspace, and goes when it is undone.
    if (written)
        showStatus(tagToggleToastText(removing, qint64(eligible.size()), tag->name), before);
}

// Opens the picker as soon as one target is not a header; with headers alone, or no targets,
// nothing opens.
void WorkspaceActions::showTagPicker() {
    for (const TaskItem& task : editorTargetTasks()) {
        if (task.type != TaskType::header) {
            openPopover(EditorPopover::Kind::tags);
            return;
        }
    }
}

QString WorkspaceActions::tagToggleToastText(bool removed, qint64 count, const QString& tagName) {
    if (count == 1)
        return (removed ? uiText("toast.tagRemovedOne", "Removed %@ from 1 task")
                        : uiText("toast.tagAddedOne", "Added %@ to 1 task"))
            .replace(QStringLiteral("%@"), tagName);
    // The numbered placeholders let a translation change their order. With the fallback text, 3
    // and "Home" give "Added Home to 3 tasks".
    const QString format = removed ? uiText("toast.tagRemoved", "Removed %1$@ from %2$lld tasks")
                                   : uiText("toast.tagAdded", "Added %1$@ to %2$lld tasks");
    // The count first, so a tag name that looks like a placeholder is shown as typed.
    return QString(format)
        .replace(QStringLiteral("%2$lld"), QString::number(count))
        .replace(QStringLiteral("%1$@"), tagName);
}

} // namespace vorlenk
