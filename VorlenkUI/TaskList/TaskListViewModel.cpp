#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include "Platform/Concurrency/ReleaseInBackground.h"
#include "Platform/Log/IntervalRecorder.h"
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Gtd/Drops/DropZone.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/KeyboardActionCommands.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/ConversionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/DraftCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/StatusGroupCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SubtaskCommands.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Commands/Add/NewTaskPlacement.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/Appearance/ReadingFont.h"
#include "VorlenkUI/Design/ContentColumnChrome.h"
#include "VorlenkUI/Design/HexColor.h"
#include "VorlenkUI/Design/Motion.h"
#include "VorlenkUI/Design/Type/RowRhythm.h"
#include "VorlenkUI/ListChrome/EmptySpaceDoubleClick.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/NavigationStore.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"
#include "VorlenkUI/Sidebar/Drops/DragSession.h"
#include "VorlenkUI/Sidebar/Drops/TaskDragCard.h"
#include "VorlenkUI/TaskList/Drops/ListDropHandling.h"
#include "VorlenkUI/TaskList/ExpandOnDoubleClick.h"
#include "VorlenkUI/TaskList/GhostMenuPages.h"
#include "VorlenkUI/TaskList/Rules/DragEdgeScroll.h"
#include "VorlenkUI/TaskList/Rules/RowShiftEasing.h"
#include "VorlenkUI/TaskList/Rules/SoftSelection.h"
#include "VorlenkUI/TaskList/Rules/TaskListRowRules.h"
#include "VorlenkUI/TaskList/TaskListEntries.h"

#include <QClipboard>
#include <QDrag>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPointer>
#include <algorithm>

namespace vorlenk {

namespace {
Q_LOGGING_CATEGORY(lcDragDrop, "vorlenk.dragdrop")
}

TaskListViewModel::TaskListViewModel(ViewPage page, WorkspaceActions& actions, QObject* parent)
    : TaskListViewModel(std::move(page), actions, PageSource{}, parent) {}

TaskListViewModel::TaskListViewModel(ViewPage page, WorkspaceActions& actions, PageSource source,
                                     QObject* parent)
    : QObject(parent), page_(std::move(page)), actions_(actions), source_(std::move(source)) {
    rows_.setParent(this);
    schedules_ = new RowSchedules(actions_, actions_.editing(), actions_.statusGroups(), page_, this);
    if (auto* store = dynamic_cast<NavigationStore*>(&actions_.navigation())) {
        followsNavigation_ = true;
        const auto follow = [this] {
            if (active_)
                refresh();
            else
                stale_ = true;
        };
        connect(store, &NavigationStore::selectedTaskIdsChanged, this, follow);
        connect(store, &NavigationStore::expandedTaskIdChanged, this, follow);
        connect(store, &NavigationStore::collapsedTaskIdsChanged, this, follow);
        connect(store, &NavigationStore::collapsedProjectsChanged, this, follow);
        connect(store, &NavigationStore::filtersChanged, this, follow);
        connect(&store->presentation(), &PresentationStore::loggedTasksShownForChanged, this, follow);
        connect(store, &NavigationStore::expandedProjectDetailsChanged, this, follow);
        // A page of a view whose selection it shows (the Review page's project, the Collections page's
        // collection, the Tags page's tag) follows that selection.
        if (page_.view == AppView::review || page_.view == AppView::collections ||
            page_.view == AppView::tags)
            connect(&store->pageSelection(page_.view), &PageSelection::itemChanged, this, follow);
        // A row returning from its editor holds its decorations back until the closing motion ends.
        connect(&store->motion(), &RowMotionStore::closingEditorIdChanged, this, follow);
        connect(&store->motion(), &RowMotionStore::editorClosedIdChanged, this, follow);
        // A folding task's subtasks stay until the fold has played, then go; the rows that stay come to
        // rest when it ends, whatever frame the ticker drew last.
        connect(&store->motion(), &RowMotionStore::taskFoldChanged, this, [this, follow] {
            follow();
            if (active_)
                emit foldFrameChanged();
        });
        connect(&store->motion(), &RowMotionStore::foldFrameChanged, this, [this] {
            if (active_ && actions_.navigation().motion().taskFold())
                emit foldFrameChanged();
        });
        focus_ = new ColumnFocus(*store, page_, KeyboardColumn::content, this);
        connect(focus_, &ColumnFocus::isFocusedChanged, this, &TaskListViewModel::keyboardFocusedChanged);
        connect(focus_, &ColumnFocus::isFocusedChanged, this, &TaskListViewModel::followFocusRing);
        const auto editing = [this] {
            focus_->setEditing(actions_.editingTaskId().has_value() ||
                               actions_.drafts().newTaskFormSeed().has_value());
        };
        connect(&actions_, &WorkspaceActions::editingTaskIdChanged, this, editing);
        connect(&actions_.drafts(), &DraftCommands::newTaskFormSeedChanged, this, editing);
    }
    // Density, contrast, text size and the reading font change the rows' look at once.
    const auto follow = [this] {
        if (active_)
            refresh();
        else
            stale_ = true;
    };
    connect(&InterfaceSettings::instance(), &InterfaceSettings::displayChanged, this, follow);
    connect(&InterfaceSettings::instance(), &InterfaceSettings::densityChanged, this, follow);
    connect(&InterfaceSettings::instance(), &InterfaceSettings::readingFontChanged, this, follow);
    // The badges and tag chips take their colours from the palette: a new one (dark mode) repaints them.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    refresh();
}

bool TaskListViewModel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
        emit inksChanged();
        if (active_)
            refresh();
        else
            stale_ = true;
    }
    return QObject::eventFilter(watched, event);
}

QObject* TaskListViewModel::ghostMenu(const QString& rowId) {
    const TaskListEntry* found = entry(rowId);
    if (!found || !found->seriesGhost->has_value())
        return nullptr;
    QPointer<GhostMenu>& menu = ghostMenus_[rowId];
    if (menu) {
        menu->setGhost(**found->seriesGhost);
        return menu.data();
    }
    menu = new GhostMenu(actions_.series(), **found->seriesGhost, this);
    WorkspaceActions* actions = &actions_;
    menu->setPageMaker([actions](GhostMenu& owner, GhostMenuState::Page page) {
        return GhostMenuPages::make(*actions, actions->series(), owner, page);
    });
    return menu.data();
}

void TaskListViewModel::dropGoneGhostMenus() {
    for (auto it = ghostMenus_.begin(); it != ghostMenus_.end();) {
        const TaskListEntry* found = entry(it->first);
        // A row's view holds its menu for as long as the row lives: a changed series template updates the
        // menu in place, so the view's menu never goes dead.
        if (found && found->seriesGhost->has_value() && it->second) {
            it->second->setGhost(**found->seriesGhost);
            ++it;
            continue;
        }
        // A menu still open on screen goes later, with the row's view.
        if (it->second)
            it->second->deleteLater();
        it = ghostMenus_.erase(it);
    }
}

QString TaskListViewModel::identity() const {
    WindowNavigation& navigation = actions_.navigation();
    const std::optional<SidebarItem> item = navigation.item(page_);
    // Another reading font lays the list out anew, so it is another list.
    return (item ? item->description() : QString()) + (navigation.gtdStatusGrouped() ? u'+' : u'-') +
           toRaw(currentReadingFont());
}

void TaskListViewModel::scheduleFullList(const QString& identity) {
    if (scheduled_ == identity)
        return;
    scheduled_ = identity;
    QPointer<TaskListViewModel> self(this);
    auto release = [self, identity] {
        if (!self)
            return;
        self->scheduled_.reset();
        // A page built ahead off screen keeps its first frame's lines until it is shown: the rest of a
        // long list is made as it comes on screen, and only the pages looked at hold theirs.
        if (!self->active_) {
            self->stale_ = true;
            return;
        }
        if (self->gate_.markShown(identity))
            self->refresh();
    };
    // The rest of a list cut short waits until its leading lines are on screen; the loop's next pause
    // comes before the window's next frame.
    if (gate_.cutFrame() == identity)
        Motion::afterNextFrame(std::move(release));
    else
        Motion::afterCommit(std::move(release));
}

void TaskListViewModel::setCalendarAgenda(std::map<DayDate, std::vector<AgendaRow>> agenda,
                                          std::optional<DayRange> days) {
    if (agenda == agenda_ && days == agendaDays_)
        return;
    agenda_ = std::move(agenda);
    agendaDays_ = days;
    ++agendaSerial_;
    if (active_)
        refresh();
    else
        stale_ = true;
}

void TaskListViewModel::setRowLayout(TaskRowLayout layout) {
    if (layout == rowLayout_)
        return;
    rowLayout_ = layout;
    refresh();
}

void TaskListViewModel::toggleAttachments(const QString& rowId) {
    const std::optional<TaskItem> task = rowTask(rowId);
    if (!task)
        return;
    // Shown while the task's editor is open: a second click closes it.
    if (actions_.navigation().expandedTaskId() == task->id)
        actions_.editing().closeEditor();
    else
        actions_.editing().openEditor(task->id);
    refreshAfterCommand();
}

bool TaskListViewModel::contextFitsBesideBadges(double available, double contextWidth,
                                                double badgesWidth) const {
    return TaskRowContent::contextFitsBesideBadges(available, contextWidth, badgesWidth);
}

void TaskListViewModel::setKeyboardFocused(bool focused) {
    if (focus_)
        focus_->setFocused(focused);
}

void TaskListViewModel::viewShown() {
    if (focus_)
        focus_->viewShown();
}

void TaskListViewModel::setActive(bool active) {
    active_ = active;
    schedules_->setActive(active);
    if (active_ && stale_)
        refresh();
}

QString TaskListViewModel::emptyHint() {
    return uiText("list.emptyHint", "Press Space or Ctrl+N to add a task.");
}

int TaskListViewModel::quickMilliseconds() const {
    const std::optional<MotionPreset> quick = Motion::quick();
    return quick ? quick->durationMs() : 0;
}

void TaskListViewModel::refresh() {
    const SignpostInterval interval(QStringLiteral("taskList.build"));
    stale_ = false;
    WindowNavigation& navigation = actions_.navigation();
    const std::shared_ptr<const ListModel> shared = source_.model
                                                        ? std::make_shared<const ListModel>(source_.model())
                                                        : actions_.pages().sharedListModel(page_);
    const ListModel& model = *shared;
    const RowDensity density = currentRowDensity();
    TaskListEntries::Context context{actions_.store(), actions_.calendar()};
    context.page = navigation.item(page_);
    context.selected = navigation.selectedTaskIds();
    context.collapsedTasks = navigation.collapsedTaskIds();
    context.openTask = navigation.expandedTaskId();
    context.closingEditor = navigation.motion().closingEditorId();
    context.closedEditor = navigation.motion().editorClosedId();
    context.density = density;
    context.layout = rowLayout_;
    const DisplayAccessibility display = DisplayAccessibility::current();
    context.accessibilitySize = display.largeText;
    context.increaseContrast = display.increaseContrast;
    // A process without a GUI application (a tool, a test) has only the default palette.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        context.palette = QGuiApplication::palette();
    // The first frame after a switch to this list lays out its leading rows; the rest follows once
    // that frame is out. A list revealing a task shows it whole at once.
    const QString key = identity();
    const auto* windowStore = dynamic_cast<const NavigationStore*>(&navigation);
    const bool revealing = windowStore && windowStore->revealedTaskId().has_value();
    const bool whole = revealing || gate_.wasShown(key);
    const DayDate today = actions_.store().today();
    // The same model, calendar and day give the items the lines were built from: a refresh for the
    // window's state alone (a selection, an open editor) reads them there instead of copying every
    // section's rows again.
    const ItemsSource itemsSource{shared.get(), agendaSerial_, today, key};
    const bool reused = basis_ && whole && !source_.items && shared == model_ && basisItems_ == itemsSource;
    std::vector<AgendaSectionItem> built;
    // The sections are copied into the items once, by whichever way the page makes them.
    if (!reused) {
        if (source_.items) {
            built = source_.items(model);
        } else if (context.page == SidebarItem::list(GtdList::upcoming) && agendaDays_) {
            built = AgendaSectionItem::merged(
                model.sections,
                AgendaSectionItem::bucketRows(agenda_, AgendaSectionItem::upcomingRange(today, agendaDays_),
                                              today, actions_.calendar()),
                today);
        } else {
            built = AgendaSectionItem::plain(model.sections);
            // Today's events stand first, in a block of their own without a header.
            const auto found =
                context.page == SidebarItem::list(GtdList::today) ? agenda_.find(today) : agenda_.end();
            if (found != agenda_.end() && !found->second.empty()) {
                ListModel::Section block{QStringLiteral("calendar-today"), ListModel::SectionKind::flat(),
                                         ContainerKey::uncategorized()};
                block.acceptsGroupDrops = false;
                built.insert(built.begin(), AgendaSectionItem{std::move(block), found->second, false, false});
            }
        }
    }
    const auto withEvents = [](const AgendaSectionItem& item) { return !item.events.empty(); };
    const bool hasEvents = std::ranges::any_of(reused ? basis_->items : built, withEvents);
    if (!reused && !whole) {
        built = gate_.cut(std::move(built), key);
        // A frame drawn before the workspace's first read shows none of it: the first one that does is
        // still to be cut.
        if (actions_.store().snapshotVersion() >= 1)
            scheduleFullList(key);
    }
    const std::vector<AgendaSectionItem>& items = reused ? basis_->items : built;
    const QSet<QString> selectedBefore = rows_.selectedIds();
    const std::vector<ID<TaskItem>> heirs = selectionHeirs(selectedBefore);
    // A change of the window's state alone (a selection, an editor opening) makes the lines of the tasks
    // it touched, without a walk of a long page's every line.
    if (reused && !basis_->describes(context))
        if (std::optional<std::vector<TaskListRows::Change>> changes =
                TaskListPatch::restate(*basis_, rows_, context)) {
            rows_.replace(std::move(*changes));
            basis_->takeWindowState(context);
        }
    // The lines follow from the last ones where they can, else are built afresh; nothing at all is done
    // when neither the items nor the window's state of them changed.
    if (!reused || !basis_->describes(context)) {
        std::vector<qsizetype> counts;
        std::optional<std::vector<TaskListRows::Next>> next;
        if (basis_)
            next = TaskListPatch::follow(*basis_, rows_.entries(), items, context, counts);
        if (next)
            rows_.patch(std::move(*next));
        else
            rows_.apply(TaskListEntries::build(items, context, &counts));
        // The items a long page's lines were built from are as many rows again to let go of.
        if (basis_ && !reused)
            releaseInBackground(std::move(basis_->items));
        basis_ = TaskListPatch::Basis::of(reused ? std::move(basis_->items) : std::move(built),
                                          std::move(counts), context);
    }
    basisItems_ = whole && !source_.items ? std::optional(itemsSource) : std::nullopt;
    followSelection(selectedBefore);
    passSelectionOn(heirs);
    dropGoneGhostMenus();
    // Only the few tasks that made their button are looked for: a list can hold tens of thousands of lines.
    if (schedules_->count() > 0)
        schedules_->keepOnly([this](const QString& taskId) { return rows_.showsTask(ID<TaskItem>(taskId)); });
    if (const qint64 version = actions_.store().snapshotVersion(); version != shownSnapshot_) {
        shownSnapshot_ = version;
        emit snapshotShown();
    }
    const bool editorOpen = context.openTask && rows_.showsTask(*context.openTask);
    std::optional<ProjectHeaderActions::CompleteButton> complete;
    if (model.projectId)
        complete = ProjectHeaderActions::completeButton(actions_.store().project(*model.projectId));
    const ProjectHeaderActions::ButtonLook look =
        complete ? ProjectHeaderActions::look(*complete, page_.view == AppView::review, context.palette)
                 : ProjectHeaderActions::ButtonLook{};
    // A cue text that is no colour gives no cue: the page keeps its own background.
    std::optional<QColor> cue;
    if (const std::optional<QString> text =
            actions_.store().areaCue(NavigationStore::areaCueTarget(page_.view, context.page)))
        cue = HexColor::parse(*text);
    const bool headChanged = cue != areaCue_ || model.title != model_->title ||
                             model.isEmpty() != model_->isEmpty() || hasEvents != hasEvents_ ||
                             model.projectId != model_->projectId || density != density_ ||
                             complete != complete_ || look != completeLook_ || editorOpen != editorOpen_;
    areaCue_ = cue;
    editorOpen_ = editorOpen;
    complete_ = complete;
    completeLook_ = look;
    hasEvents_ = hasEvents;
    // The page's previous model may be the last to hold the snapshot it was made from.
    releaseLastHoldInBackground(std::exchange(model_, shared));
    density_ = density;
    followProjectDetails();
    followFocusRing();
    followKeyRow();
    if (headChanged)
        emit changed();
    // After the list has heard that an editor is open: bringing the editor into sight lays the list out at
    // once, and a line arriving as the open editor would otherwise fade in as a row does.
    const std::optional<ID<TaskItem>> openHere = editorOpen ? context.openTask : std::nullopt;
    if (openHere != announcedEditor_) {
        announcedEditor_ = openHere;
        if (const int row = editorRow(); row >= 0)
            emit editorOpened(row);
    }
}

int TaskListViewModel::editorRow() const {
    if (!announcedEditor_)
        return -1;
    // An editor is its task's own row, the one line under the task's id.
    const TaskListEntry* line = rows_.find(announcedEditor_->rawValue);
    if (!line || line->kind != TaskListEntry::Kind::editor || line->taskId != announcedEditor_)
        return -1;
    return rows_.indexOf(line->id);
}

std::vector<ID<TaskItem>> TaskListViewModel::selectionHeirs(const QSet<QString>& selected) const {
    // Only a few selected rows are looked for; a long selection that leaves keeps the usual rule.
    constexpr qsizetype lookedUp = 8;
    constexpr int reach = 8;
    if (!active_ || selected.isEmpty() || selected.size() > lookedUp)
        return {};
    const QSet<ID<TaskItem>> window = actions_.navigation().selectedTaskIds();
    QSet<ID<TaskItem>> shown;
    std::optional<int> first, last;
    for (const QString& id : selected) {
        const int index = rows_.indexOf(id);
        const TaskListEntry* line = index >= 0 ? &rows_.entries()[size_t(index)] : nullptr;
        if (!line || !line->taskId)
            continue;
        shown.insert(*line->taskId);
        first = std::min(first.value_or(index), index);
        last = std::max(last.value_or(index), index);
    }
    if (!first || shown != window)
        return {};
    std::vector<ID<TaskItem>> heirs;
    const TaskListLines& lines = rows_.entries();
    for (int index = *last + 1, taken = 0; index < int(lines.size()) && taken < reach; ++index)
        if (selectable(lines[size_t(index)]) && !lines[size_t(index)].selected) {
            heirs.push_back(*lines[size_t(index)].taskId);
            ++taken;
        }
    for (int index = *first - 1, taken = 0; index >= 0 && taken < reach; --index)
        if (selectable(lines[size_t(index)]) && !lines[size_t(index)].selected) {
            heirs.push_back(*lines[size_t(index)].taskId);
            ++taken;
        }
    return heirs;
}

void TaskListViewModel::passSelectionOn(const std::vector<ID<TaskItem>>& heirs) {
    // The selected rows left the page (moved elsewhere, taken back by an undo) while the window still
    // selects them: the row that stood after them, else before them, takes the selection, so the keys
    // go on from where the person was.
    WindowNavigation& navigation = actions_.navigation();
    if (heirs.empty() || !rows_.selectedIds().isEmpty() || navigation.expandedTaskId() ||
        navigation.isSelecting())
        return;
    const QSet<ID<TaskItem>> window = navigation.selectedTaskIds();
    if (window.isEmpty() ||
        std::ranges::any_of(window, [&](const ID<TaskItem>& id) { return rows_.showsTask(id); }))
        return;
    for (const ID<TaskItem>& heir : heirs)
        if (rows_.showsTask(heir)) {
            // After this build: the new selection builds the list again.
            QMetaObject::invokeMethod(
                this,
                [this, window, heir] {
                    WindowNavigation& now = actions_.navigation();
                    if (now.selectedTaskIds() == window && rows_.showsTask(heir) && !now.expandedTaskId())
                        now.setSelectedTaskIds({heir});
                },
                Qt::QueuedConnection);
            return;
        }
}

void TaskListViewModel::followSelection(const QSet<QString>& selectedBefore) {
    // The row to bring into sight is the newly selected one farthest in the direction the selection
    // went: the last of them when they all lie below the rows selected before, else the first.
    const QSet<QString>& selected = rows_.selectedIds();
    if (std::ranges::all_of(selected, [&](const QString& id) { return selectedBefore.contains(id); }))
        return;
    std::optional<int> firstNew, lastNew, lastBefore;
    const auto place = [&](int index, const QString& id) {
        if (selectedBefore.contains(id)) {
            lastBefore = std::max(lastBefore.value_or(index), index);
            return;
        }
        firstNew = std::min(firstNew.value_or(index), index);
        lastNew = std::max(lastNew.value_or(index), index);
    };
    // A few selected rows are looked up by id; a long selection is read off the lines in one walk.
    constexpr qsizetype lookedUp = 8;
    if (selected.size() <= lookedUp) {
        for (const QString& id : selected)
            place(rows_.indexOf(id), id);
    } else {
        const TaskListLines& lines = rows_.entries();
        for (int index = 0; index < int(lines.size()); ++index)
            if (lines[size_t(index)].selected)
                place(index, lines[size_t(index)].id);
    }
    if (!firstNew)
        return;
    const int moved = lastBefore && *lastBefore < *firstNew ? *lastNew : *firstNew;
    movedTo_ = rows_.entries()[size_t(moved)].id;
    emit selectionMoved(moved);
}

void TaskListViewModel::followKeyRow() {
    const QSet<QString>& selected = rows_.selectedIds();
    QString key;
    if (!selected.isEmpty() && !editorOpen_) {
        if (selected.contains(movedTo_)) {
            key = movedTo_;
        } else {
            int first = -1;
            for (const QString& id : selected)
                if (const int index = rows_.indexOf(id); index >= 0 && (first < 0 || index < first))
                    first = index;
            if (first >= 0)
                key = rows_.entries()[size_t(first)].id;
        }
    }
    // An editor's line holds its own fields, which have the keyboard.
    if (const TaskListEntry* line = key.isEmpty() ? nullptr : rows_.find(key);
        line &&
        (line->kind == TaskListEntry::Kind::editor || line->kind == TaskListEntry::Kind::headerEditor))
        key.clear();
    if (key == keyRow_)
        return;
    keyRow_ = key;
    emit keyRowChanged();
}

void TaskListViewModel::followFocusRing() {
    // An open editor holds the keyboard within the list: its fields show where it is.
    const bool ring =
        keyboardFocused() && !actions_.navigation().expandedTaskId() && rows_.selectedIds().isEmpty();
    if (ring == focusRing_)
        return;
    focusRing_ = ring;
    emit focusRingChanged();
}

void TaskListViewModel::refreshAfterCommand() {
    // A window's navigation store tells the list of what a command changed there (selection, editor,
    // folds), and what it changed in the workspace comes with the next snapshot: built here as well, a
    // long list would be built twice for one command, the first time from the snapshot before.
    if (!followsNavigation_)
        refresh();
}

const TaskListEntry* TaskListViewModel::entry(const QString& rowId) const {
    return rows_.find(rowId);
}

double TaskListViewModel::contentMaxWidth() {
    return ContentColumnChrome::maxWidth;
}

double TaskListViewModel::contentWidth(double available) {
    return ContentColumnChrome::width(available);
}

bool TaskListViewModel::expandSelection() {
    return ExpandOnDoubleClick::perform(actions_, actions_.editing());
}

bool TaskListViewModel::buildContextMenu(const QString& rowId, RowMenus& menus) const {
    const TaskListEntry* found = entry(rowId);
    if (!found)
        return false;
    // A project group's header offers its project's menu; other section headers have none.
    if (found->kind == TaskListEntry::Kind::section) {
        for (const ListModel::Section& section : model_->sections) {
            if (section.id != found->sectionId)
                continue;
            const auto* group = std::get_if<ListModel::SectionKind::ProjectGroup>(&section.kind.value);
            if (!group)
                return false;
            menus.openGroupHeaderMenu(group->project.id, section.isCollapsed);
            return true;
        }
        return false;
    }
    if (!found->taskId)
        return false;
    switch (found->kind) {
    case TaskListEntry::Kind::task:
        menus.openTaskMenu(*found->taskId, page_);
        return true;
    case TaskListEntry::Kind::header:
        menus.openHeaderMenu(*found->taskId);
        return true;
    default:
        return false;
    }
}

std::optional<TaskItem> TaskListViewModel::rowTask(const QString& rowId) const {
    const TaskListEntry* found = entry(rowId);
    if (!found || !found->taskId)
        return std::nullopt;
    return actions_.store().task(*found->taskId);
}

quint64 TaskListViewModel::undoSerial() const {
    const UndoManager* undo = actions_.handler().undoManager();
    return undo ? undo->undoStepSerial() : 0;
}

void TaskListViewModel::toggleComplete(const QString& rowId) {
    const TaskListEntry* found = entry(rowId);
    if (!found || !found->enabled)
        return;
    if (const std::optional<TaskItem> task = rowTask(rowId))
        actions_.completion().setCompleted({task->id}, !task->isCompleted);
}

void TaskListViewModel::toggleCollapse(const QString& rowId) {
    if (const std::optional<TaskItem> task = rowTask(rowId)) {
        actions_.subtasks().toggleSubtasks(task->id);
        refreshAfterCommand();
    }
}

void TaskListViewModel::revealNotes(const QString& rowId) {
    if (const std::optional<TaskItem> task = rowTask(rowId)) {
        actions_.editing().openEditor(task->id);
        refreshAfterCommand();
    }
}

void TaskListViewModel::selectRow(const QString& rowId, bool extend) {
    clickRow(rowId, extend, false);
}

void TaskListViewModel::selectRange(const QString& rowId, bool add) {
    clickRow(rowId, add, true);
}

void TaskListViewModel::clickRow(const QString& rowId, bool toggle, bool range) {
    const TaskListEntry* found = entry(rowId);
    if (!found || !selectable(*found))
        return;
    QList<ID<TaskItem>> rows;
    if (range)
        for (const TaskListEntry& line : rows_.entries())
            if (selectable(line))
                rows.append(*line.taskId);
    actions_.keyboard().clickRow(*found->taskId, toggle, range, rows);
    // A click on the selection as it stands changes nothing.
    refreshAfterCommand();
}

bool TaskListViewModel::revealsLine(int row) const {
    const auto* windowStore = dynamic_cast<const NavigationStore*>(&actions_.navigation());
    if (!windowStore || !windowStore->revealedTaskId() || row < 0 || row >= int(rows_.count()))
        return false;
    return rows_.entries()[size_t(row)].taskId == windowStore->revealedTaskId();
}

int TaskListViewModel::revealedLine() const {
    const auto* windowStore = dynamic_cast<const NavigationStore*>(&actions_.navigation());
    if (!windowStore || !windowStore->revealedTaskId())
        return -1;
    return rows_.indexOf(windowStore->revealedTaskId()->rawValue);
}

bool TaskListViewModel::selectable(const TaskListEntry& line) {
    return line.taskId && line.enabled && line.kind != TaskListEntry::Kind::section;
}

void TaskListViewModel::openContextMenu(const QString& rowId) {
    const TaskListEntry* found = entry(rowId);
    if (found && found->taskId && found->enabled && found->kind == TaskListEntry::Kind::task &&
        !actions_.navigation().selectedTaskIds().contains(*found->taskId))
        selectRow(rowId, false);
    emit contextMenuRequested(rowId);
}

bool TaskListViewModel::openSelectionMenu() {
    for (const TaskListEntry& row : rows_.entries())
        if (row.selected && row.enabled && row.kind == TaskListEntry::Kind::task) {
            emit selectionMenuRequested(row.id);
            return true;
        }
    return false;
}

void TaskListViewModel::openProject(const QString& rowId) {
    const TaskListEntry* found = entry(rowId);
    if (found && found->kind == TaskListEntry::Kind::project && found->projectId)
        actions_.navigation().select(SidebarItem::project(*found->projectId));
}

void TaskListViewModel::openSection(const QString& rowId) {
    const TaskListEntry* found = entry(rowId);
    if (!found || found->kind != TaskListEntry::Kind::section)
        return;
    if (found->group->kind == GroupHeader::Kind::project && found->projectId)
        actions_.navigation().select(SidebarItem::project(*found->projectId));
    else if (found->group->kind == GroupHeader::Kind::area && found->group->areaId)
        actions_.navigation().select(SidebarItem::area(*found->group->areaId));
}

void TaskListViewModel::toggleGroup(const QString& rowId) {
    const TaskListEntry* found = entry(rowId);
    if (!found || found->group->kind != GroupHeader::Kind::project || !found->projectId)
        return;
    actions_.navigation().setProjectsCollapsed({*found->projectId}, !found->group->collapsed);
}

void TaskListViewModel::newTaskInSpace(int lineAbove) {
    const std::optional<qsizetype> above =
        lineAbove >= 0 ? std::optional<qsizetype>(lineAbove) : std::nullopt;
    const qsizetype count = rows_.count();
    if (const std::optional<qsizetype> row = EmptySpaceDoubleClick::rowToSelect(above, count)) {
        const TaskListEntry& line = rows_.entries()[size_t(*row)];
        // A line that cannot be selected (a header of a section, a passive row) leaves the selection.
        if (line.taskId && line.enabled && line.kind != TaskListEntry::Kind::section)
            actions_.navigation().setSelectedTaskIds({*line.taskId});
    }
    actions_.creation().newTask(EmptySpaceDoubleClick::placement(above, count));
    refreshAfterCommand();
}

void TaskListViewModel::newTask() {
    actions_.creation().newTask(NewTaskPlacement{NewTaskPlacement::End{}});
    refreshAfterCommand();
}

void TaskListViewModel::commitTitle(const QString& rowId, const QString& title) {
    const std::optional<TaskItem> task = rowTask(rowId);
    if (!task)
        return;
    actions_.editing().commitEdit(title, task->notes.value_or(QString()), task->id);
    actions_.editing().closeEditor();
    refreshAfterCommand();
}

void TaskListViewModel::cancelEdit(const QString& rowId) {
    if (const std::optional<TaskItem> task = rowTask(rowId))
        actions_.editing().closeEditorDiscardingEmpty(task->id);
    refreshAfterCommand();
}

void TaskListViewModel::renameHeader(const QString& rowId, const QString& title) {
    if (const std::optional<TaskItem> task = rowTask(rowId))
        actions_.sidebarItems().renameHeader(task->id, title);
    refreshAfterCommand();
}

void TaskListViewModel::cancelHeaderRename() {
    actions_.editing().closeEditor();
    refreshAfterCommand();
}

void TaskListViewModel::renameProject(const QString& name) {
    if (model_->projectId)
        actions_.sidebarItems().renameSidebarItem(SidebarItem::project(*model_->projectId), name);
}

QString TaskListViewModel::dropZone(const QString& rowId, double y, double height) const {
    const TaskListEntry* found = entry(rowId);
    const bool nestable = found && found->nestable;
    const std::optional<DropZone> previous =
        lastRowZone_ && lastRowZone_->first == rowId ? std::optional(lastRowZone_->second) : std::nullopt;
    const DropZone zone =
        DropZones::resolve(y, height, nestable, previous, DropZones::hysteresis, DropZones::edgeBandRatio);
    lastRowZone_ = std::pair(rowId, zone);
    return toRaw(zone);
}

QStringList TaskListViewModel::dragTaskIds(const QString& rowId) const {
    QStringList ids;
    for (const ID<TaskItem>& id : draggedTasks(rowId))
        ids.append(id.rawValue);
    return ids;
}

TaskDragPayload TaskListViewModel::dragPayload(const QString& rowId) const {
    TaskDragPayload payload;
    payload.taskIds = draggedTasks(rowId);
    for (const ID<TaskItem>& id : payload.taskIds) {
        const std::optional<TaskItem> task = actions_.store().task(id);
        payload.titles.append(task ? task->title : QString());
    }
    return payload;
}

QVariantMap TaskListViewModel::dragGhost(const QString& rowId, const QString& rowTitle) const {
    QStringList titles = dragPayload(rowId).titles;
    // A project row carries no task; the card shows the row itself.
    if (titles.isEmpty())
        titles.append(rowTitle);
    return {{QStringLiteral("title"), TaskDragCard::title(titles)},
            {QStringLiteral("badge"), TaskDragCard::badge(titles)}};
}

bool TaskListViewModel::dragOut(const QString& rowId) {
    TaskDragPayload payload = dragPayload(rowId);
    if (payload.taskIds.empty())
        return false;
    lastDragOut_ = payload;
    auto* drag = new QDrag(this);
    drag->setMimeData(payload.mimeData());
    // Other programs take a copy: the tasks themselves stay where they are.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    drag->deleteLater();
    return true;
}

bool TaskListViewModel::outsideWindow(const QPointF& point, double width, double height) {
    return point.x() < 0 || point.y() < 0 || point.x() >= width || point.y() >= height;
}

std::optional<DropTarget> TaskListViewModel::dropTarget(const QString& draggedRowId,
                                                        const QString& targetRowId,
                                                        const QString& zone) const {
    const TaskListEntry* dragged = entry(draggedRowId);
    const TaskListEntry* target = entry(targetRowId);
    if (!dragged || !target || !dragged->draggable || draggedRowId == targetRowId)
        return std::nullopt;
    if (!dragged->taskId && !dragged->projectId)
        return std::nullopt;
    if (source_.headerDrop) {
        if (!dragged->taskId)
            return std::nullopt;
        if (target->kind == TaskListEntry::Kind::section)
            return source_.headerDrop(target->sectionId);
    }
    if (!source_.rowsAcceptDrops)
        return std::nullopt;
    // A collection's list takes dragged tasks only on the headers of its project and area groups.
    if (page_.view == AppView::collections) {
        if (target->kind != TaskListEntry::Kind::section || !dragged->taskId)
            return std::nullopt;
        for (const ListModel::Section& section : model_->sections)
            if (section.id == target->sectionId &&
                (std::holds_alternative<ListModel::SectionKind::ProjectGroup>(section.kind.value) ||
                 std::holds_alternative<ListModel::SectionKind::AreaGroup>(section.kind.value)))
                return DropTarget{DropTarget::Section{target->sectionId}};
        return std::nullopt;
    }
    if (target->kind == TaskListEntry::Kind::section) {
        // A status group's header takes tasks into the group; a project becomes a task atop the section.
        if (dragged->taskId)
            for (const ListModel::Section& section : model_->sections)
                if (section.id == target->sectionId && section.statusGroup)
                    return DropTarget{DropTarget::StatusGroup{*section.statusGroup}};
        return DropTarget{DropTarget::Section{target->sectionId}};
    }
    if (target->taskId && target->draggable) {
        const std::optional<DropZone> parsed = dropZoneFromRaw(zone);
        DropZone landing = parsed.value_or(DropZone::after);
        // A project is no subtask: over a row it lands beside it.
        if (!dragged->taskId && landing == DropZone::nest)
            landing = DropZone::after;
        return DropTarget{DropTarget::Row{*target->taskId, landing}};
    }
    return std::nullopt;
}

std::vector<ID<TaskItem>> TaskListViewModel::draggedTasks(const QString& draggedRowId) const {
    const TaskListEntry* dragged = entry(draggedRowId);
    std::vector<ID<TaskItem>> ids;
    if (!dragged || !dragged->taskId)
        return ids;
    const QSet<ID<TaskItem>> selected = actions_.navigation().selectedTaskIds();
    if (selected.contains(*dragged->taskId)) {
        // The selection in the order the page shows it.
        for (const TaskListEntry& line : rows_.entries())
            if (line.taskId && line.draggable && selected.contains(*line.taskId))
                ids.push_back(*line.taskId);
    } else {
        ids.push_back(*dragged->taskId);
    }
    return ids;
}

QString TaskListViewModel::dropHint(const QString& draggedRowId, const QString& targetRowId,
                                    const QString& zone) {
    const std::optional<DropTarget> drop = dropTarget(draggedRowId, targetRowId, zone);
    if (!drop)
        return {};
    if (const auto* group = drop->get<DropTarget::StatusGroup>()) {
        const GroupDropResolution resolution =
            actions_.statusGroups().groupDropResolution(group->group, draggedTasks(draggedRowId));
        return std::holds_alternative<GroupDropResolution::Drop>(resolution.value) ? QStringLiteral("section")
                                                                                   : QString();
    }
    if (const auto* row = drop->get<DropTarget::Row>())
        return toRaw(row->zone);
    return QStringLiteral("section");
}

QString TaskListViewModel::washedSection(const QString& draggedRowId, const QString& targetRowId) {
    const TaskListEntry* target = entry(targetRowId);
    if (!target || target->kind != TaskListEntry::Kind::section)
        return {};
    const std::optional<DropTarget> drop = dropTarget(draggedRowId, targetRowId, QString());
    const auto* group = drop ? drop->get<DropTarget::StatusGroup>() : nullptr;
    if (!group)
        return {};
    const GroupDropResolution resolution =
        actions_.statusGroups().groupDropResolution(group->group, draggedTasks(draggedRowId));
    return std::holds_alternative<GroupDropResolution::Drop>(resolution.value) ? target->sectionId
                                                                               : QString();
}

QString TaskListViewModel::subtaskZone(double y, double height) {
    return toRaw(
        DropZones::resolve(y, height, false, std::nullopt, DropZones::hysteresis, DropZones::edgeBandRatio));
}

bool TaskListViewModel::dropOnSubtask(const QString& draggedRowId, const QString& subtaskId,
                                      const QString& zone) {
    lastRowZone_.reset();
    const std::vector<ID<TaskItem>> ids = draggedTasks(draggedRowId);
    const ID<TaskItem> subtask(subtaskId);
    const std::optional<DropZone> parsed = dropZoneFromRaw(zone);
    if (ids.empty() || !parsed || *parsed == DropZone::nest || !actions_.store().task(subtask) ||
        std::find(ids.begin(), ids.end(), subtask) != ids.end())
        return false;
    const DropTarget drop{DropTarget::Row{subtask, *parsed}};
    const quint64 before = undoSerial();
    lastDropDescription_ = ListDropHandling::description(drop, actions_.store());
    qCDebug(lcDragDrop) << "drop" << lastDropDescription_;
    actions_.moves().dropTasks(ids, drop);
    emit dropped();
    return undoSerial() != before;
}

bool TaskListViewModel::dropTasksOnLine(const QStringList& taskIds, const QString& targetRowId,
                                        const QString& zone) {
    lastRowZone_.reset();
    const TaskListEntry* target = entry(targetRowId);
    std::vector<ID<TaskItem>> ids;
    for (const QString& id : taskIds)
        ids.push_back(ID<TaskItem>(id));
    if (!target || ids.empty())
        return false;
    if (!source_.rowsAcceptDrops && (target->kind != TaskListEntry::Kind::section || !source_.headerDrop))
        return false;
    std::optional<DropTarget> drop;
    if (target->kind == TaskListEntry::Kind::section) {
        drop = DropTarget{DropTarget::Section{target->sectionId}};
        for (const ListModel::Section& section : model_->sections)
            if (section.id == target->sectionId && section.statusGroup)
                drop = DropTarget{DropTarget::StatusGroup{*section.statusGroup}};
    } else if (target->taskId && target->draggable &&
               std::find(ids.begin(), ids.end(), *target->taskId) == ids.end()) {
        drop = DropTarget{DropTarget::Row{*target->taskId, dropZoneFromRaw(zone).value_or(DropZone::after)}};
    }
    if (!drop)
        return false;
    const quint64 before = undoSerial();
    lastDropDescription_ = ListDropHandling::description(*drop, actions_.store());
    qCDebug(lcDragDrop) << "drop" << lastDropDescription_;
    actions_.moves().dropTasks(ids, *drop);
    emit dropped();
    return undoSerial() != before;
}

bool TaskListViewModel::dropRow(const QString& draggedRowId, const QString& targetRowId,
                                const QString& zone) {
    lastRowZone_.reset();
    const std::optional<DropTarget> drop = dropTarget(draggedRowId, targetRowId, zone);
    return drop && performDrop(draggedRowId, *drop);
}

bool TaskListViewModel::performDrop(const QString& draggedRowId, const DropTarget& target) {
    const std::optional<DropTarget> drop = target;
    const quint64 before = undoSerial();
    if (const TaskListEntry* dragged = entry(draggedRowId);
        dragged && !dragged->taskId && dragged->projectId) {
        actions_.conversion().dropProjects({*dragged->projectId}, *drop);
        emit dropped();
        return undoSerial() != before;
    }
    const std::vector<ID<TaskItem>> ids = draggedTasks(draggedRowId);
    if (const auto* group = drop->get<DropTarget::StatusGroup>()) {
        // Tasks already in the group, or a group the page refuses: the drop does nothing.
        const GroupDropResolution resolution = actions_.statusGroups().groupDropResolution(group->group, ids);
        if (!std::holds_alternative<GroupDropResolution::Drop>(resolution.value))
            return false;
    }
    const QString description = ListDropHandling::description(*drop, actions_.store());
    qCDebug(lcDragDrop) << "drop" << description;
    lastDropDescription_ = description;
    // Described only: the drop changes nothing, so it is not reported as taken.
    if (actions_.showsDropDiagnostics()) {
        emit dropped();
        return false;
    }
    actions_.moves().dropTasks(ids, *drop);
    emit dropped();
    return undoSerial() != before;
}

bool TaskListViewModel::showsDropDiagnostics() const {
    return actions_.showsDropDiagnostics();
}

void TaskListViewModel::beginDrag(QObject* session, const QString& rowId, QObject* pointer) {
    auto* drag = qobject_cast<DragSession*>(session);
    if (!drag)
        return;
    const std::vector<ID<TaskItem>> ids = draggedTasks(rowId);
    std::vector<ID<TaskItem>> subtasks;
    for (const ID<TaskItem>& id : ids)
        for (const TaskItem& sub : actions_.store().subtasks(id))
            subtasks.push_back(sub.id);
    drag->beginTaskDrag(ids, subtasks);
    if (ids.empty())
        return;
    const QPointer<QObject> area(pointer);
    const auto position = [area] {
        return area ? QPointF(area->property("mouseX").toDouble(), area->property("mouseY").toDouble())
                    : QPointF();
    };
    drag->watchDragEnd(drag->travellers(), position(),
                       {[area] { return area && area->property("pressed").toBool(); }, position});
}

QString TaskListViewModel::trackDrag(QObject* session, const QString& draggedRowId,
                                     const QString& targetRowId, double y, double height,
                                     const QPointF& point) {
    auto* drag = qobject_cast<DragSession*>(session);
    const TaskListEntry* target = entry(targetRowId);
    if (!drag || !target)
        return dropHint(draggedRowId, targetRowId, dropZone(targetRowId, y, height));
    DropZone zone = DropZone::after;
    if (target->taskId) {
        // A row takes subtasks only when every dragged task may nest under it.
        const std::optional<TaskItem> parent = actions_.store().task(*target->taskId);
        const bool nestable = target->nestable && parent &&
                              drag->canNestDraggedTasks(*parent, actions_.store(), actions_.now());
        const std::optional<DropZone> previous =
            drag->lastRowZone && drag->lastRowZone->first == *target->taskId
                ? std::optional(drag->lastRowZone->second)
                : std::nullopt;
        zone = DropZones::resolve(y, height, nestable, previous, DropZones::hysteresis,
                                  DropZones::edgeBandRatio);
        drag->lastRowZone = std::pair(*target->taskId, zone);
    }
    const QString hint = dropHint(draggedRowId, targetRowId, toRaw(zone));
    std::optional<DropTarget> drop =
        hint.isEmpty() ? std::nullopt : dropTarget(draggedRowId, targetRowId, toRaw(zone));
    std::optional<DropSlot> slot;
    if (const auto* row = drop ? drop->get<DropTarget::Row>() : nullptr) {
        // The row above in the same section, for the slot above this one.
        std::optional<ID<TaskItem>> above;
        const int index = rows_.indexOf(targetRowId);
        if (index > 0) {
            const TaskListEntry& previous = rows_.entries()[size_t(index - 1)];
            if (previous.sectionId == target->sectionId && previous.taskId)
                above = previous.taskId;
        }
        const bool first = target->firstInSection;
        slot = drag->stableSlot(DropSlot::resolve(row->zone, row->taskId, above, target->sectionId, first),
                                above, target->sectionId, first);
        // Right below a lifted row the drop would leave the rows where they are: no gap opens there,
        // so the rows under the pointer do not shift for nothing.
        const auto* afterRow = slot ? std::get_if<DropSlot::After>(&slot->value) : nullptr;
        if (afterRow && drag->travellers().contains(afterRow->id))
            slot.reset();
    }
    // A header takes the drop as soon as the pointer is over it, wherever the gap stood.
    if (target->kind == TaskListEntry::Kind::section) {
        drag->targetFixed(drop);
        return hint;
    }
    // Beside a row among parents and subtasks the drop joins the family the gap opens in: after a
    // parent showing its subtasks it becomes the first of them, beside a subtask one of its siblings.
    bool landsAsSubtask = false;
    if (const auto* row = drop ? drop->get<DropTarget::Row>() : nullptr) {
        landsAsSubtask = row->zone == DropZone::nest;
        if (target->taskId && target->draggable && entry(draggedRowId) && entry(draggedRowId)->taskId) {
            const QSet<ID<TaskItem>>& travellers = drag->travellers();
            const BlockDropRule::Target family = BlockDropRule::target(
                row->zone, row->taskId, target->block, false,
                [&travellers](const ID<TaskItem>& id) { return travellers.contains(id); });
            drop = DropTarget{DropTarget::Row{family.row, family.zone}};
            landsAsSubtask = family.landsAsSubtask;
        }
    }
    drag->updateTarget(drop, slot, point, landsAsSubtask);
    return hint;
}

void TaskListViewModel::leaveDrag(QObject* session, const QPointF& point) {
    if (auto* drag = qobject_cast<DragSession*>(session))
        drag->updateTarget(std::nullopt, std::nullopt, point, false);
}

QString TaskListViewModel::accessibleValue(QObject* session, const QString& rowId) const {
    const TaskListEntry* found = entry(rowId);
    if (!found)
        return {};
    const auto* drag = qobject_cast<DragSession*>(session);
    const std::optional<DropZone> zone =
        drag && found->taskId && found->draggable ? drag->zoneForRow(*found->taskId) : std::nullopt;
    return TaskListRowRules::accessibilityValue(found->accessibleValue, zone);
}

double TaskListViewModel::subtaskFoldProgress(const QString& parentId, int /*frame*/) const {
    if (parentId.isEmpty())
        return 1;
    RowMotionStore& motion = actions_.navigation().motion();
    return TaskListRowRules::foldProgress(
        TaskListRowRules::subtaskFold(motion.taskFold(), ID<TaskItem>(parentId)), motion.mediaTime());
}

double TaskListViewModel::foldOpacity(double progress) {
    return FoldMotion::opacity(progress);
}

double TaskListViewModel::foldOffset(double progress) {
    return FoldMotion::offsetY(progress);
}

int TaskListViewModel::foldFrame() const {
    // Only its changes matter to the views: a count that wraps is as good.
    return int(actions_.navigation().motion().foldFrame());
}

QString TaskListViewModel::gapEdge(QObject* session, const QString& rowId) const {
    const auto* drag = qobject_cast<DragSession*>(session);
    const TaskListEntry* found = entry(rowId);
    if (!drag || !found || !found->taskId || !found->draggable)
        return {};
    const std::optional<DropGapEdge> edge =
        drag->gapEdge(*found->taskId, found->sectionId, found->firstInSection);
    if (!edge)
        return {};
    return *edge == DropGapEdge::top ? QStringLiteral("top") : QStringLiteral("bottom");
}

bool TaskListViewModel::dropDragged(QObject* session, const QString& draggedRowId) {
    auto* drag = qobject_cast<DragSession*>(session);
    if (!drag)
        return false;
    const std::optional<DropTarget> drop = drag->target();
    bool changed = false;
    const TaskListEntry* dragged = entry(draggedRowId);
    if (drop && dragged) {
        // The rows stay lifted and the gap open until the move arrives.
        if (dragged->taskId)
            drag->land(draggedTasks(draggedRowId));
        changed = performDrop(draggedRowId, *drop);
    }
    drag->endDrag();
    return changed;
}

bool TaskListViewModel::easesRowShift(double dy, double rowHeight, bool rowsInMotion) {
    return RowShiftEasing::eases(dy, rowHeight, rowsInMotion, DisplayAccessibility::current().reduceMotion);
}

double TaskListViewModel::dragScrollStep(double pointerY, double height, double contentY, double originY,
                                         double contentHeight) {
    return DragEdgeScroll::step({pointerY, height, contentY, originY, contentHeight});
}

int TaskListViewModel::dragScrollFrameMs() {
    return DragEdgeScroll::frameMs;
}

double TaskListViewModel::gapIndentWidth() const {
    return RowRhythm::indentWidth(density_);
}

bool TaskListViewModel::dropOnList(const QString& draggedRowId) {
    lastRowZone_.reset();
    const TaskListEntry* dragged = entry(draggedRowId);
    if (!dragged || dragged->taskId || !dragged->projectId || !dragged->draggable)
        return false;
    const quint64 before = undoSerial();
    actions_.conversion().dropProjects({*dragged->projectId}, std::nullopt);
    emit dropped();
    return undoSerial() != before;
}

bool TaskListViewModel::takesProjects() const {
    return !source_.headerDrop && source_.rowsAcceptDrops && page_.view != AppView::collections &&
           page_.view != AppView::logbook && page_.view != AppView::trash;
}

std::optional<DropTarget> TaskListViewModel::projectDropTarget(const QString& targetRowId, double y,
                                                               double height) const {
    const TaskListEntry* target = entry(targetRowId);
    if (!target || !takesProjects())
        return std::nullopt;
    if (target->kind == TaskListEntry::Kind::section)
        return DropTarget{DropTarget::Section{target->sectionId}};
    if (!target->taskId || !target->draggable)
        return std::nullopt;
    // A project is no subtask: over a row it lands above or below it, split at the row's middle.
    const DropZone zone =
        DropZones::resolve(y, height, false, std::nullopt, DropZones::hysteresis, DropZones::edgeBandRatio);
    return DropTarget{DropTarget::Row{*target->taskId, zone}};
}

QString TaskListViewModel::trackProjectDrag(QObject* session, const QString& targetRowId, double y,
                                            double height) {
    const auto* drag = qobject_cast<DragSession*>(session);
    if (!drag || !drag->draggingProjects() || !takesProjects())
        return {};
    const std::optional<DropTarget> drop = projectDropTarget(targetRowId, y, height);
    if (!drop)
        return {};
    if (const auto* row = drop->get<DropTarget::Row>())
        return toRaw(row->zone);
    return QStringLiteral("section");
}

bool TaskListViewModel::dropDraggedProjects(QObject* session, const QString& targetRowId, double y,
                                            double height) {
    const auto* drag = qobject_cast<DragSession*>(session);
    if (!drag || !drag->projectPayload() || !takesProjects())
        return false;
    const quint64 before = undoSerial();
    actions_.conversion().dropProjects(*drag->projectPayload(), projectDropTarget(targetRowId, y, height));
    emit dropped();
    return undoSerial() != before;
}

bool TaskListViewModel::dropFromOutside(const QString& text, const QList<QUrl>& urls, bool copyOffered) {
    if (!copyOffered)
        return false;
    std::vector<ListDropHandling::Item> items;
    for (const QUrl& url : urls)
        items.push_back({url, std::nullopt});
    if (urls.isEmpty() && !text.isEmpty())
        items.push_back({std::nullopt, text});
    const std::optional<QString> dropped = ListDropHandling::droppedText(items);
    if (!ListDropHandling::pastes(dropped))
        return false;
    return !actions_.creation().pasteTasks(*dropped).empty();
}

QColor TaskListViewModel::selectionFill(bool selected, bool windowActive, const QColor& accent,
                                        const QColor& label) const {
    return SoftSelection::fill(selected, windowActive, accent, label);
}

void TaskListViewModel::toggleLogged(const QString& rowId) {
    const TaskListEntry* found = entry(rowId);
    if (!found || found->loggedToggle.isEmpty() || !found->projectId)
        return;
    PresentationStore& presentation = actions_.navigation().presentation();
    presentation.setLoggedTasksShownFor(
        found->sectionCollapsed ? std::optional<ID<Project>>(*found->projectId) : std::nullopt);
    refreshAfterCommand();
}

void TaskListViewModel::completeOrReopenProject() {
    if (!model_->projectId || !complete_)
        return;
    if (complete_->completed)
        actions_.projects().reopenProject(*model_->projectId);
    else
        actions_.projects().requestCompleteProject(*model_->projectId);
}

void TaskListViewModel::followProjectDetails() {
    std::optional<Project> project;
    if (model_->projectId && actions_.navigation().isProjectDetailsExpanded(*model_->projectId))
        project = actions_.store().project(*model_->projectId);
    if (!project) {
        if (details_) {
            // Leaving saves what was typed.
            details_->commitNotes();
            details_->deleteLater();
            details_ = nullptr;
            emit projectDetailsChanged();
        }
        return;
    }
    if (details_ && details_->project().id == project->id) {
        details_->setProject(*project);
        return;
    }
    if (details_)
        details_->deleteLater();
    details_ = new ProjectDetailsHeader(*project, actions_, actions_.editing(), actions_.projects(), this);
    emit projectDetailsChanged();
}

QString TaskListViewModel::detailsLabel() {
    return uiText("command.toggleProjectDetails", "Project Details");
}

QString TaskListViewModel::areaDetailsLabel() {
    return uiText("area.details", "Area Details");
}

void TaskListViewModel::toggleAreaDetails() {
    if (areaPage())
        actions_.sidebarItems().toggleAreaDetails(*model_->areaId);
}

bool TaskListViewModel::pasteClipboard() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const QString text = app ? QGuiApplication::clipboard()->text() : QString();
    // A clipboard of blanks pastes nothing.
    if (text.trimmed().isEmpty() || !actions_.creation().canCreateTask())
        return false;
    return !actions_.creation().pasteTasks(text).empty();
}

void TaskListViewModel::toggleProjectDetails() {
    if (model_->projectId)
        actions_.projects().toggleProjectDetails(*model_->projectId);
    refreshAfterCommand();
}

void TaskListViewModel::rememberTopRow(int index) {
    const TaskListLines& lines = rows_.entries();
    if (index < 0 || index >= int(lines.size()))
        return;
    actions_.pages().pageMemo().scroll.insert(page_, ListScrollMemory{lines[size_t(index)].id, index});
}

int TaskListViewModel::restoreTopIndex() const {
    const auto found = actions_.pages().pageMemo().scroll.constFind(page_);
    if (found == actions_.pages().pageMemo().scroll.constEnd())
        return 0;
    QStringList ids;
    for (const TaskListEntry& line : rows_.entries())
        ids << line.id;
    // A first frame cut short may not hold the row yet: wait for the full list.
    if (scheduled_ && ids.size() >= FirstFrameGate::firstFrameLines && !ids.contains(found->topRowId))
        return -1;
    return int(found->restoreIndex(ids));
}

} // namespace vorlenk

#include "moc_TaskListViewModel.cpp"
