#pragma once

#include "VorlenkCore/Gtd/FieldChange.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Plan.h"
#include "VorlenkUI/Model/SidebarItem.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

class CommandContext;
struct Project;
struct TaskItem;

// The plan commands of one window. At most one plan is active; it takes the Today slot.
class PlanCommands {
public:
    explicit PlanCommands(CommandContext& context) : context_(context) {}

    SidebarItem todaySlotItem() const;
    void setTodaySlot(const std::optional<ID<Plan>>& planId);
    // Today and the plan last in the slot take turns.
    void toggleTodaySlot();
    void newPlan();
    void editPlan(const ID<Plan>& id);
    void dismissPlanEditor();
    // The new plan becomes active and is selected; one undo step. On failure the editor stays open with
    // what was typed, and nothing is remembered or selected.
    bool createPlan(const QString& name, const std::optional<QString>& glyph, bool includeDue);
    // The editor closes only when the change was saved.
    bool updatePlan(const ID<Plan>& id, const std::optional<QString>& name, const FieldChange<QString>& glyph,
                    bool includeDue);
    void confirmDeletePlan(const ID<Plan>& id);
    void deletePlan(const ID<Plan>& id);
    void clearPlan(const ID<Plan>& id);
    // Headers are left out.
    void addTasksToPlan(const std::vector<TaskItem>& tasks, const ID<Plan>& planId);
    void addProjectToPlan(const ID<Project>& projectId, const ID<Plan>& planId);
    QString addToPlanActionName(const ID<Plan>& planId, qint64 count) const;
    void removeTargetsFromPlan(const ID<Plan>& planId);
    void removeTaskFromPlan(const ID<TaskItem>& taskId, const ID<Plan>& planId);
    void removeProjectFromPlan(const ID<Project>& projectId, const ID<Plan>& planId);

private:
    CommandContext& context_;
};

} // namespace vorlenk
