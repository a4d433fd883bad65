#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace vorlenk {

class CommandContext;

// The subtask commands of one window: naming and deleting subtasks, indenting and outdenting the
// targets, and folding tasks and project groups.
class SubtaskCommands {
public:
    explicit SubtaskCommands(CommandContext& context) : context_(context) {}

    // A blank title keeps the stored one; a subtask never named is deleted at once.
    void renameSubtask(const ID<TaskItem>& subtaskId, const QString& title);
    void deleteSubtask(const ID<TaskItem>& subtaskId);
    // What Indent does to some targets: they become subtasks of the row above the first of them in the
    // page (of its parent, for a subtask).
    struct IndentPlan {
        std::vector<ID<TaskItem>> ids;
        ID<TaskItem> parent;
        bool operator==(const IndentPlan&) const = default;
    };
    // None when the indent cannot apply, so the command is disabled: no targets, a subtask among them, no
    // row above the first, or a nesting the workspace would refuse.
    std::optional<IndentPlan> indentPlan(const std::vector<TaskItem>& targets);
    // That of the targets of the moment.
    std::optional<IndentPlan> indentPlan();
    // Carries out the plan of the moment; nothing when there is none.
    void indent();
    // The targets that are subtasks become top-level tasks with the status of the page.
    void outdent();
    // The one selected task when it has subtasks.
    std::optional<ID<TaskItem>> subtaskToggleTarget();
    void toggleSubtasks(const ID<TaskItem>& id);
    void toggleSubtasksAnimated(const ID<TaskItem>& id) { toggleSubtasks(id); }
    // What Collapse All and Expand All act on: the project groups of a page that is not a project's,
    // else the tasks of the page that have subtasks.
    struct FoldAllScope {
        struct Projects {
            std::vector<ID<Project>> ids;
            bool operator==(const Projects&) const = default;
        };
        struct Subtasks {
            std::vector<ID<TaskItem>> ids;
            bool operator==(const Subtasks&) const = default;
        };
        std::variant<Projects, Subtasks> value;
        bool operator==(const FoldAllScope&) const = default;
    };
    std::optional<FoldAllScope> foldAllScope();
    // Folds or unfolds the whole scope; not an undo step.
    void foldAll(bool collapse);

private:
    CommandContext& context_;
};

} // namespace vorlenk
