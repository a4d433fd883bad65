/*
 * Turns a request for a row's menu into entries from ListMenus and puts them into the one menu
 * model that the view reads. The openers differ only in which builder they call and which commands
 * they pass it. They share menu_, so the entries belong to whichever opener ran last.
 */
#include "VorlenkUI/ListMenus/RowMenus.h"

#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/ListMenus/ListMenus.h"
#include "VorlenkUI/Model/SidebarItem.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"
#include "VorlenkUI/Navigation/ViewPage.h"

namespace vorlenk {

// The context and the commands are kept as references, not owned, so they must outlive this
// object.
RowMenus::RowMenus(CommandContext& context, SelectionCommands& selection, FlagCommands& flags,
                   MoveToTrashCommands& trashing, MoveCommands& moves, PlanCommands& plans,
                   ConversionCommands& conversion, SubtaskCommands& subtasks, EditingCommands& editing,
                   ProjectCommands& projects, QObject* parent)
    : QObject(parent), context_(context), selection_(selection), flags_(flags), trashing_(trashing),
      moves_(moves), plans_(plans), conversion_(conversion), subtasks_(subtasks), editing_(editing),
      projects_(projects) {}

void RowMenus::openTaskMenu(const ID<TaskItem>& taskId, const std::optional<ViewPage>& page) {
    // Calls from QML arrive through the QString overload, which gives no page, so for them this
    // stays empty.
    std::optional<SidebarItem> item;
    if (page)
        item = context_.navigationSelection().item(page);
    menu_.setEntries(ListMenus::taskRow(context_, selection_, flags_, trashing_, moves_, plans_, conversion_,
                                        subtasks_, taskId, item));
}

void RowMenus::openHeaderMenu(const ID<TaskItem>& headerId) {
    menu_.setEntries(ListMenus::headerRow(context_, editing_, trashing_, headerId));
}

void RowMenus::openGroupHeaderMenu(const ID<Project>& projectId, bool isCollapsed) {
    menu_.setEntries(ListMenus::groupHeader(context_, projects_, projectId, isCollapsed));
}

// The builder gives a single entry, wrapped here in a list of one. Absent targets are passed on as
// absent, which differs from an empty list of tasks.
void RowMenus::openAddToPlanMenu(const std::optional<std::vector<ID<TaskItem>>>& targets) {
    menu_.setEntries({ListMenus::addToPlan(context_, plans_, targets)});
}

void RowMenus::openAddProjectToPlanMenu(const ID<Project>& projectId) {
    menu_.setEntries({ListMenus::addProjectToPlan(context_, plans_, projectId)});
}

void RowMenus::openMoveToMenu(const std::optional<std::vector<ID<TaskItem>>>& targets) {
    menu_.setEntries({ListMenus::moveTo(context_, moves_, targets)});
}

} // namespace vorlenk

#include "moc_RowMenus.cpp"
