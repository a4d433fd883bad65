#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include "Platform/Concurrency/ReleaseInBackground.h"
#include "Platform/Log/IntervalRecorder.h"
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
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/Appearance/PaletteChanges.h"
#include "VorlenkUI/Design/Appearance/ReadingFont.h"
#include "VorlenkUI/Design/ContentColumnChrome.h"
#include "VorlenkUI/Design/HexColor.h"
#include "VorlenkUI/Design/Motion.h"
#include "VorlenkUI/Design/Type/RowRhythm.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"
#include "VorlenkUI/Navigation/PageAreaCue.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"
#include "VorlenkUI/TaskList/GhostMenuPages.h"
#include "VorlenkUI/TaskList/Rules/SoftSelection.h"
#include "VorlenkUI/TaskList/Rules/TaskListRowRules.h"
#include "VorlenkUI/TaskList/TaskListEntries.h"

#include <QGuiApplication>
#include <QPointer>
#include <algorithm>

namespace vorlenk {

TaskListViewModel::TaskListViewModel(ViewPage page, WorkspaceActions& actions, QObject* parent)
    : TaskListViewModel(std::move(page), actions, PageSource{}, parent) {}

TaskListViewModel::TaskListViewModel(ViewPage page, WorkspaceActions& actions, PageSource source,
                                     QObject* parent)
    : QObject(parent), page_(std::move(page)), actions_(actions), source_(std::move(source)),
      reader_(page_, actions_, rows_, model_, source_.model, source_.items) {
    rows_.setParent(this);
    // Each part takes only the command topics it hands its gestures to.
    drag_ = new TaskListDrag(
        page_,
        {actions_, actions_.moves(), actions_.conversion(), actions_.statusGroups(), actions_.creation()},
        rows_, model_, source_.headerDrop, source_.rowsAcceptDrops, this);
    gestures_ = new TaskListGestures({actions_, actions_.completion(), actions_.subtasks(),
                                      actions_.editing(), actions_.keyboard(), actions_.creation(),
                                      actions_.sidebarItems(), actions_.headings()},
                                     rows_, model_, this);
    schedules_ = new RowSchedules(actions_, actions_.editing(), actions_.statusGroups(), page_, this);
    WindowNavigation& navigation = actions_.navigation();
    const auto follow = [this] {
        if (active_)
            refresh();
        else
            stale_ = true;
    };
    connect(&navigation.selectionChanges(), &SelectionChanges::selectedTaskIdsChanged, this, follow);
    connect(&navigation.editorChanges(), &EditorChanges::expandedTaskIdChanged, this, follow);
    connect(&navigation.editorChanges(), &EditorChanges::selectionInSightWanted, this, [this] {
        if (!active_)
            return;
        // Lines of the snapshot that holds the undo are there now, or come with the next reading.
        if (!reader_.isMaking() && shownSnapshot_ == actions_.store().snapshotVersion())
            bringSelectionIntoSight();
        else
            selectionInSightWanted_ = true;
    });
    connect(&navigation.foldChanges(), &FoldChanges::collapsedTaskIdsChanged, this, follow);
    connect(&navigation.foldChanges(), &FoldChanges::collapsedProjectsChanged, this, follow);
    connect(&navigation.foldChanges(), &FoldChanges::filtersChanged, this, follow);
    connect(&navigation.presentation(), &PresentationStore::loggedTasksShownForChanged, this, follow);
    connect(&navigation.foldChanges(), &FoldChanges::expandedProjectDetailsChanged, this, follow);
    // A page of a view whose selection it shows (the Review page's project, the Collections page's
    // collection, the Tags page's tag) follows that selection.
    if (page_.view == AppView::review || page_.view == AppView::collections || page_.view == AppView::tags)
        connect(&navigation.pageSelection(page_.view), &PageSelection::itemChanged, this, follow);
    // A row returning from its editor holds its decorations back until the closing motion ends.
    connect(&navigation.motion(), &RowMotionStore::closingEditorIdChanged, this, follow);
    connect(&navigation.motion(), &RowMotionStore::editorClosedIdChanged, this, follow);
    // A folding task's subtasks stay until the fold has played, then go; the rows that stay come to
    // rest when it ends, whatever frame the ticker drew last.
    connect(&navigation.motion(), &RowMotionStore::taskFoldChanged, this, [this, follow] {
        follow();
        if (active_)
            emit foldFrameChanged();
    });
    connect(&navigation.motion(), &RowMotionStore::foldFrameChanged, this, [this] {
        if (active_ && actions_.navigation().motion().taskFold())
            emit foldFrameChanged();
    });
    focus_ = new ColumnFocus(navigation, navigation, page_, KeyboardColumn::content, this);
    connect(focus_, &ColumnFocus::isFocusedChanged, this, &TaskListViewModel::keyboardFocusedChanged);
    connect(focus_, &ColumnFocus::isFocusedChanged, this, &TaskListViewModel::followFocusRing);
    const auto editing = [this] {
        focus_->setEditing(actions_.editingTaskId().has_value() ||
                           actions_.drafts().newTaskFormSeed().has_value());
    };
    connect(&actions_, &WorkspaceActions::editingTaskIdChanged, this, editing);
    connect(&actions_.drafts(), &DraftCommands::newTaskFormSeedChanged, this, editing);
    // Density, contrast, text size and the reading font change the rows' look at once.
    connect(&InterfaceSettings::instance(), &InterfaceSettings::displayChanged, this, follow);
    connect(&InterfaceSettings::instance(), &InterfaceSettings::densityChanged, this, follow);
    connect(&InterfaceSettings::instance(), &InterfaceSettings::readingFontChanged, this, follow);
    // The badges and tag chips take their colours from the palette: a new one (dark mode) repaints them.
    PaletteChanges::follow(this, [this] {
        emit inksChanged();
        if (active_)
            refresh();
        else
            stale_ = true;
    });
    refresh();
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
        if (self->reader_.gate().markShown(identity))
            self->refresh();
    };
    // The rest of a list cut short waits until its leading lines are on screen; the loop's next pause
    // comes before the window's next frame.
    if (reader_.gate().cutFrame() == identity)
        Motion::afterNextFrame(std::move(release));
    else
        Motion::afterCommit(std::move(release));
}

void TaskListViewModel::setCalendarAgenda(std::map<DayDate, std::vector<AgendaRow>> agenda,
                                          std::optional<DayRange> days) {
    if (!reader_.setCalendarAgenda(std::move(agenda), days))
        return;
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
    // While a long page's lines are made on a worker, the list keeps the lines it shows: what changed
    // meanwhile is read once they are back.
    if (reader_.isMaking())
        return;
    show(readPage(), false);
}

TaskListReader::Reading TaskListViewModel::readPage() {
    return reader_.read(rowLayout_, [this](const QString& identity) { scheduleFullList(identity); });
}

void TaskListViewModel::linesMade() {
    // A page gone off screen meanwhile reads itself again when it is shown.
    if (!active_) {
        reader_.dropMade();
        stale_ = true;
        return;
    }
    const SignpostInterval interval(QStringLiteral("taskList.build"));
    show(readPage(), true);
}

void TaskListViewModel::show(TaskListReader::Reading reading, bool made) {
    const QSet<QString> selectedBefore = rows_.selectedIds();
    const std::vector<ID<TaskItem>> heirs = selectionHeirs(selectedBefore);
    // Lines made on a worker are taken when the page still reads as they were made for; else the page
    // as it reads now is applied, which may make its lines on a worker again.
    if (!(made && reader_.land(reading)) && !reader_.apply(reading, [this] { linesMade(); }))
        return;
    const ListModel& model = *reading.model;
    const TaskListEntries::Context& context = reading.context;
    const RowDensity density = context.density;
    const bool hasEvents = reading.hasEvents;
    followSelection(selectedBefore);
    if (std::exchange(selectionInSightWanted_, false))
        bringSelectionIntoSight();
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
            actions_.store().areaCue(PageAreaCue::target(page_.view, context.page)))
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
    releaseLastHoldInBackground(std::exchange(model_, reading.model));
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
        if (TaskListGestures::selectable(lines[size_t(index)]) && !lines[size_t(index)].selected) {
            heirs.push_back(*lines[size_t(index)].taskId);
            ++taken;
        }
    for (int index = *first - 1, taken = 0; index >= 0 && taken < reach; --index)
        if (TaskListGestures::selectable(lines[size_t(index)]) && !lines[size_t(index)].selected) {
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
    if (actions_.navigation().selectionKeepsView())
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

void TaskListViewModel::bringSelectionIntoSight() {
    const TaskListLines& lines = rows_.entries();
    for (int index = 0; index < int(lines.size()); ++index) {
        if (lines[size_t(index)].selected) {
            movedTo_ = lines[size_t(index)].id;
            emit selectionMoved(index);
            return;
        }
    }
}

void TaskListViewModel::followKeyRow() {
    const QSet<QString>& selected = rows_.selectedIds();
    QString key;
    if (!selected.isEmpty() && !editorOpen_) {
        if (selected.contains(movedTo_)) {
            key = movedTo_;
        } else if (constexpr qsizetype lookedUp = 8; selected.size() <= lookedUp) {
            int first = -1;
            for (const QString& id : selected)
                if (const int index = rows_.indexOf(id); index >= 0 && (first < 0 || index < first))
                    first = index;
            if (first >= 0)
                key = rows_.entries()[size_t(first)].id;
        } else {
            // A long selection's first line is read off the lines, down to it.
            const TaskListLines& lines = rows_.entries();
            const auto first = std::find_if(lines.begin(), lines.end(),
                                            [](const TaskListEntry& line) { return line.selected; });
            if (first != lines.end())
                key = first->id;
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

const TaskListEntry* TaskListViewModel::entry(const QString& rowId) const {
    return rows_.find(rowId);
}

double TaskListViewModel::contentMaxWidth() {
    return ContentColumnChrome::maxWidth;
}

double TaskListViewModel::contentWidth(double available) {
    return ContentColumnChrome::width(available);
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

bool TaskListViewModel::revealsLine(int row) const {
    const std::optional<ID<TaskItem>>& revealed = actions_.navigation().revealedTaskId();
    if (!revealed || row < 0 || row >= int(rows_.count()))
        return false;
    return rows_.entries()[size_t(row)].taskId == revealed;
}

int TaskListViewModel::revealedLine() const {
    const std::optional<ID<TaskItem>>& revealed = actions_.navigation().revealedTaskId();
    if (!revealed)
        return -1;
    return rows_.indexOf(revealed->rawValue);
}

void TaskListViewModel::openContextMenu(const QString& rowId) {
    const TaskListEntry* found = entry(rowId);
    if (found && found->taskId && found->enabled && found->kind == TaskListEntry::Kind::task &&
        !actions_.navigation().selectedTaskIds().contains(*found->taskId))
        gestures_->selectRow(rowId, false);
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

double TaskListViewModel::gapIndentWidth() const {
    return RowRhythm::indentWidth(density_);
}

QColor TaskListViewModel::selectionFill(bool selected, bool windowActive, const QColor& accent,
                                        const QColor& label) const {
    return SoftSelection::fill(selected, windowActive, accent, label);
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

void TaskListViewModel::toggleProjectDetails() {
    if (model_->projectId)
        actions_.projects().toggleProjectDetails(*model_->projectId);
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
    // A first frame cut short, or a list whose lines are being made, may not hold the row yet: wait for
    // the full list.
    if (!ids.contains(found->topRowId) &&
        (reader_.isMaking() || (scheduled_ && ids.size() >= FirstFrameGate::firstFrameLines)))
        return -1;
    return int(found->restoreIndex(ids));
}

QString TaskListViewModel::accessibleName() const {
    return model_->title.isEmpty() ? AppViewLabels::title(page_.view) : model_->title;
}

} // namespace vorlenk

#include "moc_TaskListViewModel.cpp"
