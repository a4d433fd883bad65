#pragma once

#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Ranks/RankSlot.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Commands/DropTarget.h"

#include <optional>
#include <vector>

namespace vorlenk {

class CommandContext;

// The conversion commands of one window: a task becomes a project and a project a task, where it was
// asked for or dropped.
class ConversionCommands {
public:
    explicit ConversionCommands(CommandContext& context) : context_(context) {}

    // Conversion between tasks and projects; refusals of the conversion rules show in the alert.
    // The rows selected in the window, not the task in the editor.
    void convertSelectionToProject();
    void convertToProject(const std::vector<ID<TaskItem>>& ids);
    // Shows the new project's page on the Lists view.
    void promoteTask(const ID<TaskItem>& id, const std::optional<RankSlot<ID<Project>>>& slot,
                     const std::optional<ID<Area>>& areaId);
    void convertToTask(const ID<Project>& id);
    // Selects the new task; the project's page gives way to the Inbox.
    void demoteProject(const ID<Project>& id, const std::optional<RankSlot<ID<TaskItem>>>& slot,
                       const GtdTransitions::ViewContext& landing);
    // One project dropped on the task list becomes a task where it was dropped.
    void dropProjects(const std::vector<ID<Project>>& ids, const std::optional<DropTarget>& target);

private:
    // The rows the conversion rules look at: open tasks, then logged ones.
    std::vector<TaskItem> conversionRows() const;

    CommandContext& context_;
};

} // namespace vorlenk
