#pragma once

#include "VorlenkCore/Gtd/StatusGroupID.h"
#include "VorlenkUI/Commands/GroupDropResolution.h"
#include "VorlenkUI/ListModel/ListModel.h"

#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

class CommandContext;

// The status-group commands of one window: moving tasks between the Active, Upcoming and Someday groups
// of a page, and what a drop on a group's header would do.
class StatusGroupCommands {
public:
    explicit StatusGroupCommands(CommandContext& context) : context_(context) {}

    // The Upcoming group needs a date: its When popover opens instead.
    void moveTasksToStatusGroup(const std::vector<ID<TaskItem>>& ids, StatusGroupID group);
    void deferTasksToUpcomingDay(const std::vector<ID<TaskItem>>& ids, const DayDate& day);
    // Whether a drop of the dragged tasks on the group's header would move them, and where they land.
    GroupDropResolution groupDropResolution(StatusGroupID group, const std::vector<ID<TaskItem>>& ids);
    static std::optional<DropSlot> landingSlot(const TaskItem& first,
                                               const std::vector<ListModel::Section>& sections,
                                               const QSet<ID<TaskItem>>& moved);
    static QString statusGroupTitle(StatusGroupID group);

private:
    CommandContext& context_;
};

} // namespace vorlenk
