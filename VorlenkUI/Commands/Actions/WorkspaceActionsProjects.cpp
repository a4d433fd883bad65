/*
 * Changes projects and areas, and removes sidebar items. Field edits fill a ProjectPatch with just
 * the fields they touch and hand it to updateProject. Completing a project with open tasks or
 * deleting one that has tasks goes through a pending dialog first, and the methods here that then
 * do the work clear that dialog themselves. Trashing and deleting also tidy navigation, which
 * keeps its own state for projects and areas and may be showing the very item that has gone.
 */
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/UiText.h"

#include <QUuid>

namespace vorlenk {

bool WorkspaceActions::updateProject(const ID<Project>& id, const ProjectPatch& patch,
                                     const QString& actionName) {
    return perform(Mutation::UpdateProject{id, patch}, actionName) == PerformOutcome::failed;
}

void WorkspaceActions::toggleProjectFlag(const ID<Project>& id) {
    const std::optional<Project> project = store().project(id);
    if (!project)
        return;
    ProjectPatch patch;
    patch.isFlagged = !project->isFlagged;
    updateProject(id, patch, uiText("command.flag", "Flag"));
}

void WorkspaceActions::setProjectWhen(const std::optional<DayDate>& day, const ID<Project>& id) {
    ProjectPatch patch;
    patch.startDate = FieldChange<DayDate>::set(day);
    // Giving the project a day takes it out of Someday. Clearing the day does not touch the
    // Someday flag.
    if (day)
        patch.isSomedayMaybe = false;
    updateProject(id, patch, uiText("action.setWhen", "Set When"));
}

void WorkspaceActions::setProjectDeadline(const std::optional<DayDate>& day, const ID<Project>& id) {
    ProjectPatch patch;
    patch.dueDate = FieldChange<DayDate>::set(day);
    updateProject(id, patch, uiText("action.setDeadline", "Set Deadline"));
}

void WorkspaceActions::toggleProjectSomeday(const ID<Project>& id) {
    const std::optional<Project> project = store().project(id);
    if (!project)
        return;
    ProjectPatch patch;
    patch.isSomedayMaybe = !project->isSomedayMaybe;
    // Entering Someday clears the start date; leaving it does not bring a date back. The project
    // here is the copy read before the change, so this test and the choice of action name below
    // both see the old flag.
    if (!project->isSomedayMaybe)
        patch.startDate = FieldChange<DayDate>::set(std::nullopt);
    updateProject(id, patch,
                  project->isSomedayMaybe ? uiText("action.moveToAnytime", "Move to Anytime")
                                          : uiText("action.moveToSomeday", "Move to Someday"));
}

void WorkspaceActions::setReviewInterval(const std::optional<qint64>& days, const ID<Project>& id) {
    ProjectPatch patch;
    // Without a value the interval is set to none, rather than being left as it was.
    patch.reviewInterval = FieldChange<qint64>::set(days);
    updateProject(id, patch, uiText("action.setReviewInterval", "Set Review Interval"));
}

void WorkspaceActions::requestCompleteProject(const ID<Project>& id) {
    // With no open tasks there is nothing to ask, so the project completes at once. With one or
    // more, nothing is completed until the dialog has been answered.
    if (store().openTaskCountInProject(id) <= 0) {
        completeProject(id, RemainingTasks::complete);
        return;
    }
    navigation().presentation().setPendingDialog(PendingDialog{PendingDialog::CompleteProject{id}});
}

void WorkspaceActions::completeProject(const ID<Project>& id, RemainingTasks remaining) {
    // This is also reached straight from requestCompleteProject, in which case that call has
    // opened no dialog.
    navigation().presentation().setPendingDialog(std::nullopt);
    perform(Mutation::CompleteProject{id, remaining}, uiText("action.completeProject", "Complete Project"));
}

void WorkspaceActions::reopenProject(const ID<Project>& id) {
    perform(Mutation::ReopenProject{id}, uiText("action.reopenProject", "Reopen Project"));
}

// On touch surfaces a call sets the sheet for this project, and a second call does not close it.
// Elsewhere each call toggles the details through navigation.
void WorkspaceActions::toggleProjectDetails(const ID<Project>& id) {
    if (usesTouchSurfaces())
        navigation().presentation().setProjectDetailsSheet(ProjectDetailsTarget{id});
    else
        navigation().toggleProjectDetails(id);
}

// Starts the removal that fits the kind of item. Kinds without a branch here, such as the built-in
// lists, are ignored.
void WorkspaceActions::deleteSidebarItem(const SidebarItem& item) {
    PresentationStore& presentation = navigation().presentation();
    if (const ID<Project>* project = item.get<ID<Project>>()) {
        // A project without tasks is trashed unasked; one that still has tasks needs the user's
        // answer first.
        if (store().tasksInProject(*project).empty())
            trashProject(*project, TrashContents::keep);
        else
            presentation.setPendingDialog(PendingDialog{PendingDialog::DeleteProject{*project}});
    } else if (const ID<Area>* area = item.get<ID<Area>>()) {
        presentation.setPendingDialog(PendingDialog{PendingDialog::DeleteArea{*area}});
    } else if (const ID<Tag>* tag = item.get<ID<Tag>>()) {
        presentation.setPendingDialog(PendingDialog{PendingDialog::DeleteTag{*tag}});
    } else if (const ID<TaskCollection>* collection = item.get<ID<TaskCollection>>()) {
        presentation.setPendingDialog(PendingDialog{PendingDialog::DeleteCollection{*collection}});
    } else if (const ID<Plan>* plan = item.get<ID<Plan>>()) {
        // Plans wait in a field of their own instead of the shared dialog, the same one that
        // confirmDeletePlan sets.
        presentation.setPlanPendingDeletion(*plan);
    }
}

void WorkspaceActions::trashProject(const ID<Project>& id, TrashContents contents) {
    navigation().presentation().setPendingDialog(std::nullopt);
    addWarningFeedback();
    // The name is read before the project is trashed, since both the action name and the toast
    // need it.
    const std::optional<Project> project = store().project(id);
    const QString name = project ? project->name : QString();
    // This has to be taken before the mutation, which can itself add an undo step. confirmChange
    // gets it as the point the change started from.
    const quint64 before = newestUndoStep();
    if (perform(Mutation::TrashProject{id, contents, std::nullopt}, ActionName::trashProject(name)) ==
        PerformOutcome::failed)
        return;
    confirmChange(ChangeToast::Trashed{0, 1, name}, before);
    // Reached only if the trashing did not fail, so a project that stays keeps its navigation
    // state.
    navigation().forgetProject(id);
    if (navigation().currentItem() == SidebarItem::project(id))
        navigation().select(SidebarItem::list(GtdList::inbox));
}

void WorkspaceActions::deleteArea(const ID<Area>& id, DeleteContents contents) {
    navigation().presentation().setPendingDialog(std::nullopt);
    addWarningFeedback();
    const std::optional<Area> area = store().area(id);
    // The ids are collected up front, while the projects can still be found through their area.
    std::vector<ID<Project>> projects;
    for (const Project& project : store().projects(id))
        projects.push_back(project.id);
    if (perform(Mutation::DeleteArea{id, contents}, ActionName::deleteArea(area ? area->name : QString())) ==
        PerformOutcome::failed)
        return;
    // The store still shows the workspace from before the delete: what went with the area is known only
    // from the choice made.
    if (contents == DeleteContents::remove)
        for (const ID<Project>& project : projects)
            navigation().forgetProject(project);
    navigation().forgetAreaDetails(id);
    // The pointer taken from this value below points into it, so current has to stay alive until
    // the last check.
    const std::optional<SidebarItem> current = navigation().currentItem();
    const ID<Project>* shownProject = current ? current->get<ID<Project>>() : nullptr;
    // The page is left only if it shows the area itself or a project that was removed with it. If
    // the contents were kept, a shown project of the area stays open.
    const bool projectGone = shownProject && contents == DeleteContents::remove &&
                             std::find(projects.begin(), projects.end(), *shownProject) != projects.end();
    if (current == SidebarItem::area(id) || projectGone)
        navigation().select(SidebarItem::list(GtdList::inbox));
}

void WorkspaceActions::newArea() {
    Area area;
    // The id is made here so that the area can be selected and put into renaming as soon as it is
    // stored. No name is set on it; the user types one in place.
    area.id = ID<Area>(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
    area.createdAt = now();
    area.updatedAt = now();
    if (perform(Mutation::CreateArea{area}, uiText("command.newArea", "New Area")) == PerformOutcome::failed)
        return;
    navigation().select(SidebarItem::area(area.id));
    navigation().setRenamingItem(SidebarItem::area(area.id));
}

} // namespace vorlenk
