/*
 * Makes, edits and deletes tags and puts them on tasks, as mutations performed through
 * CommandContext. Tagging follows one path: the tasks that would really change are picked (by
 * tasksToTag, or by toggleTag's own loop), tagChanges groups them into SetTags mutations, and
 * these are performed together. The picking has to come first, since tagChanges does not check
 * whether a task already carries the tag. New tags are looked up by name in the store before they
 * are made, and navigation follows the outcome of the write.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"

#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QHash>
#include <QStringList>
#include <QUuid>
#include <algorithm>
#include <unordered_map>

namespace vorlenk {

namespace {

// Looks at the task's own list only; carrying a parent or child of the tag does not count.
bool carries(const TaskItem& task, const ID<Tag>& tagId) {
    return std::find(task.tagIds.begin(), task.tagIds.end(), tagId) != task.tagIds.end();
}

// Hashes the ids in order, which fits the equality of vectors: the same tags in another order are
// another key.
struct TagListHash {
    std::size_t operator()(const std::vector<ID<Tag>>& tags) const {
        return qHashRange(tags.begin(), tags.end());
    }
};

} // namespace

// When adding, no task may carry the tag yet, or its list would end with the tag twice. Adding T
// to tasks 1 [A], 2 [] and 3 [A] gives two mutations: [A, T] for tasks 1 and 3, and [T] for task
// 2.
std::vector<Mutation> TagCommands::tagChanges(const ID<Tag>& tagId, bool adding,
                                              const std::vector<const TaskItem*>& tasks) {
    // A setTags gives all of its tasks the same list: one for each list the tasks end with, in the order
    // the tasks come. Tasks that carry the same tags end with the same ones, so each list carried is
    // worked out once, however many tasks carry it.
    std::vector<Mutation::SetTags> lists;
    // Both maps give an index into lists, not a pointer, because lists may reallocate as it grows.
    // This one is keyed by the list a task ends with, the next by the list it starts with.
    std::unordered_map<std::vector<ID<Tag>>, std::size_t, TagListHash> listEnded;
    std::unordered_map<std::vector<ID<Tag>>, std::size_t, TagListHash> listCarried;
    for (const TaskItem* task : tasks) {
        auto carried = listCarried.find(task->tagIds);
        if (carried == listCarried.end()) {
            std::vector<ID<Tag>> tags = task->tagIds;
            if (adding)
                tags.push_back(tagId);
            else
                std::erase(tags, tagId);
            // Different starting lists can end alike: taking T from [A, T] and from [T, A] leaves
            // [A] both times, and both share one mutation. The size passed is the index a new list
            // is about to get. The map copies the key, so tags can still be moved below.
            const auto [ended, isNew] = listEnded.try_emplace(tags, lists.size());
            if (isNew)
                lists.push_back(Mutation::SetTags{{}, std::move(tags)});
            carried = listCarried.emplace(task->tagIds, ended->second).first;
        }
        lists[carried->second].ids.push_back(task->id);
    }
    std::vector<Mutation> mutations;
    mutations.reserve(lists.size());
    for (Mutation::SetTags& list : lists)
        mutations.emplace_back(std::move(list));
    return mutations;
}

void TagCommands::retagTasks(const std::vector<Mutation>& changes, const QString& name,
                             const std::function<void(bool)>& then) {
    // Nothing to change is a change that succeeded, and leaves no empty step to undo.
    if (changes.empty()) {
        if (then)
            then(true);
        return;
    }
    // The callback holds its own copy of then, because a large write may finish after this call
    // has returned. No change set means the write failed, and then hears false.
    context_.performAllThen(changes, name, [then](const std::optional<ChangeSet>& written) {
        if (then)
            then(written.has_value());
    });
}

// Comparing with adding serves both directions: adding keeps tasks without the tag, removing keeps
// tasks with it. Ids the indexes do not know are skipped. The pointers lead into the indexes, so
// the caller must hold these until tagChanges has copied the ids and tags.
std::vector<const TaskItem*> TagCommands::tasksToTag(const WorkspaceIndexes& indexes, const ID<Tag>& tagId,
                                                     bool adding, const std::vector<ID<TaskItem>>& taskIds) {
    std::vector<const TaskItem*> tasks;
    tasks.reserve(taskIds.size());
    for (const ID<TaskItem>& id : taskIds)
        if (const TaskItem* task = indexes.task(id); task && carries(*task, tagId) != adding)
            tasks.push_back(task);
    return tasks;
}

void TagCommands::addTag(const ID<Tag>& tagId, const std::vector<ID<TaskItem>>& taskIds,
                         const std::function<void(bool)>& then) {
    // Read where the store keeps them: a selection of a long page is not copied task by task.
    const std::shared_ptr<const WorkspaceIndexes> indexes = context_.store().sharedIndexes();
    retagTasks(tagChanges(tagId, true, tasksToTag(*indexes, tagId, true, taskIds)),
               uiText("action.addTag", "Add Tag"), then);
}

void TagCommands::removeTag(const ID<Tag>& tagId, const std::vector<ID<TaskItem>>& taskIds,
                            const std::function<void(bool)>& then) {
    // Held for the whole statement below, since the picked tasks are pointers into these indexes.
    const std::shared_ptr<const WorkspaceIndexes> indexes = context_.store().sharedIndexes();
    retagTasks(tagChanges(tagId, false, tasksToTag(*indexes, tagId, false, taskIds)),
               uiText("action.removeTag", "Remove Tag"), then);
}

std::optional<ID<Tag>> TagCommands::createTag(const QString& typedName,
                                              const std::vector<ID<TaskItem>>& taskIds) {
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    // Only the tasks that lack the existing tag change. Its id is returned without waiting to hear
    // whether they were written.
    if (const std::optional<Tag> existing = context_.store().tagNamed(name)) {
        addTag(existing->id, taskIds);
        return existing->id;
    }
    Tag tag;
    tag.id = ID<Tag>(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
    tag.name = name;
    tag.createdAt = tag.updatedAt = context_.now();
    // The tag and its tasks are one change: one write, one step to undo, off the main thread for many
    // tasks like any other tag change.
    std::vector<Mutation> mutations{Mutation::CreateTag{tag}};
    const std::shared_ptr<const WorkspaceIndexes> indexes = context_.store().sharedIndexes();
    // The new id is on no task yet, so every task found gets it. These changes follow CreateTag in
    // the list, so the tag exists before a task refers to it.
    for (Mutation& change : tagChanges(tag.id, true, tasksToTag(*indexes, tag.id, true, taskIds)))
        mutations.push_back(std::move(change));
    // A write of a few tasks is done when the call returns and tells its failure here; one of many tells it
    // in the window's alert once it is back.
    const auto failed = std::make_shared<bool>(false);
    // The flag is shared with the callback, which may run after this function has returned. If the
    // write is still under way at the check below, the flag is false and the new id is returned.
    context_.performAllThen(mutations, uiText("action.createTag", "Create Tag"),
                            [failed](const std::optional<ChangeSet>& written) { *failed = !written; });
    if (*failed)
        return std::nullopt;
    return tag.id;
}

QString TagCommands::untitledTagName() const {
    const QString base = uiText("tag.untitled", "New Tag");
    if (!context_.store().tagNamed(base))
        return base;
    // Gives the lowest free number from 2 up: with "New Tag" and "New Tag 2" taken, the result is
    // "New Tag 3". The loop ends because the store holds a finite number of tags.
    for (qint64 number = 2;; ++number) {
        const QString numbered = base + u' ' + QString::number(number);
        if (!context_.store().tagNamed(numbered))
            return numbered;
    }
}

// Expects a name that is already trimmed, as commitPendingNewItem passes it; the name is looked up
// and stored as it comes.
std::optional<ID<Tag>> TagCommands::newTag(const QString& name, const std::optional<ID<Tag>>& parentId) {
    if (!name.isEmpty()) {
        // The existing tag keeps its place in the tree; parentId is not applied to it.
        if (const std::optional<Tag> existing = context_.store().tagNamed(name)) {
            context_.navigationSelection().select(SidebarItem::tag(existing->id));
            return existing->id;
        }
    }
    Tag tag;
    tag.id = ID<Tag>(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
    tag.name = name.isEmpty() ? untitledTagName() : name;
    tag.parentId = parentId;
    tag.createdAt = tag.updatedAt = context_.now();
    if (context_.perform(Mutation::CreateTag{tag}, uiText("command.newTag", "New Tag")) ==
        PerformOutcome::failed)
        return std::nullopt;
    // Unfolds the parent so that the new tag's row can be seen once it is selected.
    if (parentId)
        context_.navigationFolds().expandTag(*parentId);
    context_.navigationSelection().select(SidebarItem::tag(tag.id));
    return tag.id;
}

// The new tag becomes a sibling of the selected one, under the same parent. With a top-level tag
// or no tag selected it goes to the top level.
void TagCommands::newTag() {
    std::optional<ID<Tag>> parent;
    if (const std::optional<ID<Tag>> selected = context_.navigationSelection().selectedTagId())
        if (const std::optional<Tag> tag = context_.store().tag(*selected))
            parent = tag->parentId;
    // The tag already has its numbered name at this point, so leaving the rename without typing
    // keeps a usable name.
    if (const std::optional<ID<Tag>> created = newTag(QString(), parent))
        context_.navigationSelection().setRenamingItem(SidebarItem::tag(*created));
}

void TagCommands::newChildTag(const ID<Tag>& parentId) {
    if (const std::optional<ID<Tag>> created = newTag(QString(), parentId))
        context_.navigationSelection().setRenamingItem(SidebarItem::tag(*created));
}

void TagCommands::renameTag(const ID<Tag>& tagId, const QString& name) {
    // Ends the rename first, so that it is over even when the name is blank or unchanged and
    // nothing is written.
    context_.navigationSelection().setRenamingItem(std::nullopt);
    const QString trimmed = name.trimmed();
    const std::optional<Tag> tag = context_.store().tag(tagId);
    if (!tag || trimmed.isEmpty() || trimmed == tag->name)
        return;
    context_.perform(Mutation::RenameTag{tagId, trimmed}, uiText("command.renameTag", "Rename"));
}

void TagCommands::setTagColor(const ID<Tag>& tagId, const TagColorChoice& color) {
    context_.perform(Mutation::SetTagColor{tagId, color}, uiText("command.setTagColour", "Set Colour"));
}

void TagCommands::setTagParent(const ID<Tag>& tagId, const std::optional<ID<Tag>>& parentId) {
    const std::optional<Tag> tag = context_.store().tag(tagId);
    const std::optional<ID<Tag>> current = tag ? tag->parentId : std::nullopt;
    // No parent means the top level. The tree is asked before the write whether the tag may go
    // there, and a refused move ends without a message from here.
    if (current == parentId || !context_.store().tagTree().canReparent(tagId, parentId))
        return;
    if (context_.perform(Mutation::SetTagParent{tagId, parentId},
                         uiText("command.moveTagToParent", "Move to Parent")) == PerformOutcome::applied &&
        parentId)
        context_.navigationFolds().expandTag(*parentId);
}

// Only opens the dialog; the deletion itself is deleteTag, which also closes the dialog again.
void TagCommands::confirmDeleteTag(const ID<Tag>& tagId) {
    context_.editorNavigation().presentation().setPendingDialog(
        PendingDialog{PendingDialog::DeleteTag{tagId}});
}

void TagCommands::deleteTag(const ID<Tag>& tagId) {
    context_.editorNavigation().presentation().setPendingDialog(std::nullopt);
    context_.addWarningFeedback();
    // Navigation lets go of the tag only after the deletion was applied, so a failed one leaves
    // the selection as it was.
    if (context_.perform(Mutation::DeleteTag{tagId}, uiText("command.deleteTag", "Delete Tag")) ==
        PerformOutcome::applied)
        context_.navigationSelection().forgetTag(tagId);
}

TagCommands::TagUsage TagCommands::tagUsage(const ID<Tag>& tagId) const {
    return tagUsage(context_.store(), tagId);
}

// Goes through every task of the snapshot once, without a filter of its own: what counts is what
// the snapshot holds. Tags below the direct children are not counted.
TagCommands::TagUsage TagCommands::tagUsage(const WorkspaceStore& store, const ID<Tag>& tagId) {
    TagUsage usage;
    for (const TaskItem& task : store.snapshot().tasks)
        if (carries(task, tagId))
            ++usage.tasks;
    usage.children = qint64(store.tagTree().children(tagId).size());
    return usage;
}

// None takes the shortcut away. Setting the key the tag already has performs nothing.
void TagCommands::setTagShortcut(const ID<Tag>& tagId, const std::optional<QString>& key) {
    const std::optional<Tag> tag = context_.store().tag(tagId);
    const std::optional<QString> current = tag ? tag->shortcutKey : std::nullopt;
    if (current == key)
        return;
    context_.perform(Mutation::SetTagShortcut{tagId, key},
                     uiText("action.setTagShortcut", "Set Tag Shortcut"));
}

void TagCommands::toggleTag(const ID<Tag>& tagId) {
    const std::optional<Tag> tag = context_.store().tag(tagId);
    if (!tag)
        return;
    // Read where the page keeps them: a selection of a long page is not copied.
    const CommandContext::TargetRows targets = context_.targetRows();
    std::vector<const TaskItem*> eligible;
    std::vector<const TaskItem*> lacking;
    eligible.reserve(targets.tasks.size());
    for (const TaskItem* task : targets.tasks) {
        // Headers are left out of both lists, so they neither get the tag nor sway the choice
        // between adding and removing.
        if (task->type == TaskType::header)
            continue;
        eligible.push_back(task);
        if (!carries(*task, tagId))
            lacking.push_back(task);
    }
    if (eligible.empty())
        return;
    // With three tasks of which two carry the tag, one is lacking, so the toggle adds and only
    // that one needs a write. Once all three carry it, the next toggle removes it from all.
    const bool removing = lacking.empty();
    // Read before the write, so that the notice can be tied to the undo step that follows it.
    const quint64 before = context_.newestUndoStep();
    // The notice reports a change only once it is in the workspace, and goes when it is undone.
    const auto told = [this, before, text = tagToggleToastText(removing, qint64(eligible.size()), tag->name)](
                          bool written) {
        // The text was built before the write, from the tag's name and the number of eligible
        // tasks, including those that already carried the tag. A failed write shows no notice
        // here.
        if (written)
            context_.showStatus(text, before);
    };
    // The page decides what the toggle does; the tags each task ends with come from its row as the store
    // holds it, which a change just written may have reached before the page.
    const std::shared_ptr<const WorkspaceIndexes> indexes = context_.store().sharedIndexes();
    std::vector<const TaskItem*> changed;
    changed.reserve(removing ? eligible.size() : lacking.size());
    // Keeps a task only if the store's row still needs the change. If none does, retagTasks
    // reports success at once and the notice is shown all the same.
    for (const TaskItem* shown : removing ? eligible : lacking)
        if (const TaskItem* task = indexes->task(shown->id); task && carries(*task, tagId) == removing)
            changed.push_back(task);
    retagTasks(tagChanges(tagId, !removing, changed),
               removing ? uiText("action.removeTag", "Remove Tag") : uiText("action.addTag", "Add Tag"),
               told);
}

// Opens the picker at the first target that is not a header. With only headers, or nothing
// targeted, nothing happens.
void TagCommands::showTagPicker() {
    for (const TaskItem& task : context_.editorTargetTasks()) {
        if (task.type != TaskType::header) {
            context_.openPopover(EditorPopover::Kind::tags);
            return;
        }
    }
}

// One task has its own wording: 1 and "Home" give "Added Home to 1 task", 3 gives "Added Home to 3
// tasks". Zero would take the plural, but toggleTag returns before that when no task is eligible.
QString TagCommands::tagToggleToastText(bool removed, qint64 count, const QString& tagName) {
    if (count == 1)
        return (removed ? uiText("toast.tagRemovedOne", "Removed %@ from 1 task")
                        : uiText("toast.tagAddedOne", "Added %@ to 1 task"))
            .replace(QStringLiteral("%@"), tagName);
    const QString format = removed ? uiText("toast.tagRemoved", "Removed %1$@ from %2$lld tasks")
                                   : uiText("toast.tagAdded", "Added %1$@ to %2$lld tasks");
    // The count first, so a tag name that looks like a placeholder is shown as typed.
    return QString(format)
        .replace(QStringLiteral("%2$lld"), QString::number(count))
        .replace(QStringLiteral("%1$@"), tagName);
}

} // namespace vorlenk
