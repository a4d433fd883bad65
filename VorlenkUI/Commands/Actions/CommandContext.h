#pragma once

#include "Platform/Clock/Clock.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Mutations/MutationHandling.h"
#include "VorlenkUI/Commands/Messages/ChangeToast.h"
#include "VorlenkUI/Commands/Messages/PerformOutcome.h"
#include "VorlenkUI/Commands/Messages/StatusToastMessage.h"
#include "VorlenkUI/Commands/Messages/UndoToastMessage.h"
#include "VorlenkUI/Navigation/Presentation/EditorPopover.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

class EditorNavigation;
class NavigationFolds;
class NavigationSelection;
class PageListModels;
class SavedNavigation;
class TrashEmptying;
class UndoManager;
class UndoSelection;
class WindowNavigation;
class WorkspaceStore;
struct ListModel;

// What every command of one window works with: the store, the window's navigation state and the mutation
// handler, the one door a change goes through (perform, with its localized undo name, and undo grouping),
// the tasks a command acts on with the page list models they are read from (PageListModels, which
// topics that read pages include themselves), and the feedback a command
// gives (the alert's error, the toasts, the feedback counters). The topic commands hold it; it holds none
// of them. It never edits a record in memory: the store publishes the new snapshot once it has observed
// the commit, so during a command's own run the store still shows the state from before it. Commands
// never throw. Main thread only.
class CommandContext : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString lastError READ lastError WRITE setLastError NOTIFY lastErrorChanged)
    Q_PROPERTY(bool usesTouchSurfaces READ usesTouchSurfaces WRITE setUsesTouchSurfaces NOTIFY
                   usesTouchSurfacesChanged)
    Q_PROPERTY(qint64 completionFeedback READ completionFeedback NOTIFY completionFeedbackChanged)
    Q_PROPERTY(qint64 warningFeedback READ warningFeedback NOTIFY warningFeedbackChanged)
    Q_PROPERTY(qint64 dropFeedback READ dropFeedback NOTIFY dropFeedbackChanged)

public:
    // The store, the navigation state and the handler outlive this object.
    CommandContext(WorkspaceStore& store, WindowNavigation& navigation, MutationHandling& handler,
                   TrashEmptying& trash, Calendar calendar, std::shared_ptr<const Clock> clock,
                   QObject* parent = nullptr);
    ~CommandContext() override;

    WorkspaceStore& store() const { return store_; }
    WindowNavigation& navigation() const { return navigation_; }
    // The navigation by topic, for a command that uses one or two of them.
    NavigationSelection& navigationSelection() const;
    EditorNavigation& editorNavigation() const;
    NavigationFolds& navigationFolds() const;
    SavedNavigation& savedNavigation() const;
    MutationHandling& handler() const { return handler_; }
    TrashEmptying& trashEmptying() const { return trash_; }
    const Calendar& calendar() const { return calendar_; }
    QDateTime now() const { return clock_->now(); }
    PageListModels& pages() const { return *pages_; }

    // Applies the mutation under the undo name. A failure is logged and shown through lastError; a
    // completion that was applied gives completion feedback and settles its follow-up tasks.
    PerformOutcome perform(const Mutation& mutation, const QString& actionName);
    // The same, giving what the mutation wrote, for a command that tells what its change took along;
    // none when it failed.
    std::optional<ChangeSet> performForChanges(const Mutation& mutation, const QString& actionName);
    // The same for a command that may act on many rows: one over many rows is written while the window
    // goes on answering, and `then` runs once it is written (with none when it failed, the alert
    // already showing why); a smaller one is applied at once and `then` runs before this returns. What
    // `then` reads of the window it reads as it is then; the command reads what it needs of the page
    // before.
    void performThen(Mutation mutation, const QString& actionName,
                     std::function<void(const std::optional<ChangeSet>&)> then);
    // The same for mutations that are one change together, each on rows of its own: one write, one undo
    // step, `then` given what they wrote together.
    void performAllThen(const std::vector<Mutation>& mutations, const QString& actionName,
                        std::function<void(const std::optional<ChangeSet>&)> then);
    // Why the last perform failed, in WorkspaceFailure's words; none when it was applied. For a caller
    // outside the window that must say why nothing was written.
    const std::optional<QString>& lastFailureReason() const { return lastFailureReason_; }
    // Applies a change the system makes on its own, off the user's undo history.
    PerformOutcome performOffTheRecord(const Mutation& mutation, const QString& actionName);
    // Runs the body inside one undo group named `name` (the handler's undo manager may be absent).
    void inUndoGroup(const QString& name, const std::function<void()>& body);
    // Runs the body as part of the undo step that made the task, while that step is still the newest and
    // the task was made untitled by a command of this window: a task typed and named is taken back by one
    // undo. Otherwise the body makes steps of its own.
    void inCreationStep(const ID<TaskItem>& task, const std::function<void()>& body);
    // The selection follows the steps the manager undoes and redoes (see UndoSelection).
    void followUndoSteps(UndoManager& manager);
    // What follows them; none before followUndoSteps.
    UndoSelection* undoSelection() const { return undoSelection_.get(); }
    // Logs the error under "actions" and shows its sentence in the window's alert.
    void reportActionError(const std::exception& error);
    // After a completion change: announces the follow-ups the writer created, moved to the trash, or kept
    // because they were edited, in that priority, in one status toast at most.
    void reconcileFollowUps(const ChangeSet& changes, const std::vector<ID<TaskItem>>& reopened);
    static std::optional<QString> createdFollowUpsText(const std::vector<TaskItem>& created);

    // The tasks a command acts on: the explicit override, else the subtask focused in the inline editor,
    // else the edited task while no row is selected, else the selected rows the current page shows, in
    // page order.
    std::vector<TaskItem> targetTasks();
    // The same tasks where the page or the store keeps them, none copied, for a command over the
    // selection of a long page: `tasks` point into `source`, which holds them while it lives. `selected`
    // is the selection they were read by when they are the page's rows of the selected tasks, else empty;
    // `after` is then the page's row selected once those rows leave it (see RowAfterRemoval), read in the
    // same walk of the page.
    struct TargetRows {
        std::shared_ptr<const void> source;
        std::vector<const TaskItem*> tasks;
        QSet<ID<TaskItem>> selected{};
        std::optional<ID<TaskItem>> after{};
    };
    TargetRows targetRows();
    // Prefers the task open in the inline editor, then targetTasks(), then the task whose editor is
    // closing.
    std::vector<TaskItem> editorTargetTasks();
    bool hasTaskSelection() const;
    // Explicit targets for the command being run; a swipe or bulk action sets it around one command.
    const std::optional<std::vector<ID<TaskItem>>>& targetOverride() const { return targetOverride_; }
    void setTargetOverride(std::optional<std::vector<ID<TaskItem>>> ids) { targetOverride_ = std::move(ids); }
    // Opens the editor popover for the editor's targets.
    void openPopover(EditorPopover::Kind kind);

    const QString& lastError() const { return lastError_; }
    void setLastError(const QString& text);
    // The command layer's touch behaviour (undo toasts after bulk actions, moves and trashing, project
    // details as a sheet), switched on for good by a touch shell (TouchShellSurfaces); the desktop
    // window never sets it and keeps the desktop behaviour.
    bool usesTouchSurfaces() const { return usesTouchSurfaces_; }
    void setUsesTouchSurfaces(bool uses);
    // The window's lists describe the task drops let go on them instead of applying them: a developer's
    // look at what a drop would mean ("--drop-spike" at launch). Fixed for the window's life; not observed.
    bool showsDropDiagnostics() const { return showsDropDiagnostics_; }
    void setShowsDropDiagnostics(bool shows) { showsDropDiagnostics_ = shows; }
    const std::optional<ID<TaskItem>>& editingTaskId() const { return editingTaskId_; }
    void setEditingTaskId(std::optional<ID<TaskItem>> id);
    const std::optional<StatusToastMessage>& statusToast() const { return statusToast_; }
    void setStatusToast(std::optional<StatusToastMessage> toast);
    // A new notice; the window clears it after 2.5 s unless a newer one replaced it.
    void showStatus(const QString& text) { setStatusToast(StatusToastMessage{QUuid::createUuid(), text}); }
    // A notice about the change made since `stepBefore` (see newestUndoStep): it goes as soon as that
    // change is undone. Without a new step it is a plain notice.
    void showStatus(const QString& text, quint64 stepBefore);

    const std::optional<UndoToastMessage>& undoToast() const { return undoToast_; }
    void setUndoToast(std::optional<UndoToastMessage> toast);
    // The newest undo step's serial now (0 without an undo manager). A command takes it before it runs
    // and hands it to showUndoToast.
    quint64 newestUndoStep() const;
    // Shows a notice whose Undo undoes the step the command just made: the step on top of the undo stack,
    // when it came on top since `stepBefore`. A command that failed or wrote nothing recorded no step and
    // shows no notice, so no Undo could take back an older, unrelated change. The notice goes away by
    // itself as soon as that step stops being the newest (undone from the menu, or another on top of it).
    void showUndoToast(const QString& actionName, quint64 stepBefore);
    // Confirms a change that sent items elsewhere, in the words of ChangeToast, in the undo toast of the
    // step the command made since `stepBefore`; nothing when it made none or the change has no words.
    void confirmChange(const ChangeToast::Change& change, quint64 stepBefore);
    // The toast's Undo: clears the notice, then undoes its step while that step is still the newest;
    // otherwise it undoes nothing, so it never takes back an unrelated change.
    void undoFromToast();

    // Counters a touch layout follows to give a haptic tick: one per applied completion, per destructive
    // step (a warning: a deletion, a move to the Trash) and per drop that landed. No desktop view reads them;
    // the commands raise them all the same, so a touch layout and the tests see the same feedback.
    qint64 completionFeedback() const { return completionFeedback_; }
    qint64 warningFeedback() const { return warningFeedback_; }
    qint64 dropFeedback() const { return dropFeedback_; }
    void addCompletionFeedback();
    void addWarningFeedback();
    void addDropFeedback();

signals:
    void lastErrorChanged();
    void usesTouchSurfacesChanged();
    void editingTaskIdChanged();
    void statusToastChanged();
    void undoToastChanged();
    void completionFeedbackChanged();
    void warningFeedbackChanged();
    void dropFeedbackChanged();

private:
    // What every applied change gives besides its write: the created task's step, completion feedback and
    // follow-ups.
    void afterApplied(const Mutation& mutation, const ChangeSet& changes);
    // What performThen and performAllThen do once the handler is done with the mutations.
    std::function<void(AppliedMutation)>
    whenApplied(std::shared_ptr<const std::vector<Mutation>> mutations,
                std::function<void(const std::optional<ChangeSet>&)> then);
    void followUndoManager(UndoManager* manager);
    // The undo toast goes once its step is no longer the newest, a notice once its change was undone.
    void dropStaleToasts();

    WorkspaceStore& store_;
    WindowNavigation& navigation_;
    MutationHandling& handler_;
    TrashEmptying& trash_;
    Calendar calendar_;
    std::shared_ptr<const Clock> clock_;

    QString lastError_;
    std::optional<QString> lastFailureReason_;
    bool usesTouchSurfaces_ = false;
    bool showsDropDiagnostics_ = false;
    std::optional<ID<TaskItem>> editingTaskId_;
    std::optional<StatusToastMessage> statusToast_;
    std::optional<UndoToastMessage> undoToast_;
    QPointer<UndoManager> followedUndoManager_;
    std::optional<std::vector<ID<TaskItem>>> targetOverride_;
    qint64 completionFeedback_ = 0;
    qint64 warningFeedback_ = 0;
    qint64 dropFeedback_ = 0;

    std::unique_ptr<PageListModels> pages_;
    std::unique_ptr<UndoSelection> undoSelection_;
    // The targets read last for a few selected rows, with the page model and selection they were read
    // from: the menus and the popover they open ask several times over one page, and a long page takes
    // a walk of all its rows each time. A model is never changed once made, so its identity stands for
    // what it shows.
    struct ReadTargets {
        std::weak_ptr<const ListModel> model;
        QSet<ID<TaskItem>> selected;
        std::vector<TaskItem> tasks;
    };
    std::optional<ReadTargets> readTargets_;
    // The last task made untitled here and the undo step that made it.
    std::optional<std::pair<ID<TaskItem>, quint64>> createdUntitled_;
};

} // namespace vorlenk
