#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"

#include "VorlenkCore/Mutations/Mutation.h"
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

namespace vorlenk {

namespace {

bool carries(const TaskItem& task, const ID<Tag>& tagId) {
    return std::find(task.tagIds.begin(), task.tagIds.end(), tagId) != task.tagIds.end();
}

} // namespace

void TagCommands::retagTasks(const std::vector<std::pair<ID<TaskItem>, std::vector<ID<Tag>>>>& changes,
                             const QString& name, const std::function<void(bool)>& then) {
    // Nothing to change is a change that succeeded, and leaves no empty step to undo.
    if (changes.empty()) {
        if (then)
            then(true);
        return;
    }
    // A setTags gives all of its tasks the same list: one for each list the tasks end with, in the order
    // the tasks come, and all of them one change.
    std::vector<Mutation::SetTags> lists;
    QHash<QStringList, std::size_t> listOf;
    for (const auto& [taskId, tagIds] : changes) {
        QStringList key;
        for (const ID<Tag>& tag : tagIds)
            key.append(tag.rawValue);
        auto found = listOf.constFind(key);
        if (found == listOf.constEnd()) {
            found = listOf.insert(key, lists.size());
            lists.push_back(Mutation::SetTags{{}, tagIds});
        }
        lists[*found].ids.push_back(taskId);
    }
    std::vector<Mutation> mutations;
    for (Mutation::SetTags& list : lists)
        mutations.emplace_back(std::move(list));
    context_.performAllThen(mutations, name, [then](const std::optional<ChangeSet>& written) {
        if (then)
            then(written.has_value());
    });
}

void TagCommands::addTag(const ID<Tag>& tagId, const std::vector<ID<TaskItem>>& taskIds,
                         const std::function<void(bool)>& then) {
    std::vector<std::pair<ID<TaskItem>, std::vector<ID<Tag>>>> changes;
    // Read where the store keeps them: a selection of a long page is not copied task by task.
    const std::shared_ptr<const WorkspaceIndexes> indexes = context_.store().sharedIndexes();
    for (const ID<TaskItem>& id : taskIds) {
        const TaskItem* task = indexes->task(id);
        if (!task || carries(*task, tagId))
            continue;
        std::vector<ID<Tag>> tags = task->tagIds;
        tags.push_back(tagId);
        changes.emplace_back(id, std::move(tags));
    }
    retagTasks(changes, uiText("action.addTag", "Add Tag"), then);
}

void TagCommands::removeTag(const ID<Tag>& tagId, const std::vector<ID<TaskItem>>& taskIds,
                            const std::function<void(bool)>& then) {
    std::vector<std::pair<ID<TaskItem>, std::vector<ID<Tag>>>> changes;
    const std::shared_ptr<const WorkspaceIndexes> indexes = context_.store().sharedIndexes();
    for (const ID<TaskItem>& id : taskIds) {
        const TaskItem* task = indexes->task(id);
        if (!task || !carries(*task, tagId))
            continue;
        std::vector<ID<Tag>> tags = task->tagIds;
        std::erase(tags, tagId);
        changes.emplace_back(id, std::move(tags));
    }
    retagTasks(changes, uiText("action.removeTag", "Remove Tag"), then);
}

std::optional<ID<Tag>> TagCommands::createTag(const QString& typedName,
                                              const std::vector<ID<TaskItem>>& taskIds) {
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    if (const std::optional<Tag> existing = context_.store().tagNamed(name)) {
        addTag(existing->id, taskIds);
        return existing->id;
    }
    Tag tag;
    tag.id = ID<Tag>(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
    tag.name = name;
    tag.createdAt = tag.updatedAt = context_.now();
    const QString actionName = uiText("action.createTag", "Create Tag");
    bool created = false;
    context_.inUndoGroup(actionName, [&] {
        created = context_.perform(Mutation::CreateTag{tag}, actionName) == PerformOutcome::applied;
        if (!created)
            return;
        for (const ID<TaskItem>& id : taskIds) {
            std::optional<TaskItem> task = context_.store().task(id);
            if (!task)
                continue;
            task->tagIds.push_back(tag.id);
            context_.perform(Mutation::SetTags{{id}, task->tagIds}, actionName);
        }
    });
    if (!created)
        return std::nullopt;
    return tag.id;
}

QString TagCommands::untitledTagName() const {
    const QString base = uiText("tag.untitled", "New Tag");
    if (!context_.store().tagNamed(base))
        return base;
    for (qint64 number = 2;; ++number) {
        const QString numbered = base + u' ' + QString::number(number);
        if (!context_.store().tagNamed(numbered))
            return numbered;
    }
}

std::optional<ID<Tag>> TagCommands::newTag(const QString& name, const std::optional<ID<Tag>>& parentId) {
    if (!name.isEmpty()) {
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
    if (parentId)
        context_.navigationFolds().expandTag(*parentId);
    context_.navigationSelection().select(SidebarItem::tag(tag.id));
    return tag.id;
}

void TagCommands::newTag() {
    std::optional<ID<Tag>> parent;
    if (const std::optional<ID<Tag>> selected = context_.navigationSelection().selectedTagId())
        if (const std::optional<Tag> tag = context_.store().tag(*selected))
            parent = tag->parentId;
    if (const std::optional<ID<Tag>> created = newTag(QString(), parent))
        context_.navigationSelection().setRenamingItem(SidebarItem::tag(*created));
}

void TagCommands::newChildTag(const ID<Tag>& parentId) {
    if (const std::optional<ID<Tag>> created = newTag(QString(), parentId))
        context_.navigationSelection().setRenamingItem(SidebarItem::tag(*created));
}

void TagCommands::renameTag(const ID<Tag>& tagId, const QString& name) {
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
    if (current == parentId || !context_.store().tagTree().canReparent(tagId, parentId))
        return;
    if (context_.perform(Mutation::SetTagParent{tagId, parentId},
                         uiText("command.moveTagToParent", "Move to Parent")) == PerformOutcome::applied &&
        parentId)
        context_.navigationFolds().expandTag(*parentId);
}

void TagCommands::confirmDeleteTag(const ID<Tag>& tagId) {
    context_.editorNavigation().presentation().setPendingDialog(
        PendingDialog{PendingDialog::DeleteTag{tagId}});
}

void TagCommands::deleteTag(const ID<Tag>& tagId) {
    context_.editorNavigation().presentation().setPendingDialog(std::nullopt);
    context_.addWarningFeedback();
    if (context_.perform(Mutation::DeleteTag{tagId}, uiText("command.deleteTag", "Delete Tag")) ==
        PerformOutcome::applied)
        context_.navigationSelection().forgetTag(tagId);
}

TagCommands::TagUsage TagCommands::tagUsage(const ID<Tag>& tagId) const {
    return tagUsage(context_.store(), tagId);
}

TagCommands::TagUsage TagCommands::tagUsage(const WorkspaceStore& store, const ID<Tag>& tagId) {
    TagUsage usage;
    for (const TaskItem& task : store.snapshot().tasks)
        if (carries(task, tagId))
            ++usage.tasks;
    usage.children = qint64(store.tagTree().children(tagId).size());
    return usage;
}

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
    std::vector<ID<TaskItem>> eligible;
    std::vector<ID<TaskItem>> lacking;
    for (const TaskItem& task : context_.targetTasks()) {
        if (task.type == TaskType::header)
            continue;
        eligible.push_back(task.id);
        if (!carries(task, tagId))
            lacking.push_back(task.id);
    }
    if (eligible.empty())
        return;
    const bool removing = lacking.empty();
    const quint64 before = context_.newestUndoStep();
    // The notice reports a change only once it is in the workspace, and goes when it is undone.
    const auto told = [this, before, text = tagToggleToastText(removing, qint64(eligible.size()), tag->name)](
                          bool written) {
        if (written)
            context_.showStatus(text, before);
    };
    if (removing)
        removeTag(tagId, eligible, told);
    else
        addTag(tagId, lacking, told);
}

void TagCommands::showTagPicker() {
    for (const TaskItem& task : context_.editorTargetTasks()) {
        if (task.type != TaskType::header) {
            context_.openPopover(EditorPopover::Kind::tags);
            return;
        }
    }
}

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
