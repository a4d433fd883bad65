/*
 * Turns the selected Trash row ids into restore, delete and empty operations, and decides which
 * row is selected afterwards. The selection lives in the window's navigation selection as row ids,
 * and the rows come from the store for the current Trash band, so ids are matched against rows at
 * each use. Restoring and deleting work out the following row before they write, because the
 * removed rows can no longer be located in the list afterwards. The confirming methods only put up
 * a dialog with a count; the methods that act take that dialog down first.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/TrashViewCommands.h"

#include "VorlenkCore/API/Errors/APIError.h"
#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/MutationHandling.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskDeletionWriter.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QPointer>
#include <QThreadPool>
#include <memory>
#include <qcoro/qcorotask.h>
#include <utility>

namespace vorlenk {

namespace {

QString deletePermanentlyName() {
    return uiText("command.deletePermanently", "Delete Permanently\u2026");
}

// The name a toast gives the one project restored; empty unless exactly one is.
QString restoredProjectName(const WorkspaceStore& store, const std::vector<ID<Project>>& projects) {
    if (projects.size() != 1)
        return {};
    // The name is looked up among the trashed projects, so it has to be read before the restore
    // takes the project out of them.
    for (const Project& project : store.visibleTrashedProjects())
        if (project.id == projects.front())
            return project.name;
    return {};
}

} // namespace

// One pass notes the first and last selected positions; the row after the last wins, then the row
// before the first. With rows A B C D, selecting B and C gives D, and selecting C and D gives B.
// Selecting B and D gives A: the unselected C between them is passed over. Selecting all four
// gives none.
std::optional<QString> TrashViewCommands::rowAfterRemovingSelection(const QSet<QString>& selected,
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
    // Selected ids that are not among the rows are ignored, so a selection made up only of such
    // ids ends here, like an empty one.
    if (!last)
        return std::nullopt;
    if (*last + 1 < qsizetype(rows.size()))
        return rows[size_t(*last + 1)];
    if (*first > 0)
        return rows[size_t(*first - 1)];
    return std::nullopt;
}

std::vector<TrashRow> TrashViewCommands::trashRows() const {
    return context_.store().trashRows(context_.navigationSelection().trashBand());
}

EntitySelection TrashViewCommands::selectedTrashEntities() const {
    return TrashRow::selection(context_.navigationSelection().selectedTrashRowIds(), trashRows());
}

bool TrashViewCommands::hasTrashSelection() const {
    return !context_.navigationSelection().selectedTrashRowIds().isEmpty();
}

// Sorts the selected rows into task and project ids, then lets expandActionSet widen them against
// the trashed records. The result can therefore count more than the selected rows, unlike
// selectedTrashEntities.
EntitySelection TrashViewCommands::trashSelection() const {
    const QSet<QString> selected = context_.navigationSelection().selectedTrashRowIds();
    QStringList tasks;
    QStringList projects;
    for (const TrashRow& row : trashRows()) {
        if (!selected.contains(row.id()))
            continue;
        (std::holds_alternative<TrashRow::Task>(row.value) ? tasks : projects) << row.entityId();
    }
    return MutationWriter::expandActionSet(tasks + projects, context_.store().visibleTrashedTasks(),
                                           context_.store().visibleTrashedProjects());
}

std::optional<QString> TrashViewCommands::nextTrashRowId() const {
    std::vector<QString> ids;
    for (const TrashRow& row : trashRows())
        ids.push_back(row.id());
    return rowAfterRemovingSelection(context_.navigationSelection().selectedTrashRowIds(), ids);
}

// No id clears the selection, which is what remains when no row is left to move to.
void TrashViewCommands::selectTrashRow(const std::optional<QString>& id) {
    context_.navigationSelection().setSelectedTrashRowIds(id ? QSet<QString>{*id} : QSet<QString>{});
}

void TrashViewCommands::restoreFromTrash() {
    // Kept by value for the whole restore: the callback compares it with the selection of that
    // later moment.
    const QSet<QString> selectedBefore = context_.navigationSelection().selectedTrashRowIds();
    if (selectedBefore.isEmpty())
        return;
    const WorkspaceStore& store = context_.store();
    // The rows the page lists when a fresh read would list the same: a long Trash is read and sorted
    // afresh each time its rows are asked for.
    const std::shared_ptr<const TrashListing> shown = listing_.lock();
    // These two stay empty when the shown listing is used. They are declared out here because
    // listing may point at fresh, which has to live until choose has run.
    std::vector<TrashRow> read;
    TrashListing fresh;
    const TrashListing* listing = shown.get();
    // A listing that is still alive is not enough: it is used only if it holds for the present
    // snapshot, retention days, band and time. The locked pointer keeps it alive until the end of
    // this method, even if the page lets go of it.
    if (!listing || !listing->holds(store.snapshot(), store.trashRetentionDays(),
                                    context_.navigationSelection().trashBand(), context_.now())) {
        read = trashRows();
        fresh.rows = TrashListing::rowsOf(read);
        listing = &fresh;
    }
    TrashListing::Chosen chosen = listing->choose(selectedBefore);
    // Nothing selected is in the listing any more, so there is nothing to write and no toast to
    // show.
    if (chosen.selection.count() == 0)
        return;
    const QString name = restoredProjectName(store, chosen.selection.projects);
    const quint64 before = context_.newestUndoStep();
    // The counts are read here because the selection is moved into the mutation below and must not
    // be read after that.
    const ChangeToast::Restored restored{qint64(chosen.selection.tasks.size()),
                                         qint64(chosen.selection.projects.size()), name};
    // The callback holds its values by copy or move, not by reference to locals, so it does not
    // depend on this method still running. Without a change set it leaves the selection alone and
    // shows no confirmation.
    context_.performThen(Mutation::RestoreFromTrash{std::move(chosen.selection)},
                         uiText("command.restoreFromTrash", "Restore"),
                         [this, next = std::move(chosen.next), before, selectedBefore,
                          restored](const std::optional<ChangeSet>& changes) {
                             if (!changes)
                                 return;
                             // A selection the person changed while the rows were written keeps their choice.
                             if (context_.navigationSelection().selectedTrashRowIds() == selectedBefore)
                                 selectTrashRow(next);
                             context_.confirmChange(restored, before);
                         });
    // A long Trash read afresh, a copy of each trashed task, is freed off the main thread.
    constexpr std::size_t freedHere = 1000;
    // A read of 999 rows is freed right here, one of 1000 goes to the pool. This comes after the
    // last use of listing, which may point into fresh. The shared pointer lets the callable be
    // copied without copying the rows.
    if (read.size() >= freedHere)
        QThreadPool::globalInstance()->start(
            [held = std::make_shared<std::pair<std::vector<TrashRow>, TrashListing>>(
                 std::move(read), std::move(fresh))]() mutable { held.reset(); });
}

void TrashViewCommands::confirmDeletePermanently() {
    // The dialog's number is that of the expanded set, so it covers what the deletion takes along
    // and not just the rows selected.
    const qsizetype count = trashSelection().count();
    if (count > 0)
        context_.editorNavigation().presentation().setPendingDialog(
            PendingDialog{PendingDialog::DeletePermanently{count}});
}

void TrashViewCommands::deletePermanently() {
    context_.editorNavigation().presentation().setPendingDialog(std::nullopt);
    context_.addWarningFeedback();
    // Both values are read before the first deletion, while the selected rows are still listed.
    const EntitySelection selection = trashSelection();
    const std::optional<QString> next = nextTrashRowId();
    // Each project is a mutation of its own. If the second of three fails, the first has been
    // deleted, the third and the tasks are not attempted, and the selection stays as it was.
    for (const ID<Project>& project : selection.projects)
        if (context_.perform(Mutation::DeleteProjectPermanently{project}, deletePermanentlyName()) ==
            PerformOutcome::failed)
            return;
    // With projects alone there is no task mutation whose callback could move the selection, so it
    // moves here.
    if (selection.tasks.empty()) {
        selectTrashRow(next);
        return;
    }
    context_.performThen(Mutation::DeleteTasksPermanently{selection.tasks}, deletePermanentlyName(),
                         [this, next](const std::optional<ChangeSet>& changes) {
                             if (changes)
                                 selectTrashRow(next);
                         });
}

void TrashViewCommands::confirmEmptyTrash() {
    // Counted by the store, regardless of which rows are selected.
    const qint64 count = context_.store().trashCount();
    if (count > 0)
        context_.editorNavigation().presentation().setPendingDialog(
            PendingDialog{PendingDialog::EmptyTrash{count}});
}

void TrashViewCommands::emptyTrash() {
    context_.editorNavigation().presentation().setPendingDialog(std::nullopt);
    context_.addWarningFeedback();
    // Cleared before the outcome is known, unlike the other commands, which wait for the result
    // before moving the selection.
    context_.navigationSelection().setSelectedTrashRowIds({});
    // The coroutine can resume after the context is gone. The guarded pointer then reads as null,
    // so it is tested before each use following the await.
    QPointer<CommandContext> self(&context_);
    // The lambda captures nothing and takes parameters instead: a coroutine keeps its parameters
    // in its own frame, whereas captures would go with the temporary lambda at the first
    // suspension.
    [](QPointer<CommandContext> self, TrashEmptying& trash) -> QCoro::Task<void> {
        try {
            // No stop is ever requested on this source; it exists only to supply the token the
            // call takes.
            std::stop_source never;
            co_await trash.emptyTrash(never.get_token());
        } catch (const APIError& error) {
            if (!self)
                co_return;
            // Being offline gets a message of its own, and other API errors take the general error
            // path.
            if (error.as<APIError::Network>())
                self->setLastError(
                    uiText("trash.emptyOffline", "The Trash can only be emptied while online."));
            else
                self->reportActionError(error);
        } catch (const std::exception& error) {
            if (self)
                self->reportActionError(error);
        }
    }(self, context_.trashEmptying());
}

bool TrashViewCommands::canEmptyTrash() const {
    return context_.store().trashCount() > 0;
}

void TrashViewCommands::endTrashSelection() {
    context_.navigationSelection().setSelectedTrashRowIds({});
    context_.navigationSelection().setSelecting(false);
}

} // namespace vorlenk
