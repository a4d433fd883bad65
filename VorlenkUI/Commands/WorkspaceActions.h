#pragma once

#include "Platform/Clock/Clock.h"
#include "VorlenkCore/Capture/CaptureParse.h"
#include "VorlenkCore/Capture/CaptureTarget.h"
#include "VorlenkCore/Capture/PeerTextFormat.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Lists/Filters/FilterChoices.h"
#include "VorlenkCore/Mutations/CaptureOutcome.h"
#include "VorlenkCore/Mutations/MutationHandling.h"
#include "VorlenkCore/Ranks/RankSlot.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/IntentPerforming.h"
#include "VorlenkUI/Commands/ListKey.h"
#include "VorlenkUI/Commands/NewTaskPlacement.h"
#include "VorlenkUI/Commands/OpenSubtasksChoice.h"
#include "VorlenkUI/Commands/PageMemo.h"
#include "VorlenkUI/Commands/PageStores.h"
#include "VorlenkUI/Commands/PerformOutcome.h"
#include "VorlenkUI/Commands/StatusToastMessage.h"
#include "VorlenkUI/Commands/TaskDraft.h"
#include "VorlenkUI/Commands/UndoToastMessage.h"
#include "VorlenkUI/ListModel/FilterSummary.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorlenk {

// The command layer of one window: every change a user makes to the workspace from the window goes
// through here. A command reads the store and the window's navigation state, decides which items it
// acts on, hands one mutation (or several, grouped into one undo step) with a localized undo name to the
// mutation handler, and reports the outcome. It never edits a record in memory: the store publishes the
// new snapshot once it has observed the commit, so during a command's own run the store still shows
// the state from before it. Commands never throw. Main thread only.
class WorkspaceActions : public QObject, public IntentPerforming {
    Q_OBJECT
    Q_PROPERTY(QString lastError READ lastError WRITE setLastError NOTIFY lastErrorChanged)
    Q_PROPERTY(bool usesTouchSurfaces READ usesTouchSurfaces WRITE setUsesTouchSurfaces NOTIFY
                   usesTouchSurfacesChanged)
    Q_PROPERTY(qint64 completionFeedback READ completionFeedback NOTIFY completionFeedbackChanged)
    Q_PROPERTY(qint64 warningFeedback READ warningFeedback NOTIFY warningFeedbackChanged)
    Q_PROPERTY(qint64 dropFeedback READ dropFeedback NOTIFY dropFeedbackChanged)

public:
    // The store, the navigation state and the handler outlive this object.
    WorkspaceActions(WorkspaceStore& store, WindowNavigation& navigation, MutationHandling& handler,
                     TrashEmptying& trash, Calendar calendar, std::shared_ptr<const Clock> clock,
                     QObject* parent = nullptr);
    ~WorkspaceActions() override;

    WorkspaceStore& store() const { return store_; }
    WindowNavigation& navigation() const { return navigation_; }
    MutationHandling& handler() const { return handler_; }
    const Calendar& calendar() const { return calendar_; }
    QDateTime now() const { return clock_->now(); }

    // Applies the mutation under the undo name. A failure is logged and shown through lastError; a
    // completion that was applied gives completion feedback and settles its follow-up tasks.
    PerformOutcome perform(const Mutation& mutation, const QString& actionName);
    // Logs the error under "actions" and shows its sentence in the window's alert.
    void reportActionError(const std::exception& error);

    // The tasks a command acts on: the explicit override, else the subtask focused in the inline editor,
    // else the edited task while no row is selected, else the selected rows the current page shows, in
    // page order.
    std::vector<TaskItem> targetTasks();
    // Prefers the task open in the inline editor, then targetTasks(), then the task whose editor is
    // closing.
    std::vector<TaskItem> editorTargetTasks();
    bool hasTaskSelection() const { return !navigation_.selectedTaskIds().isEmpty(); }

    // Completion. Completing asks first (the window's completeTasks dialog) when one of the tasks has
    // an open direct subtask; reopening never asks.
    void setCompleted(const std::vector<ID<TaskItem>>& ids, bool completed);
    // The dialog's answer, one undo step "Complete"; a failed step before the completion stops it.
    void resolveOpenSubtasks(const std::vector<ID<TaskItem>>& ids, OpenSubtasksChoice choice);
    // A tenth up or down on the targets; a task that reaches 1.0 is completed as a step of its own.
    void stepCompletion(bool down);
    void toggleFlag(const ID<TaskItem>& id);

    // Follow-ups.
    void setTaskOptions(const ID<TaskItem>& id, const TaskOptions& options);
    // After a completion change: announces the follow-ups the writer created, moved to the trash, or kept
    // because they were edited, in that priority, in one status toast at most.
    void reconcileFollowUps(const ChangeSet& changes, const std::vector<ID<TaskItem>>& reopened);
    static std::optional<QString> createdFollowUpsText(const std::vector<TaskItem>& created);

    // New-task drafts and placement.
    const std::optional<TaskDraft>& newTaskFormSeed() const { return newTaskFormSeed_; }
    void setNewTaskFormSeed(std::optional<TaskDraft> seed);
    // The draft a task created on the page on screen starts from.
    TaskDraft defaultTaskDraft();
    // The Forecast view, or the Upcoming list: pages ordered by date.
    bool isDatedPage();
    // The page's row of the task, or of its parent when the page shows the parent too.
    std::optional<TaskItem> anchorTask(const ID<TaskItem>& after);
    // The anchor of the one selected task; none unless exactly one is selected.
    std::optional<TaskItem> selectionAnchorTask();
    static std::optional<std::vector<TaskItem>> sectionTasks(const ContainerKey& key, const ListModel& model);
    // The container the task's row belongs to: its parent's subtasks, else the section that shows it.
    std::optional<ContainerKey> containerKey(const ID<TaskItem>& id);
    // Where a directly created task is ranked on the page on screen.
    RankSlot<ID<TaskItem>> rankSlot(const NewTaskPlacement& placement);
    // Among the workspace's top-level open tasks.
    RankSlot<ID<TaskItem>> rankSlot(const RankPosition<ID<TaskItem>>& anchor) const;
    static RankSlot<ID<TaskItem>> rankSlot(std::optional<qsizetype> beforeIndex,
                                           const std::vector<TaskItem>& tasks);

    // Task creation. Each command is one undo step named after it.
    bool canCreateTask() const;
    // An empty task on the page on screen, opened in the inline editor.
    void newTask(const NewTaskPlacement& placement);
    // Creates the task in the slot; on a plan's page it joins the plan in the same undo step.
    bool createTask(const TaskItem& task, const std::optional<RankSlot<ID<TaskItem>>>& slot,
                    const QString& actionName);
    std::optional<ID<TaskItem>> createTaskFromDraft(const TaskDraft& draft);
    CaptureOutcome createTask(const CaptureParse& parse, const CaptureDestination& destination,
                              const std::optional<QString>& actionName = std::nullopt);
    struct ResolvedTags {
        std::vector<ID<Tag>> ids;
        bool failed = false;
    };
    // Existing tags by name (ignoring case), new ones made for the rest, each listed once.
    ResolvedTags resolveTagIds(const QStringList& names, const QString& actionName);
    CaptureDestination defaultCaptureDestination();
    std::vector<CaptureTarget> captureTargets() const { return store_.captureTargets(); }
    CaptureParse parseQuickEntry(const QString& text) const;
    std::optional<ID<TaskItem>> addTask(const QString& text, const CaptureDestination& destination,
                                        const std::optional<QString>& actionName = std::nullopt);
    // Pasted lines become tasks at the end of the page on screen.
    std::vector<ID<TaskItem>> pasteTasks(const QString& text);
    std::vector<ID<TaskItem>> importQuickEntryText(const QString& text, const CaptureDestination& destination,
                                                   const std::optional<QString>& actionName = std::nullopt);
    struct PasteDestination {
        GtdStatus status = GtdStatus::inbox;
        std::optional<ID<Project>> projectId{};
        std::optional<ID<Area>> areaId{};
        std::vector<TaskItem> siblings{};
    };
    std::vector<ID<TaskItem>> importText(const QString& text, const PasteDestination& destination,
                                         const QString& actionName);
    std::vector<ID<TaskItem>> createPeerTask(const PeerRichTask& rich, const PasteDestination& destination,
                                             const QString& actionName);

    // Subtasks and the inline editor, as far as creation needs them.
    std::optional<ID<TaskItem>> createSubtask(const QString& title, const ID<TaskItem>& parentId,
                                              const RankPosition<ID<TaskItem>>& position);
    std::optional<ID<TaskItem>> addSubtask(const ID<TaskItem>& parentId);
    void openEditor(const ID<TaskItem>& id);

    // Automation. A completion asked for by an intent or a widget is not the user's own step, so it stays
    // off the window's undo history; a missing task is not an error.
    CompleteTaskOutcome completeTask(const ID<TaskItem>& id, const QString& actionName) override;
    const WorkspaceStore& readModel() const override { return store_; }
    CaptureParse parseCapture(const QString& text) const override { return parseQuickEntry(text); }
    CaptureOutcome addCapture(const CaptureParse& parse, const CaptureDestination& destination,
                              const std::optional<QString>& actionName) override {
        return createTask(parse, destination, actionName);
    }
    void showList(GtdList list) override { navigation_.showList(list); }

    // Drops and moves (the row and section targets and forecast days so far).
    void dropTasks(const std::vector<ID<TaskItem>>& ids, const DropTarget& target);
    PerformOutcome reorderTasks(const std::vector<ID<TaskItem>>& ids, const ContainerKey& key,
                                const RankPosition<ID<TaskItem>>& position);

    // Page list models. A page's model is rebuilt only when its key changed; a kept page off screen
    // serves its last model unchanged until it is about to be shown again.
    // The list model of a page (none: the page on screen).
    ListModel listModel(const std::optional<ViewPage>& page = std::nullopt);
    // The per-page state a page's model is built with.
    ListModel::ViewState viewState(const ListFilters& filters, const std::optional<SidebarItem>& item) const;
    ListKey listKey(const ListFilters& filters, const std::optional<SidebarItem>& item,
                    const WorkspaceStore* store = nullptr) const;
    // What the filters hide on a page (none: the page on screen); none when they hide nothing.
    std::optional<FilterSummary> filterSummary(const std::optional<ViewPage>& page = std::nullopt);
    std::optional<FilterSummary> computeFilterSummary();
    // The tags, projects and areas the filter menus offer: those the page's tasks (and their subtasks)
    // use under the filters without their own choices, plus whatever is chosen now.
    FilterChoices
    filterChoices(const std::function<std::vector<TaskItem>(const ListFilters&)>& viewTasks = {});
    // Called by the window's page deck before it keeps pages.
    PageStores& ensurePageStores();
    // The page deck no longer keeps the page.
    void forgetPage(const ViewPage& page);
    // The page is about to come on screen.
    void pageWillShow(const ViewPage& page);
    bool isOnScreen(const ViewPage& page) const;
    PageMemo& pageMemo() { return pageMemo_; }
    bool hasCachedModel(const ViewPage& page) const { return listCaches_.contains(page); }

    // Explicit targets for the command being run; a swipe or bulk action sets it around one command.
    const std::optional<std::vector<ID<TaskItem>>>& targetOverride() const { return targetOverride_; }
    void setTargetOverride(std::optional<std::vector<ID<TaskItem>>> ids) { targetOverride_ = std::move(ids); }

    const QString& lastError() const { return lastError_; }
    void setLastError(const QString& text);
    bool usesTouchSurfaces() const { return usesTouchSurfaces_; }
    void setUsesTouchSurfaces(bool uses);
    const std::optional<ID<TaskItem>>& editingTaskId() const { return editingTaskId_; }
    void setEditingTaskId(std::optional<ID<TaskItem>> id);
    const std::optional<StatusToastMessage>& statusToast() const { return statusToast_; }
    void setStatusToast(std::optional<StatusToastMessage> toast);
    // A new notice; the window clears it after 2.5 s unless a newer one replaced it.
    void showStatus(const QString& text) { setStatusToast(StatusToastMessage{QUuid::createUuid(), text}); }

    const std::optional<UndoToastMessage>& undoToast() const { return undoToast_; }
    void setUndoToast(std::optional<UndoToastMessage> toast);
    // Shows a notice whose Undo undoes the step on top of the undo stack now, the one the command just
    // made. Call it only after the command's mutations succeeded. The notice goes away by itself as soon
    // as that step stops being the newest (undone from the menu, or another step made on top of it).
    void showUndoToast(const QString& actionName);
    // The toast's Undo: clears the notice, then undoes its step while that step is still the newest;
    // otherwise it undoes nothing, so it never takes back an unrelated change.
    void undoFromToast();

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
    void newTaskFormSeedChanged();
    void completionFeedbackChanged();
    void warningFeedbackChanged();
    void dropFeedbackChanged();

private:
    // Runs the body inside one undo group named `name` (the handler's undo manager may be absent).
    void inUndoGroup(const QString& name, const std::function<void()>& body);
    void followUndoManager(UndoManager* manager);
    void dropStaleUndoToast();

    WorkspaceStore& store_;
    WindowNavigation& navigation_;
    MutationHandling& handler_;
    TrashEmptying& trash_;
    Calendar calendar_;
    std::shared_ptr<const Clock> clock_;

    QString lastError_;
    bool usesTouchSurfaces_ = false;
    std::optional<ID<TaskItem>> editingTaskId_;
    std::optional<StatusToastMessage> statusToast_;
    std::optional<UndoToastMessage> undoToast_;
    std::optional<TaskDraft> newTaskFormSeed_;
    QPointer<UndoManager> followedUndoManager_;
    std::optional<std::vector<ID<TaskItem>>> targetOverride_;
    qint64 completionFeedback_ = 0;
    qint64 warningFeedback_ = 0;
    qint64 dropFeedback_ = 0;

    std::unique_ptr<PageStores> pageStores_;
    PageMemo pageMemo_;
    QHash<ViewPage, std::pair<ListKey, ListModel>> listCaches_;
    std::optional<std::pair<ListKey, ListModel>> unfilteredCache_;
};

} // namespace vorlenk
