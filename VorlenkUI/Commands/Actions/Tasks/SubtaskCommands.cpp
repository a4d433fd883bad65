/*
 * Renames, deletes, nests and detaches subtasks, and folds tasks and project groups. Indent and
 * Collapse All first compute a plan or scope from the current page and do nothing when there is
 * none, so the same query can also tell whether the command applies. Edits to tasks go through the
 * context's perform as mutations, while folding changes only the navigation folds.
 */
#include "VorlenkUI/Commands/Actions/Tasks/SubtaskCommands.h"

#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Gtd/SubtaskRules.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <algorithm>

namespace vorlenk {

void SubtaskCommands::renameSubtask(const ID<TaskItem>& subtaskId, const QString& title) {
    const std::optional<TaskItem> subtask = context_.store().task(subtaskId);
    if (!subtask)
        return;
    // Blanks at the ends never reach the store: "  Milk " is saved as "Milk", and if that is
    // already the title, nothing is written.
    const QString trimmed = title.trimmed();
    if (!trimmed.isEmpty()) {
        if (trimmed != subtask->title)
            context_.perform(Mutation::RenameTask{subtaskId, trimmed}, uiText("action.rename", "Rename"));
        return;
    }
    // Reached only with a blank new title. A subtask that has a title keeps it; one without a
    // title goes to the trash.
    if (subtask->title.isEmpty())
        deleteSubtask(subtaskId);
}

void SubtaskCommands::deleteSubtask(const ID<TaskItem>& subtaskId) {
    context_.perform(Mutation::DeleteTasks{{subtaskId}}, uiText("command.moveToTrash", "Move to Trash"));
}

std::optional<SubtaskCommands::IndentPlan> SubtaskCommands::indentPlan(const std::vector<TaskItem>& targets) {
    if (targets.empty() ||
        std::ranges::any_of(targets, [](const TaskItem& task) { return task.parentId.has_value(); }))
        return std::nullopt;
    // The task row above the first target, read where the page's cache keeps it: every menu asks this,
    // and a long page is not copied for one row.
    const std::shared_ptr<const ListModel> model = context_.pages().sharedListModel();
    // Both pointers refer to rows inside the shared model, so the model must stay held until the
    // last use of them below.
    const TaskItem* above = nullptr;
    const TaskItem* first = nullptr;
    // The search runs across section borders: if the first target opens a section, the row above
    // is the last task row of an earlier section. Rows without a task are passed over.
    for (const ListModel::Section& section : model->sections) {
        for (const ListRow& row : section.rows) {
            const TaskItem* task = row.taskItem();
            if (!task)
                continue;
            if (task->id == targets.front().id) {
                first = task;
                break;
            }
            above = task;
        }
        if (first)
            break;
    }
    if (!first || !above)
        return std::nullopt;
    // Nesting stays one level deep. If the row above is subtask S of task P, the targets go under
    // P, not under S. The parent is read from the store, and without it there is no plan.
    const std::optional<TaskItem> parent =
        context_.store().task(above->parentId ? *above->parentId : above->id);
    if (!parent)
        return std::nullopt;
    const WorkspaceStore& store = context_.store();
    IndentPlan plan{{}, parent->id};
    for (const TaskItem& task : targets) {
        // As the writer judges it: an occurrence whose template is gone counts as running.
        const std::optional<TaskItem> series =
            task.rare->templateId ? store.seriesTemplate(task) : std::nullopt;
        // A series counts as stopped only when its template exists and its rule has a stop time. A
        // task without a template id has no series, so this is false.
        const bool seriesRuns =
            task.rare->templateId &&
            (!series || !(series->rare->recurrence && series->rare->recurrence->stoppedAt));
        // One refused target voids the whole plan, so an indent never nests just some of the
        // targets.
        if (SubtaskRules::refusal(task, store.subtaskProgress(task.id).has_value(), *parent, seriesRuns))
            return std::nullopt;
        plan.ids.push_back(task.id);
    }
    return plan;
}

std::optional<SubtaskCommands::IndentPlan> SubtaskCommands::indentPlan() {
    return indentPlan(context_.targetTasks());
}

// The plan is computed again here rather than passed in, so it fits the targets and page at the
// time of the call.
void SubtaskCommands::indent() {
    const std::optional<IndentPlan> plan = indentPlan();
    if (!plan)
        return;
    context_.perform(Mutation::NestTasks{plan->ids, plan->parent, RankPosition<ID<TaskItem>>::end()},
                     uiText("command.indent", "Indent"));
}

void SubtaskCommands::outdent() {
    std::vector<ID<TaskItem>> ids;
    // Targets that are already top-level are skipped, so a mixed selection detaches just its
    // subtasks.
    for (const TaskItem& task : context_.targetTasks())
        if (task.parentId)
            ids.push_back(task.id);
    if (ids.empty())
        return;
    // The detached tasks need a status of their own, which is derived from the page's create
    // context.
    const GtdStatus status = GtdTransitions::statusForView(context_.pages().sharedListModel()->createContext);
    context_.perform(Mutation::DetachTasks{ids, status, std::nullopt}, uiText("command.outdent", "Outdent"));
}

std::optional<ID<TaskItem>> SubtaskCommands::subtaskToggleTarget() {
    // The size is tested first because the begin iterator of an empty set must not be
    // dereferenced.
    const QSet<ID<TaskItem>> selected = context_.navigationSelection().selectedTaskIds();
    if (selected.size() != 1 || !context_.store().subtaskProgress(*selected.constBegin()))
        return std::nullopt;
    return *selected.constBegin();
}

void SubtaskCommands::toggleSubtasks(const ID<TaskItem>& id) {
    context_.navigationFolds().toggleTaskCollapsed(id);
}

std::optional<SubtaskCommands::FoldAllScope> SubtaskCommands::foldAllScope() {
    const std::shared_ptr<const ListModel> modelShared = context_.pages().sharedListModel();
    const ListModel& model = *modelShared;
    std::vector<ID<Project>> projects;
    for (const ListModel::Section& section : model.sections)
        if (const auto* group = section.kind.get<ListModel::SectionKind::ProjectGroup>())
            projects.push_back(group->project.id);
    // On a project's page the groups are ignored and the scope falls to its tasks; the same
    // happens on a page without project groups.
    if (!model.projectId && !projects.empty())
        return FoldAllScope{FoldAllScope::Projects{std::move(projects)}};
    std::vector<ID<TaskItem>> tasks;
    // Headers are skipped, and so are tasks without subtask progress, as they have nothing to
    // fold. If no task is left, there is no scope.
    for (const TaskItem& task : model.tasks())
        if (task.type != TaskType::header && context_.store().subtaskProgress(task.id))
            tasks.push_back(task.id);
    if (tasks.empty())
        return std::nullopt;
    return FoldAllScope{FoldAllScope::Subtasks{std::move(tasks)}};
}

void SubtaskCommands::foldAll(bool collapse) {
    const std::optional<FoldAllScope> scope = foldAllScope();
    if (!scope)
        return;
    if (const auto* projects = std::get_if<FoldAllScope::Projects>(&scope->value))
        context_.navigationFolds().setProjectsCollapsed(projects->ids, collapse);
    else if (const auto* subtasks = std::get_if<FoldAllScope::Subtasks>(&scope->value))
        context_.navigationFolds().setTasksCollapsed(subtasks->ids, collapse);
}

} // namespace vorlenk
