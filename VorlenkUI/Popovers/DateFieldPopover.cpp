#include "VorlenkUI/Popovers/DateFieldPopover.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/StatusGroupCommands.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

namespace vorlenk {

std::unique_ptr<DateFieldContent> DateFieldPopover::make(WorkspaceActions& actions,
                                                         const EditorPopover& popover, QObject* parent) {
    const bool isDefer = popover.kind == EditorPopover::Kind::when;
    std::optional<DayDate> current;
    if (!popover.targetIds.empty())
        if (const std::optional<TaskItem> anchor = actions.store().task(popover.targetIds.front()))
            current = isDefer ? anchor->startDate : anchor->dueDate;
    std::optional<std::vector<ID<TaskItem>>> presets;
    if (isDefer && popover.purpose == EditorPopover::Purpose::edit)
        presets = popover.targetIds;
    WorkspaceActions* commands = &actions;
    return std::make_unique<DateFieldContent>(
        actions, isDefer, current, std::move(presets),
        [commands, popover](const std::optional<DayDate>& day) { commit(*commands, popover, day); },
        [commands] { close(*commands); }, parent);
}

void DateFieldPopover::commit(WorkspaceActions& actions, const EditorPopover& popover,
                              const std::optional<DayDate>& day) {
    if (popover.purpose == EditorPopover::Purpose::upcomingGroup) {
        if (day)
            actions.statusGroups().deferTasksToUpcomingDay(popover.targetIds, *day);
        return;
    }
    actions.editing().setDate(day, popover.kind == EditorPopover::Kind::when, popover.targetIds);
}

void DateFieldPopover::close(WorkspaceActions& actions) {
    actions.navigation().presentation().setActivePopover(std::nullopt);
}

} // namespace vorlenk
