/*
 * Presents the store's collections as a flat list and turns clicks, drops and keys into navigation
 * or commands. A change of selection or of the store's snapshot rebuilds the whole row list, and
 * applyKeyed() brings the held rows in line with it. The actions never edit the rows themselves:
 * their effect comes back through those same two signals. Because the selected flag is part of a
 * row, moving the selection takes the same path as renaming a collection.
 */
#include "VorlenkUI/Collections/CollectionsSidebar.h"

#include "VorlenkUI/Collections/CollectionIconPicker.h"
#include "VorlenkUI/Commands/Actions/CollectionCommands.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

CollectionsSidebar::CollectionsSidebar(WorkspaceActions& actions, NavigationStore& navigation,
                                       QObject* parent)
    : KeyedListModel(parent), actions_(actions), navigation_(navigation) {
    focus_ = ColumnFocus::sidebarOf(navigation_, AppView::collections, this,
                                    &CollectionsSidebar::keyboardFocusedChanged);
    connect(&navigation_, &NavigationStore::selectionsChanged, this, &CollectionsSidebar::refresh);
    connect(&actions_.store(), &WorkspaceStore::snapshotChanged, this, &CollectionsSidebar::refresh);
    // The signals report only later changes, so the first fill has to be made by hand.
    refresh();
}

int CollectionsSidebar::rowCount(const QModelIndex& parent) const {
    // A flat list has rows only under the invalid root index; a valid parent is itself a row and
    // has no children.
    return parent.isValid() ? 0 : count();
}

QVariant CollectionsSidebar::data(const QModelIndex& index, int role) const {
    // A valid index has no negative row, so only the upper bound is left to check, for an index
    // kept from when the list was longer.
    if (!index.isValid() || index.row() >= count())
        return {};
    const Row& row = rows_[size_t(index.row())];
    switch (role) {
    case collectionIdRole:
        return row.id;
    case nameRole:
        return row.name;
    case symbolRole:
        return row.symbol;
    case selectedRole:
        return row.selected;
    case identifierRole:
        return QStringLiteral("collection-") + row.id;
    default:
        return {};
    }
}

QHash<int, QByteArray> CollectionsSidebar::roleNames() const {
    // Delegates bind to these names, so renaming one means changing the view as well.
    return {{collectionIdRole, "collectionId"},
            {nameRole, "name"},
            {symbolRole, "symbol"},
            {selectedRole, "selected"},
            {identifierRole, "identifier"}};
}

QString CollectionsSidebar::emptyTitle() {
    return uiText("collections.emptyTitle", "No Collections");
}

QString CollectionsSidebar::emptyHint() {
    return uiText("collections.emptyHint", "A collection gathers tasks that match its rules.");
}

QString CollectionsSidebar::newCollectionTitle() {
    return uiText("collections.newCollection", "New Collection");
}

QString CollectionsSidebar::editTitle() {
    return uiText("command.editCollection", "Edit Collection…");
}

QString CollectionsSidebar::deleteTitle() {
    return uiText("command.deleteCollection", "Delete Collection…");
}

QString CollectionsSidebar::accessibleName() {
    return uiText("view.collections", "Collections");
}

// The result is an insertion point counted before the dragged row is taken out. With A B C D,
// dragging 0 onto 2 gives 3 and the order B C A D; dragging 3 onto 1 gives 1 and the order A D B
// C.
int CollectionsSidebar::dropDestination(int from, int onto) {
    return onto > from ? onto + 1 : onto;
}

std::optional<ID<TaskCollection>> CollectionsSidebar::selectedId() const {
    // The selections are written before anything that follows them, and this runs as soon as they change.
    const auto selected = navigation_.selections().constFind(AppView::collections);
    if (selected == navigation_.selections().constEnd())
        return std::nullopt;
    // Null when the selected item is something other than a collection, which counts as no
    // selection here.
    const ID<TaskCollection>* id = selected->get<ID<TaskCollection>>();
    return id ? std::optional<ID<TaskCollection>>(*id) : std::nullopt;
}

// Rows follow the store's order. A selected id that the store no longer lists simply marks no row.
std::vector<CollectionsSidebar::Row> CollectionsSidebar::buildRows() const {
    const std::optional<ID<TaskCollection>> selected = selectedId();
    std::vector<Row> rows;
    for (const TaskCollection& collection : actions_.store().collections())
        rows.push_back({collection.id.rawValue, collection.name,
                        CollectionIconPicker::symbol(collection.icon),
                        selected && selected->rawValue == collection.id.rawValue});
    return rows;
}

// The count is taken before applyKeyed() updates the rows. One collection replaced by another
// leaves the number equal, so countChanged is not emitted then.
void CollectionsSidebar::refresh() {
    const int before = count();
    applyKeyed(rows_, buildRows());
    if (count() != before)
        emit countChanged();
}

// Ignored while another view is shown, so a late click or key cannot push a collection there. The
// row is not marked here; that follows when the selection changes.
void CollectionsSidebar::select(const QString& collectionId) {
    if (navigation_.shownView() != AppView::collections)
        return;
    navigation_.push(SidebarItem::collection(ID<TaskCollection>(collectionId)));
}

void CollectionsSidebar::newCollection() {
    actions_.collections().newCollection();
}

void CollectionsSidebar::editCollection(const QString& collectionId) {
    actions_.collections().editCollection(ID<TaskCollection>(collectionId));
}

void CollectionsSidebar::requestDelete(const QString& collectionId) {
    actions_.collections().confirmDeleteCollection(ID<TaskCollection>(collectionId));
}

// Both positions must be existing rows, and a row dropped on itself is no move. The end of the
// list is still reachable: with 4 rows, 0 onto 3 gives destination 4.
void CollectionsSidebar::dropRow(int from, int onto) {
    if (from < 0 || onto < 0 || from >= count() || onto >= count() || from == onto)
        return;
    actions_.collections().moveCollections({qsizetype(from)}, qsizetype(dropDestination(from, onto)));
}

// The result tells the caller whether the key was used. Delete is used only with a selection, and
// the arrows only with at least one row.
bool CollectionsSidebar::handleKey(int key) {
    const std::optional<ID<TaskCollection>> selected = selectedId();
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (!selected)
            return false;
        actions_.collections().confirmDeleteCollection(*selected);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (rows_.empty())
            return false;
        // Stays -1 when nothing is selected or the selected id has no row.
        int at = -1;
        for (int index = 0; index < count(); ++index)
            if (selected && rows_[size_t(index)].id == selected->rawValue)
                at = index;
        // With 3 rows and no selected row, Up starts at 2 and Down at 0. From row 2, Down asks for
        // 3 and is clamped back to 2. The empty check above keeps the upper bound from falling
        // below 0, which std::clamp requires.
        const int next = at < 0 ? (key == Qt::Key_Up ? count() - 1 : 0)
                                : std::clamp(at + (key == Qt::Key_Up ? -1 : 1), 0, count() - 1);
        select(rows_[size_t(next)].id);
        return true;
    }
    default:
        return false;
    }
}

} // namespace vorlenk
