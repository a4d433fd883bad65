/*
 * Carries out the commands on projects and areas: editing single project fields, completing and
 * reopening, showing details, and creating or deleting areas. The field setters build a patch
 * holding just the fields they change and send it through updateProject, which turns it into a
 * mutation. Completion may stop at a dialog first, and completeProject then clears that dialog
 * before it writes. Deleting an area also tidies navigation and folds, so that the window does not
 * stay on something that is gone.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"

#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/ProjectPatch.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QUuid>

namespace vorlenk {

bool ProjectCommands::updateProject(const ID<Project>& id, const ProjectPatch& patch,
                                    const QString& actionName) {
    return context_.perform(Mutation::UpdateProject{id, patch}, actionName) == PerformOutcome::failed;
}

// The new value is the opposite of what the store holds now, so a project it cannot find is left
// alone.
void ProjectCommands::toggleProjectFlag(const ID<Project>& id) {
    const std::optional<Project> project = context_.store().project(id);
    if (!project)
        return;
    ProjectPatch patch;
    patch.isFlagged = !project->isFlagged;
    updateProject(id, patch, uiText("command.flag", "Flag"));
}

// Giving a day also takes the project out of Someday; passing none clears the start date and
// leaves the Someday state untouched.
void ProjectCommands::setProjectWhen(const std::optional<DayDate>& day, const ID<Project>& id) {
    ProjectPatch patch;
    // Setting an empty value is itself a change, which clears the date; a field left out of the
    // patch is not set at all.
    patch.startDate = FieldChange<DayDate>::set(day);
    if (day)
        patch.isSomedayMaybe = false;
    updateProject(id, patch, uiText("action.setWhen", "Set When"));
}

// Touches the due date alone, unlike setProjectWhen, which can also change the Someday state.
void ProjectCommands::setProjectDeadline(const std::optional<DayDate>& day, const ID<Project>& id) {
    ProjectPatch patch;
    patch.dueDate = FieldChange<DayDate>::set(day);
    updateProject(id, patch, uiText("action.setDeadline", "Set Deadline"));
}

// Keeps the same rule as setProjectWhen from the other side: a project moved to Someday loses its
// start date. One starting on the 10th goes to Someday without a date, and a second toggle moves
// it to Anytime but does not bring the 10th back.
void ProjectCommands::toggleProjectSomeday(const ID<Project>& id) {
    const std::optional<Project> project = context_.store().project(id);
    if (!project)
        return;
    ProjectPatch patch;
    patch.isSomedayMaybe = !project->isSomedayMaybe;
    if (!project->isSomedayMaybe)
        patch.startDate = FieldChange<DayDate>::set(std::nullopt);
    // The action is named from the state before the change, so a project now in Someday is named
    // as moving to Anytime.
    updateProject(id, patch,
                  project->isSomedayMaybe ? uiText("action.moveToAnytime", "Move to Anytime")
                                          : uiText("action.moveToSomeday", "Move to Someday"));
}

void ProjectCommands::setReviewInterval(const std::optional<qint64>& days, const ID<Project>& id) {
    ProjectPatch patch;
    patch.reviewInterval = FieldChange<qint64>::set(days);
    updateProject(id, patch, uiText("action.setReviewInterval", "Set Review Interval"));
}

// With no open tasks there is nothing to ask about, so the project is completed at once. Otherwise
// only the dialog is set here and nothing is written.
void ProjectCommands::requestCompleteProject(const ID<Project>& id) {
    if (context_.store().openTaskCountInProject(id) <= 0) {
        completeProject(id, RemainingTasks::complete);
        return;
    }
    context_.editorNavigation().presentation().setPendingDialog(
        PendingDialog{PendingDialog::CompleteProject{id}});
}

void ProjectCommands::completeProject(const ID<Project>& id, RemainingTasks remaining) {
    // Also runs when requestCompleteProject came straight here without setting a dialog.
    context_.editorNavigation().presentation().setPendingDialog(std::nullopt);
    context_.perform(Mutation::CompleteProject{id, remaining},
                     uiText("action.completeProject", "Complete Project"));
}

void ProjectCommands::reopenProject(const ID<Project>& id) {
    context_.perform(Mutation::ReopenProject{id}, uiText("action.reopenProject", "Reopen Project"));
}

// On touch surfaces each call sets the sheet for this project; only the fold in the other branch
// is toggled.
void ProjectCommands::toggleProjectDetails(const ID<Project>& id) {
    if (context_.usesTouchSurfaces())
        context_.editorNavigation().presentation().setProjectDetailsSheet(ProjectDetailsTarget{id});
    else
        context_.navigationFolds().toggleProjectDetails(id);
}

void ProjectCommands::deleteArea(const ID<Area>& id, DeleteContents contents) {
    context_.editorNavigation().presentation().setPendingDialog(std::nullopt);
    context_.addWarningFeedback();
    const std::optional<Area> area = context_.store().area(id);
    // Gathered before the write, so the cleanup below does not depend on when the store takes in
    // the delete.
    std::vector<ID<Project>> projects;
    for (const Project& project : context_.store().projects(id))
        projects.push_back(project.id);
    if (context_.perform(Mutation::DeleteArea{id, contents},
                         ActionName::deleteArea(area ? area->name : QString())) == PerformOutcome::failed)
        return;
    // The store still shows the workspace from before the delete: what went with the area is known only
    // from the choice made.
    if (contents == DeleteContents::remove)
        for (const ID<Project>& project : projects)
            context_.navigationSelection().forgetProject(project);
    context_.navigationFolds().forgetAreaDetails(id);
    const std::optional<SidebarItem> current = context_.navigationSelection().currentItem();
    // Points into the optional above, which therefore has to stay alive until the comparison is
    // done.
    const ID<Project>* shownProject = current ? current->get<ID<Project>>() : nullptr;
    const bool projectGone = shownProject && contents == DeleteContents::remove &&
                             std::find(projects.begin(), projects.end(), *shownProject) != projects.end();
    // With project P of this area on screen, removing the contents leads to the inbox, while any
    // other choice leaves P shown. The area's own page is left in either case.
    if (current == SidebarItem::area(id) || projectGone)
        context_.navigationSelection().select(SidebarItem::list(GtdList::inbox));
}

// The area is written without a name being set here; it is then selected and put into renaming, so
// the name can be typed in place. If the write fails, neither happens.
void ProjectCommands::newArea() {
    Area area;
    // Made here so that the selection and the renaming can refer to the area right after the
    // write.
    area.id = ID<Area>(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
    area.createdAt = context_.now();
    area.updatedAt = context_.now();
    if (context_.perform(Mutation::CreateArea{area}, uiText("command.newArea", "New Area")) ==
        PerformOutcome::failed)
        return;
    context_.navigationSelection().select(SidebarItem::area(area.id));
    context_.navigationSelection().setRenamingItem(SidebarItem::area(area.id));
}

} // namespace vorlenk
