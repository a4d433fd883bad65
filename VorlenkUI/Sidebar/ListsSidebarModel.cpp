/*
 * Rebuilds the sidebar's rows from the store, the selection, the folds and the filter whenever one
 * of them signals a change, and resolves the row keys the view passes back against the rows built
 * last. A key whose row has gone finds nothing, so the action does nothing. A drag holds project
 * ids or task ids in one session: tracking calls move its target, and drop calls copy the ids out,
 * end the drag and pass them to a command. Drags steered by the page add a key and mark pair on
 * top of the same tracking and drop calls.
 */
#include "VorlenkUI/Sidebar/ListsSidebarModel.h"

#include "VorlenkCore/Lists/Filters/SidebarFilter.h"
#include "VorlenkCore/Mutations/ConversionRules.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/PlanCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/ConversionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/SidebarRowChrome.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Sidebar/SidebarMenus.h"
#include "VorlenkUI/Sidebar/SidebarRows.h"

#include <QMimeData>

namespace vorlenk {

namespace {

// Reads the store and not the rows, so folding all areas and the focus check don't depend on what
// the filter leaves on show.
QList<ID<Area>> allAreaIds(const WorkspaceStore& store) {
    QList<ID<Area>> ids;
    for (const Area& area : store.areas())
        ids << area.id;
    return ids;
}

// No edge becomes the empty string. dropOnProjectRow turns these texts back into edges, so the
// spellings must agree in both places.
QString edgeName(const std::optional<SidebarDropBands::Edge>& edge) {
    if (!edge)
        return {};
    return *edge == SidebarDropBands::Edge::top ? QStringLiteral("top") : QStringLiteral("bottom");
}

} // namespace

// The five references are kept as they are, so their objects must outlive this one. The cue picker
// gets a callback instead of an area, so it looks the area up by key at each call; rows_ is
// declared before cues_ and therefore exists by then.
ListsSidebarModel::ListsSidebarModel(WorkspaceStore& store, NavigationSelection& selection,
                                     EditorNavigation& editor, NavigationFolds& folds,
                                     WorkspaceActions& actions, QObject* parent)
    : QObject(parent), store_(store), selection_(selection), editor_(editor), folds_(folds),
      actions_(actions), cues_(actions.sidebarItems(), [this](const QString& key) { return liveArea(key); }) {
    // One rebuild serves every source below. With `this` as the context object, Qt drops the
    // connections when the model is destroyed.
    const auto rebuild = [this] { refresh(); };
    connect(&filter_, &SidebarFilterFieldModel::changed, this, rebuild);
    // The filter's first match, opened from the field: the rows take the keyboard from there. The lists
    // and an area shown only for its matching projects are no match of what was typed.
    filter_.setSubmitHandler([this] {
        const std::optional<QString> query = SidebarFilter::query(filter_.filter());
        for (const SidebarRow& row : rows_.rows()) {
            const bool container =
                row.kind == SidebarRow::Kind::project || row.kind == SidebarRow::Kind::area;
            // With no query every row is skipped and the handler answers false. A project is
            // passed over while projects are being picked because select would ignore it, and true
            // would then report a page that never opened.
            if (!query || !container || !row.item || !SidebarFilter::matches(row.title, *query) ||
                (row.kind == SidebarRow::Kind::project && selection_.isSelectingProjects()))
                continue;
            // Selecting can run refresh through the selection signals connected below, so the walk
            // over the rows ends here.
            select(row.key);
            return true;
        }
        return false;
    });
    connect(&store_, &WorkspaceStore::snapshotVersionChanged, this, [this] {
        // Focus ends with the first snapshot that no longer holds the focused area; a focus restored at
        // launch waits for the first snapshot.
        QSet<ID<Area>> ids;
        for (const ID<Area>& id : allAreaIds(store_))
            ids.insert(id);
        // Comes before refresh, so the rows are built from the focus as the check leaves it.
        folds_.checkAreaFocus(ids, store_.snapshotVersion() > 0);
        refresh();
    });
    // A braced list in a range-for deduces a single type, so only signals of the same member
    // pointer type can share one list.
    for (auto signal : {&SelectionChanges::selectionsChanged, &SelectionChanges::shownViewChanged,
                        &SelectionChanges::collapsesColumnsChanged})
        connect(&selection_.selectionChanges(), signal, this, rebuild);
    for (auto signal : {&FoldChanges::collapsedAreasChanged, &FoldChanges::focusAreaIdChanged})
        connect(&folds_.foldChanges(), signal, this, rebuild);
    for (auto signal :
         {&SelectionChanges::renamingItemChanged, &SelectionChanges::isSelectingProjectsChanged})
        connect(&selection_.selectionChanges(), signal, this, rebuild);
    // Connected after the rebuild for the same signal. Qt calls slots in the order they were
    // connected, so the rows already reflect the rename when the type-ahead learns of its new
    // target.
    connect(&selection_.selectionChanges(), &SelectionChanges::renamingItemChanged, this,
            [this] { typeAhead_.targetChanged(selection_.renamingItem()); });
    connect(&editor_.motion(), &RowMotionStore::areaFoldChanged, this, rebuild);
    // A new row density gives every row its new height at once.
    connect(&InterfaceSettings::instance(), &InterfaceSettings::densityChanged, this, rebuild);
    // noAreaTarget depends on what is dragged and bandTargeted on the target, so both drag signals
    // are passed on as the one notification the two properties share.
    connect(&drag_, &DragSession::changed, this, &ListsSidebarModel::bandChanged);
    connect(&drag_, &DragSession::targetChanged, this, &ListsSidebarModel::bandChanged);
    refresh();
}

// Always a full build from current state, never a patch. Row pointers taken before a refresh may
// no longer be valid after it, so code that can trigger one first copies what it still needs.
void ListsSidebarModel::refresh() {
    rows_.update(SidebarRows::build({store_, selection_, editor_, folds_, filter(), currentRowDensity()}));
}

QString ListsSidebarModel::noAreaTarget() const {
    return drag_.draggingProjects() ? uiText("sidebar.noArea", "No Area") : QString();
}

bool ListsSidebarModel::bandTargeted() const {
    return drag_.target() && drag_.target()->is<DropTarget::LooseProjects>();
}

// Exposed as a constant property, so the view gets no signal to read it again. A text that varies
// with state needs its own property, as noAreaTarget has.
QVariantMap ListsSidebarModel::texts() const {
    return {
        {QStringLiteral("sidebar"), uiText("sidebar.label", "Lists")},
        {QStringLiteral("expandArea"), uiText("area.expand", "Expand area")},
        {QStringLiteral("collapseArea"), uiText("area.collapse", "Collapse area")},
        {QStringLiteral("expandAll"), uiText("area.expandAll", "Expand All Areas")},
        {QStringLiteral("collapseAll"), uiText("area.collapseAll", "Collapse All Areas")},
        {QStringLiteral("focusExit"), uiText("focus.exit", "Exit Area Focus")},
        {QStringLiteral("focusClear"), uiText("focus.clear", "Show All Areas")},
    };
}

QColor ListsSidebarModel::washColor(bool selected, bool dropTargeted, bool windowActive, bool sidebarFocused,
                                    bool increasedContrast, const QColor& accent) const {
    // The middle argument is fixed, so emphasis varies here only with the window being active and
    // the sidebar having the keyboard.
    const bool emphasised = SidebarRowChrome::isEmphasised(windowActive, true, sidebarFocused);
    return SidebarRowChrome::washColor(selected, dropTargeted, emphasised, increasedContrast, accent);
}

void ListsSidebarModel::select(const QString& key) {
    const SidebarRow* row = rows_.row(key);
    if (!row || !row->item)
        return;
    // Tested before the shown-page case below, so that in the one-column layout a click on the
    // shown project doesn't leave the sidebar while projects are being picked.
    if (row->kind == SidebarRow::Kind::project && selection_.isSelectingProjects())
        return;
    if (selection_.shownItem() == row->item) {
        // The one-column layout moves on to the page.
        if (selection_.collapsesColumns())
            selection_.setCompactColumn(CompactColumn::content);
        return;
    }
    selection_.select(*row->item);
}

void ListsSidebarModel::activate(const QString& key) {
    const SidebarRow* row = rows_.row(key);
    if (!row || !row->item)
        return;
    const SidebarItem& item = *row->item;
    // Must come before the list test below: Today is itself a list and would otherwise be
    // dismissed with the others. The item in the Today slot also trades places here instead of
    // starting a rename.
    if (item == SidebarItem::list(GtdList::today) || item == actions_.plans().todaySlotItem()) {
        actions_.plans().toggleTodaySlot();
        return;
    }
    if (item.get<GtdList>())
        return;
    // Only marks the item as being renamed; the resulting signal rebuilds the rows and informs the
    // type-ahead.
    selection_.setRenamingItem(item);
}

void ListsSidebarModel::commitRename(const QString& key, const QString& text) {
    const SidebarRow* row = rows_.row(key);
    // After Return or Escape the item is no longer under edit: the focus loss that follows commits
    // nothing a second time.
    if (!row || !row->item || selection_.renamingItem() != row->item)
        return;
    actions_.sidebarItems().renameSidebarItem(*row->item, text);
}

void ListsSidebarModel::submitRename(const QString& key, const QString& text) {
    const SidebarRow* row = rows_.row(key);
    if (!row || !row->item || selection_.renamingItem() != row->item)
        return;
    // Copied because the rename can change the store and rebuild the rows, and the item is needed
    // again afterwards.
    const SidebarItem item = *row->item;
    actions_.sidebarItems().renameSidebarItem(item, text);
    // Renaming a row whose page is not on show leaves the keyboard where it is.
    if (selection_.shownView() == AppView::lists && selection_.shownItem() == item)
        editor_.setFocusedColumn(KeyboardColumn::content);
}

// Needs no key, since the selection knows the one item under edit. The empty name is what tells
// the rename command to keep the stored one; with no rename under way nothing happens.
void ListsSidebarModel::cancelRename() {
    if (const std::optional<SidebarItem> item = selection_.renamingItem())
        actions_.sidebarItems().renameSidebarItem(*item, QString());
}

bool ListsSidebarModel::typeAhead(int key, const QString& text) {
    return typeAhead_.take(selection_.renamingItem(), key, text);
}

QString ListsSidebarModel::renameFieldFocused(const QString& key) {
    const SidebarRow* row = rows_.row(key);
    if (!row || !row->item)
        return {};
    // Typing "Home" and Return before the field has the keyboard gives the field "Home" here and
    // queues submitRename with the same text. The queued call holds its own copies of key and text
    // and looks the row up again, so it does nothing if the rename has ended by then.
    const TypeAhead<SidebarItem>::Typed typed = typeAhead_.fieldFocused(*row->item);
    // After the focus change in progress, as the key in the field would.
    if (typed.closingKey == Qt::Key_Escape)
        QMetaObject::invokeMethod(this, &ListsSidebarModel::cancelRename, Qt::QueuedConnection);
    else if (typed.closingKey)
        QMetaObject::invokeMethod(
            this, [this, key, text = typed.text] { submitRename(key, text); }, Qt::QueuedConnection);
    return typed.text;
}

void ListsSidebarModel::toggleArea(const QString& key, bool allAreas) {
    const std::optional<ID<Area>> area = areaOf(key);
    if (!area)
        return;
    // Here the key only proves that an area row was used; the fold state of all areas is changed
    // together, whichever row it was.
    if (allAreas)
        folds_.toggleAreas(allAreaIds(store_));
    else
        folds_.toggleAreaCollapsed(*area);
}

void ListsSidebarModel::setAllAreasLike(const QString& key) {
    if (const std::optional<ID<Area>> area = areaOf(key))
        folds_.setAreasLike(allAreaIds(store_), *area);
}

void ListsSidebarModel::toggleFocus(const QString& key) {
    if (const std::optional<ID<Area>> area = areaOf(key))
        folds_.toggleAreaFocus(*area);
}

void ListsSidebarModel::exitFocus() {
    folds_.exitAreaFocus();
}

QVariantList ListsSidebarModel::menu(const QString& key) const {
    const SidebarRow* row = rows_.row(key);
    std::vector<SidebarMenuEntry> entries;
    // runMenu picks its handler in the same order, project, then area, then Today, so a change to
    // one needs the same change in the other. Any other row leaves the entries empty.
    if (row && row->project)
        entries = SidebarMenus::project(store_, *row->project);
    else if (row && row->area)
        entries = SidebarMenus::area(store_, folds_, *row->area);
    else if (row && row->kind == SidebarRow::Kind::list && key == QStringLiteral("list:today"))
        entries = SidebarMenus::todaySlot(store_);
    QVariantList list;
    for (const SidebarMenuEntry& entry : entries)
        list << entry.toMap();
    return list;
}

void ListsSidebarModel::runMenu(const QString& key, const QString& command) {
    const SidebarRow* row = rows_.row(key);
    if (!row)
        return;
    if (row->project) {
        SidebarMenus::runProject(command, row->project->id, actions_, selection_, editor_);
    } else if (row->area) {
        // The callback may run after this call has returned and the rows were rebuilt, so it holds
        // its own copy of the key.
        const QString rowKey = row->key;
        SidebarMenus::runArea(command, row->area->id, actions_, selection_, folds_,
                              [this, rowKey] { emit cuePickerRequested(rowKey); });
    } else if (key == QStringLiteral("list:today")) {
        SidebarMenus::runTodaySlot(command, actions_);
    }
}

void ListsSidebarModel::deleteSelected() {
    if (const std::optional<SidebarItem> item = selection_.item(std::nullopt))
        actions_.trashing().deleteSidebarItem(*item);
}

void ListsSidebarModel::startProjectDrag(const QString& key) {
    const SidebarRow* row = rows_.row(key);
    if (!row || !row->project)
        return;
    // Clearing the other payload keeps a drag to one kind. With both set, trackProjectRow would go
    // by the tasks while handleDrop would take the projects.
    drag_.setPayload(std::nullopt);
    drag_.setProjectPayload(std::vector<ID<Project>>{row->project->id});
}

void ListsSidebarModel::startTaskDrag(const QStringList& taskIds) {
    std::vector<ID<TaskItem>> ids;
    for (const QString& id : taskIds)
        ids.push_back(ID<TaskItem>(id));
    drag_.setProjectPayload(std::nullopt);
    // An empty list becomes no payload at all, so the drop code, which tests only whether a
    // payload is there, doesn't start on a drag of nothing and promoteDraggedTask finds a first
    // id.
    drag_.setPayload(ids.empty() ? std::nullopt : std::optional(ids));
}

void ListsSidebarModel::endDrag() {
    drag_.endDrag();
}

bool ListsSidebarModel::accepts(const QString& key) const {
    const bool tasks = drag_.draggingTasks();
    const bool projects = drag_.draggingProjects();
    // The band answers to this fixed key, before any row lookup.
    if (key == QStringLiteral("band"))
        return projects;
    const SidebarRow* row = rows_.row(key);
    if (!row)
        return false;
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a row kind is added.
    switch (row->kind) {
    case SidebarRow::Kind::list:
    case SidebarRow::Kind::promoteGap:
        return tasks;
    case SidebarRow::Kind::project:
    case SidebarRow::Kind::area:
    case SidebarRow::Kind::focusHeading:
        return tasks || projects;
    case SidebarRow::Kind::band:
        return projects;
    case SidebarRow::Kind::gap:
        break;
    }
    return false;
}

void ListsSidebarModel::hover(const QString& key) {
    if (!accepts(key))
        return;
    if (key == QStringLiteral("band")) {
        drag_.setTarget(DropTarget{DropTarget::LooseProjects{}});
        return;
    }
    // A row that takes the drag but has no item leaves the target unchanged.
    if (const SidebarRow* row = rows_.row(key); row && row->item)
        drag_.setTarget(DropTarget{DropTarget::Sidebar{*row->item}});
}

void ListsSidebarModel::leave(const QString& key) {
    if (!drag_.target())
        return;
    if (key == QStringLiteral("band")) {
        if (drag_.target()->is<DropTarget::LooseProjects>())
            drag_.setTarget(std::nullopt);
        return;
    }
    const SidebarRow* row = rows_.row(key);
    // Clears the target only while it is still this row's own. If the pointer has entered row B
    // before the leave of row A arrives, the target is already B and must stay.
    if (row && row->item && drag_.target() == DropTarget{DropTarget::Sidebar{*row->item}})
        drag_.setTarget(std::nullopt);
}

QString ListsSidebarModel::trackProjectRow(const QString& key, double y, double height) {
    const SidebarRow* row = rows_.row(key);
    if (!row || !row->project)
        return {};
    const DropTarget own{DropTarget::Sidebar{SidebarItem::project(row->project->id)}};
    // A drag that offers both counts as a task drag.
    if (drag_.draggingTasks()) {
        const std::optional<SidebarDropBands::Edge> edge = SidebarDropBands::taskBand(y, height);
        // The middle of the row files the tasks into the project, so the project becomes the
        // target. On an edge band a drop would promote the task instead, so this row's target is
        // withdrawn, while a target set by another row is left alone.
        if (!edge)
            drag_.setTarget(own);
        else if (drag_.target() == own)
            drag_.setTarget(std::nullopt);
        return edgeName(edge);
    }
    // A project drag sets no target on a project row; the returned edge alone tells the view where
    // the drop would go.
    if (drag_.draggingProjects()) {
        const std::vector<ID<Project>>& dragged = *drag_.projectPayload();
        const bool ownRow = std::find(dragged.begin(), dragged.end(), row->project->id) != dragged.end();
        return edgeName(SidebarDropBands::projectBand(y, height, ownRow));
    }
    return {};
}

void ListsSidebarModel::leaveProjectRow(const QString& key) {
    const SidebarRow* row = rows_.row(key);
    if (row && row->project &&
        drag_.target() == DropTarget{DropTarget::Sidebar{SidebarItem::project(row->project->id)}})
        drag_.setTarget(std::nullopt);
}

// True means that a payload was handed to a command; what the command then does is not looked at.
// Without a payload of either kind nothing happens.
bool ListsSidebarModel::handleDrop(const DropTarget& target) {
    if (const auto& projects = drag_.projectPayload()) {
        // Copied first, because the payload belongs to the drag session and the next line ends the
        // drag.
        const std::vector<ID<Project>> ids = *projects;
        drag_.endDrag();
        actions_.moves().dropProjectsOnSidebar(ids, target);
        return true;
    }
    if (const auto& tasks = drag_.payload()) {
        const std::vector<ID<TaskItem>> ids = *tasks;
        drag_.endDrag();
        actions_.moves().dropTasks(ids, target);
        return true;
    }
    return false;
}

bool ListsSidebarModel::dropOnRow(const QString& key) {
    if (!accepts(key)) {
        drag_.endDrag();
        return false;
    }
    if (key == QStringLiteral("band")) {
        // Projects that have no area already: nothing to do, and the drop is not taken.
        const std::vector<ID<Project>> ids = *drag_.projectPayload();
        // One project with an area is enough. Dragging one loose project and one from an area
        // passes both ids on; two loose ones end the drag here. A project no longer in the store
        // doesn't count as moving.
        const bool moves = std::any_of(ids.begin(), ids.end(), [&](const ID<Project>& id) {
            const std::optional<Project> project = store_.project(id);
            return project && project->areaId;
        });
        if (!moves) {
            drag_.endDrag();
            return false;
        }
        return handleDrop(DropTarget{DropTarget::LooseProjects{}});
    }
    const SidebarRow* row = rows_.row(key);
    if (!row || !row->item)
        return false;
    if (drag_.draggingProjects() && row->area) {
        const std::vector<ID<Project>> ids = *drag_.projectPayload();
        const ID<Area> area = row->area->id;
        // A project without an area differs from this one and so counts as moving. Only when every
        // dragged project still in the store already belongs here is the drop refused.
        const bool moves = std::any_of(ids.begin(), ids.end(), [&](const ID<Project>& id) {
            const std::optional<Project> project = store_.project(id);
            return project && project->areaId != area;
        });
        if (!moves) {
            drag_.endDrag();
            return false;
        }
    }
    return handleDrop(DropTarget{DropTarget::Sidebar{*row->item}});
}

// Collects the projects under the same area, or those under none, since two empty areas compare
// equal. It walks the rows and not the store, so an index into the result counts the projects as
// shown.
std::vector<Project> ListsSidebarModel::group(const SidebarRow& row) const {
    std::vector<Project> projects;
    for (const SidebarRow& other : rows_.rows())
        if (other.kind == SidebarRow::Kind::project && other.groupArea == row.groupArea && other.project)
            projects.push_back(*other.project);
    return projects;
}

bool ListsSidebarModel::dropOnProjectRow(const QString& key, double y, double height) {
    // Tracks once more at the drop position, so the drop follows the same bands as the mark, even
    // if no tracking call came before it.
    const QString edgeText = trackProjectRow(key, y, height);
    const SidebarRow* found = rows_.row(key);
    if (!found || !found->project)
        return false;
    // A copy, because ending the drag or changing its target sends signals, and the row is still
    // needed after that.
    const SidebarRow row = *found;
    // Set by a plain assignment: GCC's Release build took an edge made by a conditional for possibly unset.
    std::optional<SidebarDropBands::Edge> edge;
    if (!edgeText.isEmpty())
        edge =
            edgeText == QStringLiteral("top") ? SidebarDropBands::Edge::top : SidebarDropBands::Edge::bottom;
    if (drag_.draggingTasks()) {
        if (!edge)
            return handleDrop(DropTarget{DropTarget::Sidebar{SidebarItem::project(row.project->id)}});
        const std::vector<Project> projects = group(row);
        const std::optional<qsizetype> index =
            SidebarDropBands::promoteIndex(*edge, row.project->id, projects);
        // Nothing is promoted and the drag is not ended here; the outside and page drop paths end
        // it themselves.
        if (!index)
            return false;
        return promoteDraggedTask(*index, projects, row.groupArea);
    }
    if (!drag_.draggingProjects())
        return false;
    // The drag ends before the checks below, so a project drag is over whether or not the order
    // changes.
    const std::vector<ID<Project>> ids = *drag_.projectPayload();
    drag_.endDrag();
    if (!edge)
        return false;
    // The live record: the row's copy may be a snapshot behind.
    const std::optional<Project> target = store_.project(row.project->id);
    // Compares with the target's current siblings in the store, so a drop that would leave the
    // order as it is sends no command and answers false.
    if (!target || !SidebarDropBands::reorderChanges(ids, *target, *edge, store_.projects(target->areaId)))
        return false;
    actions_.sidebarItems().reorderProjects(ids, *target, *edge == SidebarDropBands::Edge::top);
    return true;
}

bool ListsSidebarModel::dropFromOutside(const QString& key, double y, double height, const QMimeData* data) {
    // Project data wins when a drag offers both kinds. If it can't be read, the drop fails without
    // falling back to the tasks.
    if (data && data->hasFormat(DragSession::projectType)) {
        const std::optional<std::vector<ID<Project>>> ids = DragSession::loadProjects(data);
        if (!ids)
            return false;
        drag_.setPayload(std::nullopt);
        drag_.setProjectPayload(*ids);
    } else {
        const std::optional<std::vector<ID<TaskItem>>> ids = DragSession::loadTasks(data);
        if (!ids)
            return false;
        drag_.setProjectPayload(std::nullopt);
        drag_.setPayload(*ids);
    }
    const SidebarRow* row = rows_.row(key);
    bool done = false;
    // From here the drop runs as for a drag begun in this window. The band and any key without a
    // project or promote gap row go to dropOnRow, which decides whether to accept.
    if (row && row->kind == SidebarRow::Kind::project)
        done = dropOnProjectRow(key, y, height);
    else if (row && row->kind == SidebarRow::Kind::promoteGap)
        done = dropOnPromoteGap(key);
    else
        done = dropOnRow(key);
    // Some drop paths return without ending the drag, such as a promotion that finds no index. A
    // payload left behind would make the sidebar act as if the drag were still going on.
    drag_.endDrag();
    return done;
}

bool ListsSidebarModel::dropFromOutside(const QString& key, double y, double height, const QString& projects,
                                        const QString& tasks) {
    // Lives only for this call. An empty text is not set, so the format test in the other overload
    // sees only the types the drag offered.
    QMimeData data;
    if (!projects.isEmpty())
        data.setData(DragSession::projectType, projects.toUtf8());
    if (!tasks.isEmpty())
        data.setData(DragSession::taskType, tasks.toUtf8());
    return dropFromOutside(key, y, height, &data);
}

void ListsSidebarModel::setPageDrag(const QString& key, const QString& mark) {
    // Pointer moves arrive far more often than the mark changes, so an unchanged pair sends no
    // signal.
    if (key == pageDragKey_ && mark == pageDragMark_)
        return;
    pageDragKey_ = key;
    pageDragMark_ = mark;
    emit pageDragChanged();
}

void ListsSidebarModel::beginPageDrag(const QStringList& taskIds) {
    // Clears any mark left from an earlier page drag before the new payload is set.
    setPageDrag({}, {});
    startTaskDrag(taskIds);
}

QString ListsSidebarModel::trackPageDrag(const QString& key, double y, double height) {
    if (!drag_.draggingTasks())
        return {};
    // The page sends no leave event, so the change of key stands in for one. The old row is left
    // first, so that its target is gone before the new row sets its own.
    if (!pageDragKey_.isEmpty() && pageDragKey_ != key) {
        const SidebarRow* previous = rows_.row(pageDragKey_);
        if (previous && previous->kind == SidebarRow::Kind::project)
            leaveProjectRow(pageDragKey_);
        else
            leave(pageDragKey_);
    }
    const SidebarRow* row = rows_.row(key);
    QString mark;
    if (row && row->kind == SidebarRow::Kind::project) {
        const double overhang = dropOverhang();
        // Shifts the pointer from the row into its extended drop area. With an overhang of 4 and a
        // row 28 high, a pointer at y = -2 becomes 2 in an area 36 high.
        const QString edge = trackProjectRow(key, y + overhang, height + 2 * overhang);
        // Only task drags get this far, so no edge can only mean the middle band, where the
        // project takes the tasks.
        mark = edge.isEmpty() ? QStringLiteral("into") : edge;
    } else if (row && accepts(key)) {
        hover(key);
        mark = QStringLiteral("into");
    }
    // A key without a row is stored as empty, so the next call has no row to leave.
    setPageDrag(row ? key : QString(), mark);
    return mark;
}

bool ListsSidebarModel::dropPageDrag(const QString& key, double y, double height) {
    const SidebarRow* row = rows_.row(key);
    bool done = false;
    if (row && drag_.draggingTasks()) {
        if (row->kind == SidebarRow::Kind::project) {
            // The same widening as in trackPageDrag, so the drop lands in the band whose mark was
            // shown.
            const double overhang = dropOverhang();
            done = dropOnProjectRow(key, y + overhang, height + 2 * overhang);
        } else if (row->kind == SidebarRow::Kind::promoteGap) {
            done = dropOnPromoteGap(key);
        } else {
            done = dropOnRow(key);
        }
    }
    // Reached on every path, including a missing row or a refused drop, so no mark or payload
    // outlives the drop.
    setPageDrag({}, {});
    drag_.endDrag();
    return done;
}

// Clears the mark and the row's target but keeps the payload, so the tasks can still be dropped if
// the pointer comes back. cancelPageDrag ends the drag as well.
void ListsSidebarModel::leavePageDrag() {
    if (!pageDragKey_.isEmpty()) {
        const SidebarRow* previous = rows_.row(pageDragKey_);
        if (previous && previous->kind == SidebarRow::Kind::project)
            leaveProjectRow(pageDragKey_);
        else
            leave(pageDragKey_);
    }
    setPageDrag({}, {});
}

void ListsSidebarModel::cancelPageDrag() {
    leavePageDrag();
    drag_.endDrag();
}

bool ListsSidebarModel::dropOnPromoteGap(const QString& key) {
    const SidebarRow* row = rows_.row(key);
    if (!row || row->kind != SidebarRow::Kind::promoteGap || !drag_.draggingTasks())
        return false;
    // The gap gives no neighbouring projects, so the slot is worked out as for an empty group, at
    // its first place.
    return promoteDraggedTask(0, {}, row->groupArea);
}

bool ListsSidebarModel::promoteDraggedTask(qsizetype index, const std::vector<Project>& projects,
                                           const std::optional<ID<Area>>& area) {
    // A drag that did not start in this window carries no payload here: nothing happens and the drag
    // goes on.
    if (!drag_.payload())
        return false;
    const std::vector<ID<TaskItem>> ids = *drag_.payload();
    const WorkspaceSnapshot& snapshot = store_.snapshot();
    // Ends the drag before the refusal check, so a refused promotion reports its error with no
    // drag left open.
    drag_.endDrag();
    if (const std::optional<ConversionRefusal> refusal =
            ConversionRules::promoteRefusal(ids, snapshot.tasks, snapshot.loggedTasks)) {
        actions_.reportActionError(MutationError(MutationError::ConversionRefused{*refusal}));
        return false;
    }
    const RankSlot<ID<Project>> slot = RankResolver::rootSlot(index, projects, QSet<ID<Project>>{});
    // Only the first id is promoted, though the refusal check above was given the whole list.
    actions_.conversion().promoteTask(ids.front(), slot, area);
    return true;
}

bool ListsSidebarModel::moveArea(const QString& key, const QString& beforeKey) {
    // The positions below come from a list built without a filter, so with one typed they would
    // not match the rows on screen.
    if (SidebarFilter::query(filter()))
        return false;
    const std::vector<Area> shown = SidebarRows::visibleAreas(store_, std::nullopt);
    const std::optional<ID<Area>> moving = areaOf(key);
    if (!moving)
        return false;
    qsizetype from = -1;
    // Starts as the end of the list, which stands when no area to go before is named or it isn't
    // found.
    qsizetype destination = qsizetype(shown.size());
    const std::optional<ID<Area>> before = beforeKey.isEmpty() ? std::nullopt : areaOf(beforeKey);
    for (qsizetype index = 0; index < qsizetype(shown.size()); ++index) {
        if (shown[size_t(index)].id == *moving)
            from = index;
        if (before && shown[size_t(index)].id == *before)
            destination = index;
    }
    // Dropped on its own place, or just below itself: the order stays.
    if (from < 0 || destination == from || destination == from + 1)
        return false;
    // The destination counts places with the moved area still in the list. With A, B, C, D, moving
    // B before D passes from 1 and destination 3; before C it would be 2, just below itself, and
    // was turned away above.
    actions_.sidebarItems().moveAreas({from}, shown, destination);
    return true;
}

// A missing row and a row without an area both give nothing, so callers need only one check.
std::optional<ID<Area>> ListsSidebarModel::areaOf(const QString& key) const {
    const SidebarRow* row = rows_.row(key);
    return row && row->area ? std::optional(row->area->id) : std::nullopt;
}

// Asks the store first because the row's copy dates from the last refresh; a key without an area
// row gives nothing.
std::optional<Area> ListsSidebarModel::liveArea(const QString& key) const {
    const SidebarRow* row = rows_.row(key);
    if (!row || !row->area)
        return std::nullopt;
    // An area gone from the store keeps showing its last copy.
    const std::optional<Area> live = store_.area(row->area->id);
    return live ? live : row->area;
}

} // namespace vorlenk

#include "moc_ListsSidebarModel.cpp"
