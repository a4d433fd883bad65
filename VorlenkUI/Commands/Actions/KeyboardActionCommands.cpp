/*
 * Turns keys and clicks on task rows into selection changes and commands, choosing by the column
 * that has the keyboard and the view shown. performVimAction steps the selection or hands work to
 * the other command objects, while moveSelection sends a step to the content rows or the sidebar.
 * Task rows carry a range: an anchor, a moving end, the rows kept beside it and the last selection
 * made here. Key steps, clicks and Select All share that state, and a range goes on from it only
 * while the last selection made still equals the current one.
 */
#include "VorlenkUI/Commands/Actions/KeyboardActionCommands.h"

#include "VorlenkCore/ReadModel/Trash/TrashRow.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/ShownTaskRows.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/Commands/KeyboardStores.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/Keys/SelectionStep.h"
#include "VorlenkUI/Navigation/Keys/VimAction.h"
#include "VorlenkUI/Navigation/Motion/RowWalker.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"
#include "VorlenkUI/Navigation/SidebarOrder.h"

namespace vorlenk {

namespace {

// The row a step lands on; none leaves the selection as it is.
template <class Id>
std::optional<Id> pick(qsizetype step, bool toEnd, const QSet<Id>& selection, const QList<Id>& rows) {
    return RowWalker::land(step, toEnd, selection, rows);
}

} // namespace

void KeyboardActionCommands::performVimAction(const VimAction& action, KeyboardStores& stores) {
    using Kind = VimAction::Kind;
    const bool contentFocused = context_.editorNavigation().focusedColumn().value_or(
                                    KeyboardColumn::content) == KeyboardColumn::content;
    const AppView view = context_.navigationSelection().shownView();
    // Rows of the Logbook and the Trash are not tasks, so moving, completing and opening for
    // editing are ignored there.
    const bool taskView = view != AppView::logbook && view != AppView::trash;
    const auto step = [&](qsizetype by, bool toEnd) { moveSelection({by, toEnd, false}, stores); };
    switch (action.kind) {
    case Kind::move:
        if (contentFocused && taskView)
            moves_.moveTargetsToList(action.list);
        return;
    case Kind::go:
        context_.navigationSelection().showList(action.list);
        return;
    case Kind::goToArea: {
        const std::vector<Area> areas = context_.store().areas();
        // Ordinals count from 1: with three areas, 3 reads index 2, while 0 and 4 are ignored. The
        // size is cast to a signed type so that the comparison does not mix signs.
        if (action.ordinal < 1 || action.ordinal > qint64(areas.size()))
            return;
        context_.navigationSelection().showView(AppView::lists);
        context_.navigationSelection().select(SidebarItem::area(areas[size_t(action.ordinal - 1)].id));
        return;
    }
    case Kind::selectNext:
        step(1, false);
        return;
    case Kind::selectPrevious:
        step(-1, false);
        return;
    // With toEnd set, a step of 0 means the first row and 1 the last; the number is then a
    // direction, not a distance.
    case Kind::selectFirst:
        step(0, true);
        return;
    case Kind::selectLast:
        step(1, true);
        return;
    case Kind::focusSidebar:
        if (context_.editorNavigation().focusedColumn() != KeyboardColumn::sidebar)
            context_.editorNavigation().setFocusedColumn(KeyboardColumn::sidebar);
        return;
    case Kind::focusContent:
        // An unset column already counts as content above, but it differs from content in this
        // comparison, so the column is then set explicitly.
        if (context_.editorNavigation().focusedColumn() != KeyboardColumn::content)
            context_.editorNavigation().setFocusedColumn(KeyboardColumn::content);
        return;
    // In the content column the key opens the selected task for editing; in the sidebar it folds
    // or unfolds the selected tag or area. Sidebar items that are not areas, and the sidebars of
    // the other views, do nothing.
    case Kind::disclose:
        if (contentFocused) {
            if (taskView)
                editing_.editSelectedTask();
        } else if (view == AppView::tags) {
            if (const std::optional<ID<Tag>> tag = context_.navigationSelection().selectedTagId())
                context_.navigationFolds().toggleTagExpanded(*tag);
        } else if (view == AppView::lists) {
            const std::optional<SidebarItem> item = context_.navigationSelection().currentItem();
            if (const ID<Area>* area = item ? item->get<ID<Area>>() : nullptr)
                context_.navigationFolds().toggleAreaCollapsed(*area);
        }
        return;
    case Kind::complete:
        if (contentFocused && taskView)
            selection_.completeSelection();
        return;
    case Kind::remove:
        deleteForKeyboard(contentFocused, stores);
        return;
    case Kind::showLogbook:
        context_.navigationSelection().showView(AppView::logbook);
        return;
    case Kind::newProject:
        sidebarItems_.newProject(std::nullopt);
        return;
    case Kind::newArea:
        projects_.newArea();
        return;
    case Kind::find:
        stores.presentQuickFind();
        return;
    }
}

// The sidebar holds one selected entry at a time, so extend is dropped on that path.
void KeyboardActionCommands::moveSelection(const SelectionStep& step, KeyboardStores& stores) {
    if (context_.editorNavigation().focusedColumn().value_or(KeyboardColumn::content) ==
        KeyboardColumn::content)
        stepContentSelection(step, stores);
    else
        stepSidebarSelection(step.by, step.toEnd, stores);
}

// A plain step leaves one row and starts a new range there; a step with extend moves the cursor
// and rebuilds the range from the anchor. With rows A to E and the range started at B, two
// extending steps down give B, C, D; one step up then gives B, C, because the range is made afresh
// and not added to.
void KeyboardActionCommands::selectTaskRows(const SelectionStep& step, const QList<ID<TaskItem>>& rows) {
    const QSet<ID<TaskItem>> selection = context_.navigationSelection().selectedTaskIds();
    if (!step.extend) {
        // After a move the selected tasks may no longer be among these rows, so the place they
        // left is tried before the selection itself. It has to be read before forgetLeftPlace
        // below drops it.
        std::optional<ID<TaskItem>> next = fromLeftPlace(step, selection, rows);
        if (!next)
            next = pick(step.by, step.toEnd, selection, rows);
        // Forgotten even when the step lands nowhere: the place serves one plain step only.
        moves_.forgetLeftPlace();
        if (next) {
            selectionKept_.clear();
            selectionAnchor_ = selectionCursor_ = *next;
            selectRows({*next});
        }
        return;
    }
    // The range the last click or key made goes on from its moving end, beside the rows chosen one by one
    // before it; a selection made any other way is anchored at its far end from the direction of the step.
    if (!selectionAnchor_ || !selectionCursor_ || selection != madeSelection_ ||
        !rows.contains(*selectionAnchor_) || !rows.contains(*selectionCursor_)) {
        // The end facing the step becomes the cursor and the opposite end the anchor. With B and D
        // selected by other means, an extending step down anchors at B, puts the cursor on D and
        // lands on E, so B to E are selected, C included.
        const bool up = step.toEnd ? step.by == 0 : step.by < 0;
        const std::optional<qsizetype> near = RowWalker::edge(up ? -1 : 1, selection, rows);
        const std::optional<qsizetype> far = RowWalker::edge(up ? 1 : -1, selection, rows);
        // No selected row is in this list, so there is nothing to extend; the repeat call has
        // extend off and so goes no deeper than once.
        if (!near || !far) {
            selectTaskRows({step.by, step.toEnd, false}, rows);
            return;
        }
        selectionKept_.clear();
        selectionAnchor_ = rows.at(*far);
        selectionCursor_ = rows.at(*near);
    }
    // Stepping from the cursor alone, not from the whole selection, is what lets a range shrink
    // when the direction turns.
    const std::optional<ID<TaskItem>> next = pick(step.by, step.toEnd, {*selectionCursor_}, rows);
    if (!next)
        return;
    selectionCursor_ = *next;
    selectRows(selectionKept_ + rangeTo(*next, false, rows));
}

// Applies to steps by a number of rows, and only while the selection is exactly the set of tasks
// that was moved; otherwise the step goes by the selection.
std::optional<ID<TaskItem>> KeyboardActionCommands::fromLeftPlace(const SelectionStep& step,
                                                                  const QSet<ID<TaskItem>>& selection,
                                                                  const QList<ID<TaskItem>>& rows) const {
    const std::optional<MoveCommands::LeftPlace>& place = moves_.leftPlace();
    if (step.toEnd || step.by == 0 || !place || place->moved != selection)
        return std::nullopt;
    // The place lies between the row before the moved tasks and the row after them: a step down lands
    // on the row after it, a step up on the row before it; where one side is gone, the step stops at the
    // other.
    const qsizetype before = place->before ? rows.indexOf(*place->before) : -1;
    const qsizetype after = place->after ? rows.indexOf(*place->after) : -1;
    if (before < 0 && after < 0)
        return std::nullopt;
    // With rows A, B, C, D and the tasks taken from between B and C, before is 1 and after is 2: a
    // step of 1 gives 2 (C), a step of -1 gives 1 (B), and a step of 3 gives 4, which the clamp
    // brings back to 3 (D). Reaching the neighbour already uses up one step, hence the correction
    // by one.
    qsizetype at = 0;
    if (step.by > 0)
        at = after >= 0 ? after + step.by - 1 : before;
    else
        at = before >= 0 ? before + step.by + 1 : after;
    return rows.at(std::clamp<qsizetype>(at, 0, rows.size() - 1));
}

// selectionAnchor_ must be set before the call, as it is read without a check.
QSet<ID<TaskItem>> KeyboardActionCommands::rangeTo(const ID<TaskItem>& end, bool endClicked,
                                                   const QList<ID<TaskItem>>& rows) const {
    // A parent drawn only for context joins a range only as the row it starts at or a click ends on.
    const QSet<ID<TaskItem>> context = contextRowIds();
    QSet<ID<TaskItem>> range;
    // The cursor may rest on a context parent without selecting it. With A, context parent P and
    // B, extending down from A first moves the cursor to P and leaves A alone selected; the next
    // step reaches B and selects A and B.
    for (const ID<TaskItem>& id : RowWalker::between(*selectionAnchor_, end, rows))
        if (!context.contains(id) || id == *selectionAnchor_ || (endClicked && id == end))
            range.insert(id);
    return range;
}

QSet<ID<TaskItem>> KeyboardActionCommands::contextRowIds() const {
    // Forecast takes its rows from the stores and not from a list model, so there are no context
    // parents to look for.
    if (context_.navigationSelection().shownView() == AppView::forecast)
        return {};
    // The parents drawn for context are few: only they are gathered, and then struck off where the page
    // also holds one as its own row, without a set of every row the page holds.
    QSet<ID<TaskItem>> context;
    const std::shared_ptr<const ListModel> model = context_.pages().sharedListModel();
    for (const ListModel::Section& section : model->sections)
        for (const ListRow& row : section.rows)
            if (const TaskItem* task = row.taskItem(); task && row.is<ListRow::AbsentParent>())
                context.insert(task->id);
    if (context.isEmpty())
        return context;
    // This pass has to follow the whole first one: a task may be an absent parent in one section
    // and a row of its own in another, in either order, and it then counts as the page's own.
    for (const ListModel::Section& section : model->sections)
        for (const ListRow& row : section.rows)
            if (const TaskItem* task = row.taskItem(); task && !row.is<ListRow::AbsentParent>())
                context.remove(task->id);
    return context;
}

// No value means the rows are not tasks; an empty list means a task page with nothing to walk. The
// callers here treat both as nothing to do.
std::optional<QList<ID<TaskItem>>> KeyboardActionCommands::contentTaskRows(KeyboardStores& stores) const {
    switch (context_.navigationSelection().shownView()) {
    case AppView::forecast:
        return stores.forecastTaskIds(context_.navigationFolds().filters());
    case AppView::logbook:
    case AppView::trash:
        return std::nullopt;
    case AppView::collections: {
        const std::optional<SidebarItem> item = context_.navigationSelection().currentItem();
        if (!item || !item->get<ID<TaskCollection>>())
            return QList<ID<TaskItem>>{};
        break;
    }
    default:
        break;
    }
    return shownTaskRows(*context_.pages().sharedListModel());
}

// The Logbook and the Trash get one selected row per step, extend or not, and their selections are
// kept apart from the task range.
void KeyboardActionCommands::stepContentSelection(const SelectionStep& step, KeyboardStores& stores) {
    switch (context_.navigationSelection().shownView()) {
    case AppView::logbook: {
        if (const auto next =
                pick(step.by, step.toEnd, stores.logbookSelectedRowIds(), stores.logbookRowIds()))
            stores.setLogbookSelectedRowIds({*next});
        return;
    }
    case AppView::trash: {
        QList<QString> rows;
        for (const TrashRow& row : context_.store().trashRows(context_.navigationSelection().trashBand()))
            rows.append(row.id());
        if (const auto next =
                pick(step.by, step.toEnd, context_.navigationSelection().selectedTrashRowIds(), rows))
            context_.navigationSelection().setSelectedTrashRowIds({*next});
        return;
    }
    default:
        break;
    }
    // An empty page stops here, so the selection, the range and the place left by a move all stay
    // as they were.
    if (const std::optional<QList<ID<TaskItem>>> rows = contentTaskRows(stores); rows && !rows->isEmpty())
        selectTaskRows(step, *rows);
}

bool KeyboardActionCommands::canSelectAll(KeyboardStores& stores) const {
    switch (context_.navigationSelection().shownView()) {
    case AppView::logbook:
        return !stores.logbookRowIds().isEmpty();
    case AppView::trash:
        return !context_.store().trashRows(context_.navigationSelection().trashBand()).empty();
    default: {
        const std::optional<QList<ID<TaskItem>>> rows = contentTaskRows(stores);
        return rows && !rows->isEmpty();
    }
    }
}

void KeyboardActionCommands::selectAll(KeyboardStores& stores) {
    switch (context_.navigationSelection().shownView()) {
    case AppView::logbook: {
        const QList<QString> rows = stores.logbookRowIds();
        stores.setLogbookSelectedRowIds(QSet<QString>(rows.cbegin(), rows.cend()));
        return;
    }
    case AppView::trash: {
        QSet<QString> rows;
        for (const TrashRow& row : context_.store().trashRows(context_.navigationSelection().trashBand()))
            rows.insert(row.id());
        context_.navigationSelection().setSelectedTrashRowIds(rows);
        return;
    }
    default:
        break;
    }
    const std::optional<QList<ID<TaskItem>>> rows = contentTaskRows(stores);
    if (!rows || rows->isEmpty())
        return;
    // The rows the page holds as its own: a parent drawn dimmed above its subtasks belongs elsewhere, and
    // trashing or moving it would take its other subtasks along.
    const QSet<ID<TaskItem>> context = contextRowIds();
    // Without context parents the list is taken whole. The filter below runs only when there is
    // something to leave out, and it keeps the order, which the ends of the range rely on.
    QList<ID<TaskItem>> own = context.isEmpty() ? *rows : QList<ID<TaskItem>>{};
    if (!context.isEmpty())
        for (const ID<TaskItem>& id : *rows)
            if (!context.contains(id))
                own.append(id);
    if (own.isEmpty())
        return;
    // The whole list is one range: Shift and the arrows then shrink or grow it from its last row.
    selectionKept_.clear();
    selectionAnchor_ = own.first();
    selectionCursor_ = own.last();
    // The view stays where the person is: no newly selected row is brought into sight.
    madeSelection_ = QSet<ID<TaskItem>>(own.cbegin(), own.cend());
    // This bypasses selectRows, which uses the other setter, so madeSelection_ is recorded by
    // hand; without that the next extending step would take this for a selection made elsewhere
    // and anchor it anew.
    context_.navigationSelection().setSelectedTaskIdsInPlace(madeSelection_);
}

// With rows A to E, a plain click on B and a toggle click on D select B and D, anchored at D. A
// range click on E then gives D and E; with toggle as well it gives B, D and E, because the
// earlier selection is kept beside the range.
void KeyboardActionCommands::clickRow(const ID<TaskItem>& row, bool toggle, bool range,
                                      const QList<ID<TaskItem>>& rows) {
    QSet<ID<TaskItem>> selection = context_.navigationSelection().selectedTaskIds();
    if (range) {
        // The range reaches from the row the last click or key anchored, selected or not, while the
        // selection is still the one they made; a selection made any other way is anchored at its first
        // listed row.
        std::optional<ID<TaskItem>> anchor = selectionAnchor_;
        if (!anchor || selection != madeSelection_ || !rows.contains(*anchor)) {
            const std::optional<qsizetype> first = RowWalker::edge(-1, selection, rows);
            anchor = first ? std::optional<ID<TaskItem>>(rows.at(*first)) : std::nullopt;
        }
        // With no anchor to be had, or a row outside the list, the click goes on below as one
        // without range.
        if (anchor && rows.contains(row)) {
            selectionKept_ = toggle ? selection : QSet<ID<TaskItem>>{};
            selectionAnchor_ = anchor;
            selectionCursor_ = row;
            selectRows(selectionKept_ + rangeTo(row, true, rows));
            return;
        }
    }
    // A row toggled off still becomes the anchor, so it is selected again once a range is made
    // from it.
    if (toggle && selection.contains(row)) {
        selection.remove(row);
    } else {
        if (!toggle)
            selection.clear();
        selection.insert(row);
    }
    // Shift and the arrows go on from the row clicked last; the rows chosen one by one stay beside the
    // range they make.
    selectionKept_ = selection;
    selectionKept_.remove(row);
    selectionAnchor_ = selectionCursor_ = row;
    selectRows(selection);
}

// madeSelection_ tells a selection made here from one made elsewhere: code that sets a different
// selection directly leaves the two unequal, and the next range is then anchored afresh.
void KeyboardActionCommands::selectRows(const QSet<ID<TaskItem>>& rows) {
    madeSelection_ = rows;
    context_.navigationSelection().setSelectedTaskIds(rows);
}

// A case lists the entries of its sidebar in order and gives pick the current one as a set, empty
// when nothing is current. A step that lands nowhere changes nothing.
void KeyboardActionCommands::stepSidebarSelection(qsizetype step, bool toEnd, KeyboardStores& stores) {
    switch (context_.navigationSelection().shownView()) {
    case AppView::lists: {
        QList<SidebarItem> items;
        for (const SidebarItem& item :
             SidebarOrder::items(context_.store(), context_.navigationFolds().collapsedAreaIds()))
            items.append(item);
        const std::optional<SidebarItem> current = context_.navigationSelection().currentItem();
        if (const auto next =
                pick(step, toEnd, current ? QSet<SidebarItem>{*current} : QSet<SidebarItem>{}, items))
            context_.navigationSelection().select(*next);
        return;
    }
    case AppView::tags: {
        QList<ID<Tag>> tags;
        for (const TagRow& row : context_.store().tagRows(context_.navigationFolds().expandedTagIds()))
            tags.append(row.id());
        const std::optional<ID<Tag>> current = context_.navigationSelection().selectedTagId();
        if (const auto next = pick(step, toEnd, current ? QSet<ID<Tag>>{*current} : QSet<ID<Tag>>{}, tags))
            context_.navigationSelection().selectTag(*next);
        return;
    }
    case AppView::review: {
        const std::optional<ID<Project>> current = stores.reviewSelectedProjectId();
        if (const auto next = pick(step, toEnd, current ? QSet<ID<Project>>{*current} : QSet<ID<Project>>{},
                                   stores.reviewProjectIds()))
            context_.navigationSelection().selectReviewProject(*next);
        return;
    }
    case AppView::collections: {
        QList<ID<TaskCollection>> collections;
        for (const TaskCollection& collection : context_.store().collections())
            collections.append(collection.id);
        const std::optional<SidebarItem> item = context_.navigationSelection().currentItem();
        const ID<TaskCollection>* current = item ? item->get<ID<TaskCollection>>() : nullptr;
        if (const auto next =
                pick(step, toEnd, current ? QSet<ID<TaskCollection>>{*current} : QSet<ID<TaskCollection>>{},
                     collections))
            context_.navigationSelection().select(SidebarItem::collection(*next));
        return;
    }
    case AppView::logbook: {
        // The periods by their place in the list.
        QList<qsizetype> periods;
        // A filter not found in the list is stepped from as if it were the first period.
        qsizetype current = 0;
        for (qsizetype i = 0; i < qsizetype(allLogbookDateFilters.size()); ++i) {
            periods.append(i);
            if (allLogbookDateFilters[size_t(i)] == context_.navigationFolds().logbookDateFilter())
                current = i;
        }
        if (const auto next = pick(step, toEnd, QSet<qsizetype>{current}, periods)) {
            // The new period is stored before the stores are told, so that they can read it when
            // they follow the change.
            context_.navigationFolds().setLogbookDateFilter(allLogbookDateFilters[size_t(*next)]);
            stores.logbookFilterChanged();
        }
        return;
    }
    case AppView::forecast:
    case AppView::trash:
        return;
    }
}

void KeyboardActionCommands::deleteForKeyboard(bool contentFocused, KeyboardStores& stores) {
    const AppView view = context_.navigationSelection().shownView();
    if (contentFocused) {
        if (view == AppView::logbook) {
            if (!stores.logbookSelectedRowIds().isEmpty())
                stores.requestLogbookDelete();
            return;
        }
        // The Trash asks before deleting for good; every other view moves tasks to
        // the Trash.
        trashing_.deleteSelection();
        return;
    }
    PresentationStore& presentation = context_.editorNavigation().presentation();
    switch (view) {
    case AppView::lists:
        if (const std::optional<SidebarItem> item = context_.navigationSelection().currentItem())
            trashing_.deleteSidebarItem(*item);
        return;
    case AppView::tags:
        if (const std::optional<ID<Tag>> tag = context_.navigationSelection().selectedTagId())
            presentation.setPendingDialog(PendingDialog{PendingDialog::DeleteTag{*tag}});
        return;
    case AppView::review:
        if (const std::optional<ID<Project>> project = stores.reviewSelectedProjectId()) {
            // A project without tasks goes to the Trash at once, as there are no contents to
            // decide about; one with tasks waits for the dialog.
            if (context_.store().tasksInProject(*project).empty())
                trashing_.trashProject(*project, TrashContents::keep);
            else
                presentation.setPendingDialog(PendingDialog{PendingDialog::DeleteProject{*project}});
        }
        return;
    case AppView::collections: {
        const std::optional<SidebarItem> item = context_.navigationSelection().currentItem();
        if (const ID<TaskCollection>* collection = item ? item->get<ID<TaskCollection>>() : nullptr)
            presentation.setPendingDialog(PendingDialog{PendingDialog::DeleteCollection{*collection}});
        return;
    }
    case AppView::forecast:
    case AppView::logbook:
    case AppView::trash:
        return;
    }
}

} // namespace vorlenk
