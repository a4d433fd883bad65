/*
 * Works out which completed tasks and projects a sweep into the Logbook would take, and hands the
 * sweep and its reverse to the command context as mutations. canSweep and sweepCompleted both go
 * through sweepSelection, so the check and the action follow the same rules. Tasks come from the
 * page models' sweepable list, projects from the store's snapshot. No selection is kept between
 * calls: it is built afresh each time from the store, the pages and the current sidebar item.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/LogbookCommands.h"

#include "VorlenkCore/Lists/Logbook/LogbookQuery.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QSet>

namespace vorlenk {

// The stale scope measures from the context's clock with a limit of 7 days, so unchanged rows can
// give a different answer later.
EntitySelection LogbookCommands::sweepSelection(LogbookSweepScope scope) {
    const WorkspaceSnapshot& snapshot = context_.store().snapshot();
    switch (scope) {
    case LogbookSweepScope::all:
        return LogbookQuery::sweepAll(context_.pages().sweepableTasks(), snapshot.projects);
    case LogbookSweepScope::currentView:
        return currentViewSweepSelection();
    case LogbookSweepScope::olderThanWeek:
        return LogbookQuery::sweepStale(context_.pages().sweepableTasks(), snapshot.projects, context_.now(),
                                        7);
    }
    // Reached by a scope that no case handles; the empty selection makes canSweep false and
    // sweepCompleted do nothing.
    return {};
}

bool LogbookCommands::canSweep(LogbookSweepScope scope) {
    return sweepSelection(scope).count() > 0;
}

// Picks one predicate for tasks and one for projects from the current sidebar item, then filters
// the two candidate lists with them. With sweepable tasks A (in Today) and B (in project P), the
// Today list gives A and no project, while P's page gives B, and P too if it is completed and
// neither logged nor trashed.
EntitySelection LogbookCommands::currentViewSweepSelection() {
    const WorkspaceSnapshot& snapshot = context_.store().snapshot();
    const std::vector<TaskItem>& sweepable = context_.pages().sweepableTasks();
    std::vector<Project> completed;
    for (const Project& project : snapshot.projects)
        if (project.isCompleted && !project.isLogged && !project.isTrashed)
            completed.push_back(project);
    const std::optional<SidebarItem> item = context_.navigationSelection().currentItem();
    // These defaults hold for lists without a case of their own in the switch below: every
    // sweepable task, no project.
    std::function<bool(const TaskItem&)> takesTask = [](const TaskItem&) { return true; };
    std::function<bool(const Project&)> takesProject = [](const Project&) { return false; };
    if (!item) {
        takesProject = [](const Project&) { return true; };
    } else if (const GtdList* list = item->get<GtdList>()) {
        switch (*list) {
        case GtdList::inbox:
            takesTask = [](const TaskItem& t) { return t.isInInbox; };
            break;
        case GtdList::today:
            takesTask = [](const TaskItem& t) { return t.isInToday; };
            break;
        case GtdList::someday:
            takesTask = [](const TaskItem& t) { return t.isInSomedayMaybe; };
            break;
        case GtdList::waitingFor:
            takesTask = [](const TaskItem& t) { return t.isWaitingFor; };
            break;
        case GtdList::delegated:
            takesTask = [](const TaskItem& t) { return t.isDelegated; };
            break;
        default:
            break;
        }
    } else if (const ID<Project>* project = item->get<ID<Project>>()) {
        takesTask = [id = *project](const TaskItem& t) { return t.projectId == id; };
        takesProject = [id = *project](const Project& p) { return p.id == id; };
    } else if (const ID<Area>* area = item->get<ID<Area>>()) {
        takesTask = [id = *area](const TaskItem& t) { return t.areaId == id; };
        takesProject = [id = *area](const Project& p) { return p.areaId == id; };
    } else {
        // Stays empty for an item of any other kind, so nothing is taken there.
        QSet<ID<TaskItem>> shown;
        if (const ID<Tag>* tag = item->get<ID<Tag>>()) {
            for (const TaskItem& task : sweepable)
                if (std::find(task.tagIds.begin(), task.tagIds.end(), *tag) != task.tagIds.end())
                    shown.insert(task.id);
        } else if (const ID<TaskCollection>* collection = item->get<ID<TaskCollection>>()) {
            // The collection's tasks are not filtered here; the loop over the sweepable ones at
            // the end drops the rest. The same goes for a plan's tasks.
            for (const TaskItem& task : context_.store().tasksInCollection(*collection))
                shown.insert(task.id);
        } else if (const ID<Plan>* plan = item->get<ID<Plan>>()) {
            for (const TaskItem& task : context_.store().tasksInPlan(*plan))
                shown.insert(task.id);
        }
        // Captured by value because the set ends with this block, while the predicate is called
        // after it.
        takesTask = [shown](const TaskItem& t) { return shown.contains(t.id); };
    }
    EntitySelection selection;
    for (const TaskItem& task : sweepable)
        if (takesTask(task))
            selection.tasks.push_back(task.id);
    for (const Project& project : completed)
        if (takesProject(project))
            selection.projects.push_back(project.id);
    return selection;
}

// The selection is computed again at the time of the sweep, so it can differ from what an earlier
// canSweep saw.
void LogbookCommands::sweepCompleted(LogbookSweepScope scope) {
    const EntitySelection selection = sweepSelection(scope);
    if (selection.count() == 0)
        return;
    context_.performThen(Mutation::SweepToLogbook{selection},
                         uiText("command.sweepCompleted", "Sweep Completed to Logbook"),
                         [](const std::optional<ChangeSet>&) {});
}

void LogbookCommands::restoreFromLogbook(const EntitySelection& selection) {
    if (selection.count() == 0)
        return;
    context_.perform(Mutation::RestoreFromLogbook{selection},
                     uiText("command.restoreFromLogbook", "Restore to Live Work"));
}

// The restore reports no outcome, so the feedback is given for an empty selection as well.
void LogbookCommands::putBackWithFeedback(const EntitySelection& selection) {
    restoreFromLogbook(selection);
    context_.addCompletionFeedback();
}

} // namespace vorlenk
