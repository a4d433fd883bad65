#pragma once

#include "VorlenkCore/Database/Writers/TagColorChoice.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Tags/Tag.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

class CommandContext;
struct WorkspaceIndexes;
class WorkspaceStore;
struct Mutation;
struct TaskItem;

// The tag commands of one window: making, naming, colouring, nesting and deleting tags, and tagging tasks.
// Tag edits of several tasks are one undo step.
class TagCommands {
public:
    explicit TagCommands(CommandContext& context) : context_(context) {}

    void newTag();
    void newChildTag(const ID<Tag>& parentId);
    // An existing tag of that name is selected instead of made; an empty name is numbered.
    std::optional<ID<Tag>> newTag(const QString& name, const std::optional<ID<Tag>>& parentId);
    QString untitledTagName() const;
    // The tag picker's create row: an existing tag of the typed name is added instead of a second one.
    // The new tag and its tasks are one change, written off the main thread when they are many.
    std::optional<ID<Tag>> createTag(const QString& typedName, const std::vector<ID<TaskItem>>& taskIds);
    // One undo step; the tasks that change are written off the main thread when they are many. `then`
    // hears whether the change was written once it is (at once for a few tasks, or when none changes).
    void addTag(const ID<Tag>& tagId, const std::vector<ID<TaskItem>>& taskIds,
                const std::function<void(bool)>& then = {});
    void removeTag(const ID<Tag>& tagId, const std::vector<ID<TaskItem>>& taskIds,
                   const std::function<void(bool)>& then = {});
    void renameTag(const ID<Tag>& tagId, const QString& name);
    void setTagColor(const ID<Tag>& tagId, const TagColorChoice& color);
    void setTagParent(const ID<Tag>& tagId, const std::optional<ID<Tag>>& parentId);
    void confirmDeleteTag(const ID<Tag>& tagId);
    void deleteTag(const ID<Tag>& tagId);
    struct TagUsage {
        qint64 tasks = 0;
        qint64 children = 0;
        bool operator==(const TagUsage&) const = default;
    };
    // Open tasks that carry the tag, and its direct children: what the delete-tag dialog tells.
    TagUsage tagUsage(const ID<Tag>& tagId) const;
    static TagUsage tagUsage(const WorkspaceStore& store, const ID<Tag>& tagId);
    void setTagShortcut(const ID<Tag>& tagId, const std::optional<QString>& key);
    // Adds the tag to the targets unless all carry it, then removes it from all; reports the change once
    // it was written.
    void toggleTag(const ID<Tag>& tagId);
    void showTagPicker();
    static QString tagToggleToastText(bool removed, qint64 count, const QString& tagName);

private:
    // The setTags that add the tag to the tasks or take it from them.
    static std::vector<Mutation> tagChanges(const ID<Tag>& tagId, bool adding,
                                            const std::vector<const TaskItem*>& tasks);
    // The tasks of those ids that the tag would change, where the store keeps them.
    static std::vector<const TaskItem*> tasksToTag(const WorkspaceIndexes& indexes, const ID<Tag>& tagId,
                                                   bool adding, const std::vector<ID<TaskItem>>& taskIds);
    // Writes the changes as one.
    void retagTasks(const std::vector<Mutation>& changes, const QString& name,
                    const std::function<void(bool)>& then);

    CommandContext& context_;
};

} // namespace vorlenk
