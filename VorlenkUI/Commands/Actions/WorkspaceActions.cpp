#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"

#include "Platform/Log/LogCategories.h"
#include "Platform/Undo/UndoManager.h"
#include "VorlenkUI/Commands/Messages/ErrorText.h"
#include "VorlenkUI/Model/CollectionIcon.h"

namespace vorlenk {

WorkspaceActions::WorkspaceActions(WorkspaceStore& store, WindowNavigation& navigation,
                                   MutationHandling& handler, TrashEmptying& trash, Calendar calendar,
                                   std::shared_ptr<const Clock> clock, QObject* parent)
    : QObject(parent), store_(store), navigation_(navigation), handler_(handler), trash_(trash),
      calendar_(std::move(calendar)), clock_(std::move(clock)) {}

WorkspaceActions::~WorkspaceActions() = default;

PerformOutcome WorkspaceActions::perform(const Mutation& mutation, const QString& actionName) {
    ChangeSet changes;
    try {
        changes = handler_.apply(mutation, actionName);
    } catch (const std::exception& error) {
        reportActionError(error);
        return PerformOutcome::failed;
    }
    if (const auto* completed = std::get_if<Mutation::SetCompleted>(&mutation.value)) {
        if (completed->completed)
            addCompletionFeedback();
        reconcileFollowUps(changes, completed->completed ? std::vector<ID<TaskItem>>{} : completed->ids);
    } else if (const auto* step = std::get_if<Mutation::SetCompletion>(&mutation.value)) {
        reconcileFollowUps(changes, step->ids);
    }
    return PerformOutcome::applied;
}

void WorkspaceActions::inUndoGroup(const QString& name, const std::function<void()>& body) {
    QPointer<UndoManager> manager = handler_.undoManager();
    if (manager)
        manager->beginUndoGrouping();
    body();
    if (manager) {
        manager->setActionName(name);
        manager->endUndoGrouping();
    }
}

void WorkspaceActions::reportActionError(const std::exception& error) {
    qCCritical(lcActions).noquote()
        << QStringLiteral("Action failed: %1").arg(QString::fromUtf8(error.what()));
    setLastError(ErrorText::of(error));
}

std::vector<TaskItem> WorkspaceActions::targetTasks() {
    std::vector<TaskItem> result;
    if (targetOverride_) {
        for (const ID<TaskItem>& id : *targetOverride_)
            if (std::optional<TaskItem> task = store_.task(id))
                result.push_back(std::move(*task));
        return result;
    }
    if (const std::optional<ID<TaskItem>> focused = navigation_.focusedSubtaskId())
        if (std::optional<TaskItem> task = store_.task(*focused))
            return {std::move(*task)};
    const QSet<ID<TaskItem>> selected = navigation_.selectedTaskIds();
    if (selected.isEmpty()) {
        if (const std::optional<ID<TaskItem>> expanded = navigation_.expandedTaskId())
            if (std::optional<TaskItem> task = store_.task(*expanded))
                return {std::move(*task)};
        return result;
    }
    for (TaskItem& task : listModel().tasks())
        if (selected.contains(task.id))
            result.push_back(std::move(task));
    return result;
}

std::vector<TaskItem> WorkspaceActions::editorTargetTasks() {
    if (targetOverride_)
        return targetTasks();
    if (const std::optional<ID<TaskItem>> expanded = navigation_.expandedTaskId())
        if (std::optional<TaskItem> task = store_.task(*expanded))
            return {std::move(*task)};
    std::vector<TaskItem> targets = targetTasks();
    if (!targets.empty())
        return targets;
    if (const std::optional<ID<TaskItem>> closing = navigation_.motion().closingEditorId())
        if (std::optional<TaskItem> task = store_.task(*closing))
            return {std::move(*task)};
    return {};
}

ListModel::ViewState WorkspaceActions::viewState(const ListFilters& filters,
                                                 const std::optional<SidebarItem>& item) const {
    ListModel::ViewState state;
    state.collapsedProjects = navigation_.collapsedProjects();
    state.filters = filters;
    state.collapsedTasks = navigation_.effectiveCollapsedTaskIds();
    state.statusGrouped = navigation_.gtdStatusGrouped();
    const ID<Project>* project = item ? item->get<ID<Project>>() : nullptr;
    state.loggedTasksShown = project && navigation_.presentation().loggedTasksShownFor() == *project;
    return state;
}

ListKey WorkspaceActions::listKey(const ListFilters& filters, const std::optional<SidebarItem>& item,
                                  const WorkspaceStore* store) const {
    const WorkspaceStore& source = store ? *store : store_;
    return ListKey{source.snapshotVersion(), source.today(), source.dueSoonDays(), item,
                   viewState(filters, item)};
}

bool WorkspaceActions::isOnScreen(const ViewPage& page) const {
    if (!page.pin)
        return page.view == navigation_.untrackedView();
    const ViewPage& shown = navigation_.pages().untrackedPage;
    return shown.pin && shown == page;
}

ListModel WorkspaceActions::listModel(const std::optional<ViewPage>& page) {
    if (page && pageStores_ && !isOnScreen(*page)) {
        if (const auto cached = listCaches_.constFind(*page); cached != listCaches_.constEnd()) {
            pageMemo_.refreshMark(*page);
            pageMemo_.hiddenReads.insert(*page);
            return cached->second;
        }
    }
    WorkspaceStore* mirror = page && pageStores_ ? pageStores_->existingMirror(*page) : nullptr;
    const WorkspaceStore& source = mirror ? *mirror : store_;
    const std::optional<SidebarItem> item = navigation_.item(page);
    // The Collections view with no collection chosen has no list (nothing falls back to the Inbox there),
    // nor have the Tags view with no tag chosen and the Review view with no project left to review.
    const AppView view = page ? page->view : navigation_.shownView();
    if (view == AppView::collections && !(item && item->get<ID<TaskCollection>>())) {
        ListModel none;
        none.glyph = CollectionIcon::glyph(std::nullopt);
        return none;
    }
    if ((view == AppView::tags && !(item && item->get<ID<Tag>>())) ||
        (view == AppView::review && !(item && item->get<ID<Project>>())))
        return ListModel{};
    ListKey key = listKey(navigation_.filters(), item, &source);
    const ViewPage cachePage = page          ? *page
                               : pageStores_ ? navigation_.page(navigation_.shownView(), std::nullopt)
                                             : ViewPage{navigation_.shownView(), std::nullopt};
    if (const auto cached = listCaches_.constFind(cachePage);
        cached != listCaches_.constEnd() && cached->first == key)
        return cached->second;
    ListModel model = ListModel::make(key.selection, key.state, source);
    listCaches_.insert(cachePage, {std::move(key), model});
    return model;
}

ListModel::Context WorkspaceActions::listContext() const {
    const std::optional<SidebarItem> item = navigation_.item(std::nullopt);
    const AppView view = navigation_.shownView();
    // The views whose list model is empty without a chosen item, as listModel has it.
    if ((view == AppView::collections && !(item && item->get<ID<TaskCollection>>())) ||
        (view == AppView::tags && !(item && item->get<ID<Tag>>())) ||
        (view == AppView::review && !(item && item->get<ID<Project>>())))
        return {};
    return ListModel::context(item, store_);
}

std::optional<FilterSummary> WorkspaceActions::filterSummary(const std::optional<ViewPage>& page) {
    if (!page || !pageStores_)
        return computeFilterSummary();
    if (isOnScreen(*page)) {
        std::optional<FilterSummary> summary = computeFilterSummary();
        pageMemo_.summaries.insert(*page, summary);
        return summary;
    }
    pageMemo_.refreshMark(*page);
    pageMemo_.hiddenReads.insert(*page);
    return pageMemo_.summaries.value(*page);
}

std::optional<FilterSummary> WorkspaceActions::computeFilterSummary() {
    if (!navigation_.filters().isActive() || navigation_.shownView() == AppView::forecast)
        return std::nullopt;
    const ListModel filtered = listModel();
    ListKey key = listKey(ListFilters::none(), navigation_.currentItem());
    if (!unfilteredCache_ || !(unfilteredCache_->first == key)) {
        ListModel model = ListModel::make(key.selection, key.state, store_);
        unfilteredCache_.emplace(std::move(key), std::move(model));
    }
    const ListFilters filters = navigation_.filters();
    if (!filters.isActive())
        return std::nullopt;
    FilterSummary summary{FilterSummary::taskRowCount(unfilteredCache_->second) -
                              FilterSummary::taskRowCount(filtered),
                          FilterSummary::phrases(filters, store_)};
    if (summary.hidden <= 0 || summary.parts.isEmpty())
        return std::nullopt;
    return summary;
}

FilterChoices
WorkspaceActions::filterChoices(const std::function<std::vector<TaskItem>(const ListFilters&)>& viewTasks) {
    const ListFilters base = navigation_.filters().withoutChoices();
    std::vector<TaskItem> tasks;
    if (viewTasks) {
        tasks = viewTasks(base);
    } else {
        ListModel::ViewState state;
        state.filters = base;
        tasks = ListModel::make(navigation_.currentItem(), state, store_).tasks();
    }
    QSet<ID<TaskItem>> listed;
    for (const TaskItem& task : tasks)
        listed.insert(task.id);
    const qsizetype count = qsizetype(tasks.size());
    for (qsizetype index = 0; index < count; ++index) {
        if (tasks[size_t(index)].parentId)
            continue;
        for (TaskItem& subtask : store_.subtasks(tasks[size_t(index)].id))
            if (!listed.contains(subtask.id)) {
                listed.insert(subtask.id);
                tasks.push_back(std::move(subtask));
            }
    }
    const ProjectAreas projects(store_.snapshot().projects);
    return FilterChoices::used(tasks, projects).keeping(navigation_.filters(), projects);
}

PageStores& WorkspaceActions::ensurePageStores() {
    if (!pageStores_) {
        pageStores_ = std::make_unique<PageStores>(store_, navigation_.pages());
        QPointer<WorkspaceActions> self(this);
        navigation_.pages().observeWillShow(this, [self](const ViewPage& page) {
            if (self)
                self->pageWillShow(page);
        });
    }
    return *pageStores_;
}

void WorkspaceActions::forgetPage(const ViewPage& page) {
    if (!(page == navigation_.pages().untrackedPage))
        listCaches_.remove(page);
    pageMemo_.refreshMarks.remove(page);
    pageMemo_.hiddenReads.remove(page);
    pageMemo_.summaries.remove(page);
    if (pageStores_)
        pageStores_->forget(page);
    navigation_.pages().forget(page);
}

void WorkspaceActions::pageWillShow(const ViewPage& page) {
    if (!pageMemo_.hiddenReads.remove(page))
        return;
    pageMemo_.refreshMark(page).raise();
}

void WorkspaceActions::setLastError(const QString& text) {
    if (lastError_ == text)
        return;
    lastError_ = text;
    emit lastErrorChanged();
}

void WorkspaceActions::setUsesTouchSurfaces(bool uses) {
    if (usesTouchSurfaces_ == uses)
        return;
    usesTouchSurfaces_ = uses;
    emit usesTouchSurfacesChanged();
}

void WorkspaceActions::setEditingTaskId(std::optional<ID<TaskItem>> id) {
    if (editingTaskId_ == id)
        return;
    editingTaskId_ = std::move(id);
    emit editingTaskIdChanged();
}

void WorkspaceActions::setStatusToast(std::optional<StatusToastMessage> toast) {
    if (statusToast_ == toast)
        return;
    statusToast_ = std::move(toast);
    emit statusToastChanged();
}

void WorkspaceActions::setUndoToast(std::optional<UndoToastMessage> toast) {
    if (undoToast_ == toast)
        return;
    undoToast_ = std::move(toast);
    emit undoToastChanged();
}

quint64 WorkspaceActions::newestUndoStep() const {
    const UndoManager* manager = handler_.undoManager();
    return manager ? manager->undoStepSerial() : 0;
}

void WorkspaceActions::showUndoToast(const QString& actionName, quint64 stepBefore) {
    UndoManager* manager = handler_.undoManager();
    if (!manager || manager->undoStepSerial() == 0 || manager->undoStepSerial() == stepBefore)
        return;
    followUndoManager(manager);
    UndoToastMessage toast;
    toast.actionName = actionName;
    toast.undoStep = manager->undoStepSerial();
    toast.showsUndo = true;
    setUndoToast(std::move(toast));
}

void WorkspaceActions::showStatus(const QString& text, quint64 stepBefore) {
    StatusToastMessage toast{QUuid::createUuid(), text};
    UndoManager* manager = handler_.undoManager();
    if (manager && manager->undoStepSerial() != 0 && manager->undoStepSerial() != stepBefore) {
        followUndoManager(manager);
        toast.undoStep = manager->undoStepSerial();
    }
    setStatusToast(std::move(toast));
}

void WorkspaceActions::confirmChange(const ChangeToast::Change& change, quint64 stepBefore) {
    if (const std::optional<QString> text = ChangeToast::text(change))
        showUndoToast(*text, stepBefore);
}

void WorkspaceActions::undoFromToast() {
    const std::optional<UndoToastMessage> toast = undoToast_;
    setUndoToast(std::nullopt);
    UndoManager* manager = handler_.undoManager();
    if (!toast || !manager || toast->undoStep == 0 || manager->undoStepSerial() != toast->undoStep)
        return;
    try {
        manager->undo();
    } catch (const std::exception& error) {
        reportActionError(error);
    }
}

void WorkspaceActions::followUndoManager(UndoManager* manager) {
    if (followedUndoManager_ == manager)
        return;
    if (followedUndoManager_)
        disconnect(followedUndoManager_, nullptr, this, nullptr);
    followedUndoManager_ = manager;
    connect(manager, &UndoManager::changed, this, &WorkspaceActions::dropStaleToasts);
}

void WorkspaceActions::dropStaleToasts() {
    if (!followedUndoManager_)
        return;
    if (undoToast_ && undoToast_->undoStep != 0 &&
        followedUndoManager_->undoStepSerial() != undoToast_->undoStep)
        setUndoToast(std::nullopt);
    if (statusToast_ && statusToast_->undoStep != 0 &&
        !followedUndoManager_->holdsUndoStep(statusToast_->undoStep))
        setStatusToast(std::nullopt);
}

void WorkspaceActions::addCompletionFeedback() {
    ++completionFeedback_;
    emit completionFeedbackChanged();
}

void WorkspaceActions::addWarningFeedback() {
    ++warningFeedback_;
    emit warningFeedbackChanged();
}

void WorkspaceActions::addDropFeedback() {
    ++dropFeedback_;
    emit dropFeedbackChanged();
}

} // namespace vorlenk
