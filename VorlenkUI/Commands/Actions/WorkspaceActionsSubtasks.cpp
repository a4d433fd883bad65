/*
 * Adds, renames, nests and detaches subtasks, and folds them or whole project groups. The code
 * keeps nesting to one level: addSubtaskTarget refuses a task that has a parent, and indent
 * resolves the row above to its top-level task. The target methods decide whether a command can
 * run, and the commands do nothing when they return nullopt.
 */
#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

// Needs exactly one selected task that is neither a subtask nor a header, and a view other than
// the logbook and the trash.
std::optional<ID<TaskItem>> WorkspaceActions::addSubtaskTarget() {
    const AppView view = navigation().shownView();
    if (view == AppView::logbook || view == AppView::trash)
        return std::nullopt;
    const QSet<ID<TaskItem>> selected = navigation().selectedTaskIds();
    if (selected.size() != 1)
        return std::nullopt;
    const std::optional<TaskItem> task = store().task(*selected.constBegin());
    if (!task || task->parentId || task->type == TaskType::header)
        return std::nullopt;
    return task->id;
}

void WorkspaceActions::addSubtaskToSelection() {
    if (const std::optional<ID<TaskItem>> parent = addSubtaskTarget())
        addSubtask(*parent);
}

void WorkspaceActions::renameSubtask(const ID<TaskItem>& subtaskId, const QString& title) {
    const std::optional<TaskItem> subtask = store().task(subtaskId);
    if (!subtask)
        return;
    const QString trimmed = title.trimmed();
    if (!trimmed.isEmpty()) {
        if (trimmed != subtask->title)
            perform(Mutation::RenameTask{subtaskId, trimmed}, uiText("action.rename", "Rename"));
        return;
    }
    // A blank title removes only a subtask that never had one, such as a new row left empty. A
    // subtask that already has a title keeps it.
    if (subtask->title.isEmpty())
        deleteSubtask(subtaskId);
}

void WorkspaceActions::deleteSubtask(const ID<TaskItem>& subtaskId) {
    perform(Mutation::DeleteTasks{{subtaskId}}, uiText("command.moveToTrash", "Move to Trash"));
}

void WorkspaceActions::indent() {
    const std::vector<TaskItem> targets = targetTasks();
    if (targets.empty())
        return;
    // Only the first target is checked, and it also decides which row counts as the one above.
    if (targets.front().parentId) {
        setLastError(uiText("error.nesting.depth", "Subtasks can't have subtasks"));
        return;
    }
    const std::vector<TaskItem> rows = pages().listModel().tasks();
    const auto first = std::find_if(rows.begin(), rows.end(),
                                    [&](const TaskItem& row) { return row.id == targets.front().id; });
    // The first row has nothing above it to nest under, and a target that is not on the page has
    // no neighbour at all.
    if (first == rows.end() || first == rows.begin())
        return;
    const TaskItem& above = *(first - 1);
    // If the row above is a subtask of P, the targets join P as its siblings; if it is a top-level
    // task, they go under that task. Either way they are added at the end.
    const ID<TaskItem> parent = above.parentId ? *above.parentId : above.id;
    std::vector<ID<TaskItem>> ids;
    for (const TaskItem& task : targets)
        ids.push_back(task.id);
    perform(Mutation::NestTasks{ids, parent, RankPosition<ID<TaskItem>>::end()},
            uiText("command.indent", "Indent"));
}

void WorkspaceActions::outdent() {
    std::vector<ID<TaskItem>> ids;
    // Targets that are already top-level are skipped, so a mixed selection detaches just its
    // subtasks. They take the status that fits the page shown, since they now stand there on their
    // own.
    for (const TaskItem& task : targetTasks())
        if (task.parentId)
            ids.push_back(task.id);
    if (ids.empty())
        return;
    const GtdStatus status = GtdTransitions::statusForView(pages().listModel().createContext);
    perform(Mutation::DetachTasks{ids, status, std::nullopt}, uiText("command.outdent", "Outdent"));
}

// Offers a toggle only for a single selected task for which the store reports subtask progress.
std::optional<ID<TaskItem>> WorkspaceActions::subtaskToggleTarget() {
    const QSet<ID<TaskItem>> selected = navigation().selectedTaskIds();
    if (selected.size() != 1 || !store().subtaskProgress(*selected.constBegin()))
        return std::nullopt;
    return *selected.constBegin();
}

void WorkspaceActions::toggleSubtasks(const ID<TaskItem>& id) {
    navigation().toggleTaskCollapsed(id);
}

// Project groups come first, so a page that lists several projects folds those and leaves single
// tasks alone. On a project's own page, or one without groups, the scope is the tasks that have
// subtask progress, headers excluded. Nullopt means there is nothing to fold.
std::optional<WorkspaceActions::FoldAllScope> WorkspaceActions::foldAllScope() {
    const std::shared_ptr<const ListModel> modelShared = pages().sharedListModel();
    const ListModel& model = *modelShared;
    std::vector<ID<Project>> projects;
    for (const ListModel::Section& section : model.sections)
        if (const auto* group = section.kind.get<ListModel::SectionKind::ProjectGroup>())
            projects.push_back(group->project.id);
    if (!model.projectId && !projects.empty())
        return FoldAllScope{FoldAllScope::Projects{std::move(projects)}};
    std::vector<ID<TaskItem>> tasks;
    for (const TaskItem& task : model.tasks())
        if (task.type != TaskType::header && store().subtaskProgress(task.id))
            tasks.push_back(task.id);
    if (tasks.empty())
        return std::nullopt;
    return FoldAllScope{FoldAllScope::Subtasks{std::move(tasks)}};
}

// The scope is worked out afresh on each call, and the same set serves folding and unfolding;
// every item in it gets the given state and is not toggled one by one.
void WorkspaceActions::foldAll(bool collapse) {
    const std::optional<FoldAllScope> scope = foldAllScope();
    if (!scope)
        return;
    if (const auto* projects = std::get_if<FoldAllScope::Projects>(&scope->value))
        navigation().setProjectsCollapsed(projects->ids, collapse);
    else if (const auto* subtasks = std::get_if<FoldAllScope::Subtasks>(&scope->value))
        navigation().setTasksCollapsed(subtasks->ids, collapse);
}

} // namespace vorlenk
