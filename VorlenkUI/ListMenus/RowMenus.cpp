#include "VorlenkUI/ListMenus/RowMenus.h"

#include "VorlenkUI/ListMenus/ListMenus.h"
#include "VorlenkUI/Model/SidebarItem.h"
#include "VorlenkUI/Navigation/ViewPage.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

namespace vorlenk {

RowMenus::RowMenus(WorkspaceActions& actions, QObject* parent) : QObject(parent), actions_(actions) {}

void RowMenus::openTaskMenu(const ID<TaskItem>& taskId, const std::optional<ViewPage>& page) {
    std::optional<SidebarItem> item;
    if (page)
        item = actions_.navigation().item(page);
    menu_.setEntries(ListMenus::taskRow(actions_, taskId, item));
}

void RowMenus::openHeaderMenu(const ID<TaskItem>& headerId) {
    menu_.setEntries(ListMenus::headerRow(actions_, headerId));
}

void RowMenus::openGroupHeaderMenu(const ID<Project>& projectId, bool isCollapsed) {
    menu_.setEntries(ListMenus::groupHeader(actions_, projectId, isCollapsed));
}

void RowMenus::openAddToPlanMenu(const std::optional<std::vector<ID<TaskItem>>>& targets) {
    menu_.setEntries({ListMenus::addToPlan(actions_, targets)});
}

void RowMenus::openAddProjectToPlanMenu(const ID<Project>& projectId) {
    menu_.setEntries({ListMenus::addProjectToPlan(actions_, projectId)});
}

void RowMenus::openMoveToMenu(const std::optional<std::vector<ID<TaskItem>>>& targets) {
    menu_.setEntries({ListMenus::moveTo(actions_, targets)});
}

} // namespace vorlenk
