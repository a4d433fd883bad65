/*
 * Handles the Trash page: which rows are selected, restoring them, deleting them for good and
 * emptying the whole Trash. Row selection lives in navigation as row ids and is matched against
 * the current trash rows on each use. Destructive actions come in two steps, where a confirm
 * method only raises a dialog and its counterpart closes the dialog and does the work. The row to
 * select next is worked out before the mutations, while the selected rows are still listed.
 */
#include "VorlenkCore/API/Errors/APIError.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskDeletionWriter.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Model/UiText.h"

#include <QPointer>
#include <qcoro/qcorotask.h>

namespace vorlenk {

namespace {

QString deletePermanentlyName() {
    return uiText("command.deletePermanently", "Delete Permanently\u2026");
}

// The name a toast gives the one project restored; empty unless exactly one is.
QString restoredProjectName(const WorkspaceStore& store, const std::vector<ID<Project>>& projects) {
    if (projects.size() != 1)
        return {};
    for (const Project& project : store.visibleTrashedProjects())
        if (project.id == projects.front())
            return project.name;
    return {};
}

} // namespace

// Picks the row below the last selected one, or else the row above the first selected one. With
// rows a, b, c, d, selecting b and c gives d, and selecting c and d gives b. None comes back if no
// selected id is among the rows or the selection spans the whole list.
std::optional<QString> WorkspaceActions::rowAfterRemovingSelection(const QSet<QString>& selected,
                                                                   const std::vector<QString>& rows) {
    std::optional<qsizetype> first;
    std::optional<qsizetype> last;
    for (qsizetype index = 0; index < qsizetype(rows.size()); ++index) {
        if (!selected.contains(rows[size_t(index)]))
            continue;
        if (!first)
            first = index;
        last = index;
    }
    if (!last)
        return std::nullopt;
    if (*last + 1 < qsizetype(rows.size()))
        return rows[size_t(*last + 1)];
    if (*first > 0)
        return rows[size_t(*first - 1)];
    return std::nullopt;
}

std::vector<TrashRow> WorkspaceActions::trashRows() const {
    return store().trashRows(navigation().trashBand());
}

EntitySelection WorkspaceActions::selectedTrashEntities() const {
    return TrashRow::selection(navigation().selectedTrashRowIds(), trashRows());
}

bool WorkspaceActions::hasTrashSelection() const {
    return !navigation().selectedTrashRowIds().isEmpty();
}

// Builds the set for permanent deletion by sorting the selected rows into tasks and projects and
// passing both through expandActionSet. The confirmation counts this same set, so the number in
// the dialog matches what deletePermanently works on.
EntitySelection WorkspaceActions::trashSelection() const {
    const QSet<QString> selected = navigation().selectedTrashRowIds();
    QStringList tasks;
    QStringList projects;
    for (const TrashRow& row : trashRows()) {
        if (!selected.contains(row.id()))
            continue;
        (std::holds_alternative<TrashRow::Task>(row.value) ? tasks : projects) << row.entityId();
    }
    return MutationWriter::expandActionSet(tasks + projects, store().visibleTrashedTasks(),
                                           store().visibleTrashedProjects());
}

std::optional<QString> WorkspaceActions::nextTrashRowId() const {
    std::vector<QString> ids;
    for (const TrashRow& row : trashRows())
        ids.push_back(row.id());
    return rowAfterRemovingSelection(navigation().selectedTrashRowIds(), ids);
}

void WorkspaceActions::selectTrashRow(const std::optional<QString>& id) {
    navigation().setSelectedTrashRowIds(id ? QSet<QString>{*id} : QSet<QString>{});
}

void WorkspaceActions::restoreFromTrash() {
    const EntitySelection selection = selectedTrashEntities();
    if (selection.count() == 0)
        return;
    // The next row, the project name and the undo step are all read before the mutation: restored
    // rows leave the trash lists that the first two are looked up in.
    const std::optional<QString> next = nextTrashRowId();
    const QString name = restoredProjectName(store(), selection.projects);
    const quint64 before = newestUndoStep();
    if (perform(Mutation::RestoreFromTrash{selection}, uiText("command.restoreFromTrash", "Restore")) ==
        PerformOutcome::failed)
        return;
    selectTrashRow(next);
    confirmChange(
        ChangeToast::Restored{qint64(selection.tasks.size()), qint64(selection.projects.size()), name},
        before);
}

void WorkspaceActions::confirmDeletePermanently() {
    const qsizetype count = trashSelection().count();
    if (count > 0)
        navigation().presentation().setPendingDialog(PendingDialog{PendingDialog::DeletePermanently{count}});
}

// Deletes projects one by one, then all tasks in a single mutation. The first failure ends the run
// and leaves the row selection as it was; deletions already made are not taken back here.
void WorkspaceActions::deletePermanently() {
    navigation().presentation().setPendingDialog(std::nullopt);
    addWarningFeedback();
    const EntitySelection selection = trashSelection();
    const std::optional<QString> next = nextTrashRowId();
    for (const ID<Project>& project : selection.projects)
        if (perform(Mutation::DeleteProjectPermanently{project}, deletePermanentlyName()) ==
            PerformOutcome::failed)
            return;
    if (!selection.tasks.empty() && perform(Mutation::DeleteTasksPermanently{selection.tasks},
                                            deletePermanentlyName()) == PerformOutcome::failed)
        return;
    selectTrashRow(next);
}

// Raises the dialog only when the Trash holds something, and hands it the count to show.
void WorkspaceActions::confirmEmptyTrash() {
    const qint64 count = store().trashCount();
    if (count > 0)
        navigation().presentation().setPendingDialog(PendingDialog{PendingDialog::EmptyTrash{count}});
}

void WorkspaceActions::emptyTrash() {
    navigation().presentation().setPendingDialog(std::nullopt);
    addWarningFeedback();
    navigation().setSelectedTrashRowIds({});
    // The work outlives this call, and the object may be destroyed meanwhile. QPointer turns null
    // in that case, so every use after the co_await checks it first.
    QPointer<WorkspaceActions> self(this);
    // The lambda captures nothing and takes its values as parameters, because parameters are
    // copied into the coroutine frame while captures would die with the temporary lambda at the
    // first suspension.
    [](QPointer<WorkspaceActions> self, TrashEmptying& trash) -> QCoro::Task<void> {
        try {
            // The token is needed for the call, but nothing requests a stop on this source, so
            // emptying is not cancelled from here.
            std::stop_source never;
            co_await trash.emptyTrash(never.get_token());
        } catch (const APIError& error) {
            if (!self)
                co_return;
            // Being offline gets its own message; other API errors take the usual reporting path.
            if (error.as<APIError::Network>())
                self->setLastError(
                    uiText("trash.emptyOffline", "The Trash can only be emptied while online."));
            else
                self->reportActionError(error);
        } catch (const std::exception& error) {
            if (self)
                self->reportActionError(error);
        }
    }(self, trash());
}

// Clears the rows as well as the mode, so no hidden selection remains for a later action to pick
// up.
void WorkspaceActions::endTrashSelection() {
    navigation().setSelectedTrashRowIds({});
    navigation().setSelecting(false);
}

} // namespace vorlenk
