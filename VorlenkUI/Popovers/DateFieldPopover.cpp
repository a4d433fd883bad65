#include "VorlenkUI/Popovers/DateFieldPopover.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/StatusGroupCommands.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"

namespace vorlenk {

std::unique_ptr<DateFieldContent> DateFieldPopover::make(CommandContext& context, EditingCommands& editing,
                                                         StatusGroupCommands& statusGroups,
                                                         const EditorPopover& popover, QObject* parent) {
    const bool isDefer = popover.kind == EditorPopover::Kind::when;
    std::optional<DayDate> current;
    if (!popover.targetIds.empty())
        if (const std::optional<TaskItem> anchor = context.store().task(popover.targetIds.front()))
            current = isDefer ? anchor->startDate : anchor->dueDate;
    std::optional<std::vector<ID<TaskItem>>> presets;
    if (isDefer && popover.purpose == EditorPopover::Purpose::edit)
        presets = popover.targetIds;
    CommandContext* window = &context;
    EditingCommands* edits = &editing;
    StatusGroupCommands* groups = &statusGroups;
    return std::make_unique<DateFieldContent>(
        context, editing, isDefer, current, std::move(presets),
        [edits, groups, popover](const std::optional<DayDate>& day) {
            commit(*edits, *groups, popover, day);
        },
        [window] { close(*window); }, parent);
}

void DateFieldPopover::commit(EditingCommands& editing, StatusGroupCommands& statusGroups,
                              const EditorPopover& popover, const std::optional<DayDate>& day) {
    if (popover.purpose == EditorPopover::Purpose::upcomingGroup) {
        if (day)
            statusGroups.deferTasksToUpcomingDay(popover.targetIds, *day);
        return;
    }
    editing.setDate(day, popover.kind == EditorPopover::Kind::when, popover.targetIds);
}

void DateFieldPopover::close(CommandContext& context) {
    context.editorNavigation().presentation().setActivePopover(std::nullopt);
}

} // namespace vorlenk
