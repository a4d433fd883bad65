/*
 * Decides what the add control does on each screen: its click command, its menu and what dragging
 * it places. AddScreen::plan chooses by the kind of screen and hands list pages on to
 * AddListContext::plan, which builds the menu from the view and the page shown. An empty result
 * means that the control is hidden.
 */
#include "VorlenkUI/Commands/Add/AddScreen.h"

#include "Platform/Util/Overloaded.h"

namespace vorlenk {

std::optional<AddControlPlan> AddListContext::plan(bool isExpanded) const {
    using C = AddCommand;
    if (view == AppView::logbook || view == AppView::trash)
        return std::nullopt;
    std::vector<C> menu;
    AddDragKind drag = AddDragKind::none;
    switch (view) {
    case AppView::lists:
        // A project takes precedence over an area, and both over a plan or the Today list. An
        // unset gtdList never equals today, so such a page adds nothing here.
        if (projectId)
            menu = {C::newHeader};
        else if (areaId)
            menu = {C::newProject, C::newHeader};
        else if (isPlan || gtdList == GtdList::today)
            menu = {C::newPlan};
        if (isExpanded)
            menu.insert(menu.end(), {C::newProject, C::newArea});
        drag = AddDragKind::task;
        break;
    case AppView::tags:
        menu = {C::newTag};
        if (isExpanded)
            menu.push_back(C::newTag);
        break;
    case AppView::forecast:
        drag = AddDragKind::task;
        break;
    case AppView::review:
        // Review offers headers and dragging only with a project open; without one, just Inbox
        // Task is left in the menu.
        if (projectId) {
            menu = {C::newHeader};
            drag = AddDragKind::task;
        }
        break;
    case AppView::collections:
        menu = {C::newCollection};
        if (isExpanded)
            menu.push_back(C::newCollection);
        break;
    // Both views returned above; the cases keep the switch complete over the enum.
    case AppView::logbook:
    case AppView::trash:
        break;
    }
    menu.push_back(C::inboxTask);
    // The parts may overlap, so repeats are dropped last. An expanded area page collects
    // newProject, newHeader, newProject, newArea, inboxTask and ends with newProject, newHeader,
    // newArea, inboxTask.
    return AddControlPlan{C::newTask, AddControlPlan::uniqued(menu), drag};
}

std::optional<AddControlPlan> AddScreen::plan(bool isExpanded) const {
    using C = AddCommand;
    using Plan = std::optional<AddControlPlan>;
    // std::visit needs one common return type, hence the explicit Plan on each lambda. A new
    // screen kind without a lambda here does not compile.
    return std::visit(
        Overloaded{
            [&](const List& list) -> Plan { return list.context.plan(isExpanded); },
            [](const TaskView& task) -> Plan {
                // Subtasks are offered only on an open task that is not itself a subtask.
                if (!task.isOpen || task.isSubtask)
                    return std::nullopt;
                return AddControlPlan{C::newSubtask, {C::inboxTask}, AddDragKind::subtask};
            },
            [](const Hidden&) -> Plan { return std::nullopt; },
            [](const ListsHome&) -> Plan {
                return AddControlPlan{C::newProject, {C::newArea, C::inboxTask}, AddDragKind::project};
            },
            [](const TagsOutline&) -> Plan {
                return AddControlPlan{C::newTag, {C::inboxTask}, AddDragKind::none};
            },
            [](const CollectionsOutline&) -> Plan {
                return AddControlPlan{C::newCollection, {C::inboxTask}, AddDragKind::none};
            },
            [](const ReviewOutline&) -> Plan {
                return AddControlPlan{C::newTask, {C::newProject, C::inboxTask}, AddDragKind::none};
            },
        },
        value);
}

} // namespace vorlenk
