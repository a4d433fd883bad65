#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TrashViewCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <algorithm>

namespace vorlenk {

namespace {

// The name a toast gives the one project of a selection; empty unless it holds exactly one.
QString projectName(const WorkspaceStore& store, const std::vector<ID<Project>>& projects) {
    if (projects.size() != 1)
        return {};
    const std::optional<Project> project = store.project(projects.front());
    return project ? project->name : QString();
}

// The tasks a change moved to the Trash: those it found outside the Trash and left in it. The write decides
// what goes with the chosen tasks (every subtask below them, logged ones too, and the series of a
// repeating one when asked), so its own record is what a count can trust.
qint64 trashedCount(const ChangeSet& changes) {
    qint64 count = 0;
    for (std::size_t k = 0; k < changes.before.size() && k < changes.after.size(); ++k) {
        const std::optional<Synced<TaskItem>>& before = changes.before[k].row;
        const std::optional<Synced<TaskItem>>& after = changes.after[k].row;
        if (before && after && !before->model.isTrashed && after->model.isTrashed)
            ++count;
    }
    return count;
}

} // namespace

void MoveToTrashCommands::deleteSelection() {
    if (context_.navigationSelection().shownView() == AppView::trash) {
        trashView_.confirmDeletePermanently();
        return;
    }
    // Read where the page keeps them, none copied: a long page's selection can hold a hundred thousand.
    const CommandContext::TargetRows targets = context_.targetRows();
    if (targets.tasks.empty()) {
        if (const std::optional<SidebarItem> item = context_.navigationSelection().currentItem())
            deleteSidebarItem(*item);
        return;
    }
    std::vector<ID<TaskItem>> ids;
    ids.reserve(targets.tasks.size());
    bool repeating = false;
    for (const TaskItem* task : targets.tasks) {
        ids.push_back(task->id);
        repeating = repeating || task->isTemplate || task->rare->templateId.has_value();
    }
    if (repeating) {
        context_.editorNavigation().presentation().setPendingDialog(
            PendingDialog{PendingDialog::TrashRecurring{std::move(ids)}});
        return;
    }
    // The page's rows of the selected tasks go: the row selected after them was read with them.
    std::optional<ID<TaskItem>> next =
        targets.selected.isEmpty() ? selection_.selectionAfterRemoving(ids) : targets.after;
    trashTasks(std::move(ids), TrashScope::thisTask, std::move(next));
}

void MoveToTrashCommands::trashTasks(const std::vector<ID<TaskItem>>& ids, TrashScope scope) {
    // From the page as it is now: the store shows the trashed rows until it has seen the commit.
    trashTasks(ids, scope, selection_.selectionAfterRemoving(ids));
}

void MoveToTrashCommands::trashTasks(std::vector<ID<TaskItem>> chosen, TrashScope scope,
                                     std::optional<ID<TaskItem>> next) {
    context_.editorNavigation().presentation().setPendingDialog(std::nullopt);
    // Named once more by the mutation, not copied again for what follows its write.
    const auto ids = std::make_shared<const std::vector<ID<TaskItem>>>(std::move(chosen));
    const quint64 before = context_.newestUndoStep();
    // Asked for through a row's own action or for the selection: the write may end after the command.
    const bool overridden = context_.targetOverride().has_value();
    const QSet<ID<TaskItem>> selectedBefore = context_.navigationSelection().selectedTaskIds();
    context_.performThen(
        Mutation::TrashTasks{*ids, scope, true, std::nullopt}, uiText("command.moveToTrash", "Move to Trash"),
        [this, ids, next, before, overridden, selectedBefore](const std::optional<ChangeSet>& changes) {
            if (!changes)
                return;
            // The toast tells every task that went: the subtasks of a chosen parent and a chosen series too.
            context_.confirmChange(ChangeToast::Trashed{trashedCount(*changes), 0, {}}, before);
            if (const std::optional<ID<TaskItem>> focused = context_.editorNavigation().focusedSubtaskId();
                focused && std::ranges::find(*ids, *focused) != ids->end())
                context_.editorNavigation().setFocusedSubtaskId(std::nullopt);
            // A selection the person changed while the rows were written keeps their choice, less what went.
            NavigationSelection& selection = context_.navigationSelection();
            if (selection.selectedTaskIds() != selectedBefore) {
                QSet<ID<TaskItem>> kept = selection.selectedTaskIds();
                for (const ID<TaskItem>& id : *ids)
                    kept.remove(id);
                selection.setSelectedTaskIds(std::move(kept));
                return;
            }
            // Tasks acted on through a row's own action leave a plain selection as it was.
            if (selection.isSelecting() || !overridden)
                selection_.deselectRemoved(*ids, next);
        });
}

void MoveToTrashCommands::deleteSidebarItem(const SidebarItem& item) {
    PresentationStore& presentation = context_.editorNavigation().presentation();
    if (const ID<Project>* project = item.get<ID<Project>>()) {
        if (context_.store().tasksInProject(*project).empty())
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
        presentation.setPlanPendingDeletion(*plan);
    }
}

void MoveToTrashCommands::trashProject(const ID<Project>& id, TrashContents contents) {
    context_.editorNavigation().presentation().setPendingDialog(std::nullopt);
    context_.addWarningFeedback();
    const std::optional<Project> project = context_.store().project(id);
    const QString name = project ? project->name : QString();
    const quint64 before = context_.newestUndoStep();
    if (context_.perform(Mutation::TrashProject{id, contents, std::nullopt},
                         ActionName::trashProject(name)) == PerformOutcome::failed)
        return;
    context_.confirmChange(ChangeToast::Trashed{0, 1, name}, before);
    context_.navigationSelection().forgetProject(id);
    if (context_.navigationSelection().currentItem() == SidebarItem::project(id))
        context_.navigationSelection().select(SidebarItem::list(GtdList::inbox));
}

void MoveToTrashCommands::moveToTrash(const EntitySelection& selection) {
    if (selection.count() == 0)
        return;
    const QString name = uiText("command.moveToTrash", "Move to Trash");
    const quint64 before = context_.newestUndoStep();
    context_.inUndoGroup(name, [&] {
        if (!selection.tasks.empty())
            context_.perform(Mutation::TrashTasks{selection.tasks, TrashScope::thisTask, false, std::nullopt},
                             name);
        for (const ID<Project>& project : selection.projects)
            context_.perform(Mutation::TrashProject{project, TrashContents::trash, std::nullopt}, name);
    });
    // A failed or empty move made no step and so offers nothing to undo.
    context_.confirmChange(ChangeToast::Trashed{qint64(selection.tasks.size()),
                                                qint64(selection.projects.size()),
                                                projectName(context_.store(), selection.projects)},
                           before);
}

void MoveToTrashCommands::moveToTrashWithFeedback(const EntitySelection& selection) {
    context_.addWarningFeedback();
    moveToTrash(selection);
}

} // namespace vorlenk
