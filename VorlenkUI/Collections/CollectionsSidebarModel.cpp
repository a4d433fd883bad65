/*
 * Keeps a flat list of collections in step with two sources, the store and the selection of the
 * Collections view, and passes the user's input on. Either source's signal leads to refresh(),
 * which builds a complete set of rows and lets applyKeyed() fit the held ones to it. Input goes
 * the other way, to the selection or the collection commands, and shows in the list only once a
 * signal brings it back. Dropping and arrow keys work on row positions, so they are checked
 * against the current rows first.
 */
#include "VorlenkUI/Collections/CollectionsSidebarModel.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Collections/CollectionIconPicker.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/CollectionCommands.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

CollectionsSidebarModel::CollectionsSidebarModel(CommandContext& context, CollectionCommands& collections,
                                                 NavigationSelection& selection, EditorNavigation& editor,
                                                 QObject* parent)
    : KeyedListModel(parent), context_(context), collections_(collections), selection_(selection) {
    focus_ = ColumnFocus::sidebarOf(selection, editor, AppView::collections, this);
    connect(&selection_.selectionChanges(), &SelectionChanges::selectionsChanged, this,
            &CollectionsSidebarModel::refresh);
    connect(&context_.store(), &WorkspaceStore::snapshotChanged, this, &CollectionsSidebarModel::refresh);
    // Fills the list from the present state; without it the rows would stay empty until the first
    // signal.
    refresh();
}

int CollectionsSidebarModel::rowCount(const QModelIndex& parent) const {
    // Zero for a valid parent keeps the model flat, as Qt expects of a list.
    return parent.isValid() ? 0 : count();
}

QVariant CollectionsSidebarModel::data(const QModelIndex& index, int role) const {
    // An index can outlive the row it was made for, so its row is checked against the current
    // count before the vector is read.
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
        // Built from the id and not the name, so it survives a rename: id "a1" gives
        // "collection-a1".
        return QStringLiteral("collection-") + row.id;
    default:
        return {};
    }
}

QHash<int, QByteArray> CollectionsSidebarModel::roleNames() const {
    // The view's delegates use these names; the role numbers stay internal to the model.
    return {{collectionIdRole, "collectionId"},
            {nameRole, "name"},
            {symbolRole, "symbol"},
            {selectedRole, "selected"},
            {identifierRole, "identifier"}};
}

QString CollectionsSidebarModel::emptyTitle() {
    return uiText("collections.emptyTitle", "No Collections");
}

QString CollectionsSidebarModel::emptyHint() {
    return uiText("collections.emptyHint", "A collection gathers tasks that match its rules.");
}

QString CollectionsSidebarModel::newCollectionTitle() {
    return uiText("collections.newCollection", "New Collection");
}

QString CollectionsSidebarModel::editTitle() {
    return uiText("command.editCollection", "Edit Collection…");
}

QString CollectionsSidebarModel::deleteTitle() {
    return uiText("command.deleteCollection", "Delete Collection…");
}

QString CollectionsSidebarModel::accessibleName() {
    return uiText("view.collections", "Collections");
}

// Moving down needs one more than the target, because the position is counted while the dragged
// row is still in place. In a list of 4, 1 onto 2 gives 3, which lands below the target; 2 onto 1
// gives 1, which lands above it.
int CollectionsSidebarModel::dropDestination(int from, int onto) {
    return onto > from ? onto + 1 : onto;
}

std::optional<ID<TaskCollection>> CollectionsSidebarModel::selectedId() const {
    // The selections are written before anything that follows them, and this runs as soon as they change.
    const std::optional<SidebarItem> selected = selection_.selection(AppView::collections);
    if (!selected)
        return std::nullopt;
    // The selection can hold other kinds of sidebar item; for those the pointer is null and no
    // collection counts as selected.
    const ID<TaskCollection>* id = selected->get<ID<TaskCollection>>();
    return id ? std::optional<ID<TaskCollection>>(*id) : std::nullopt;
}

std::vector<CollectionsSidebarModel::Row> CollectionsSidebarModel::buildRows() const {
    const std::optional<ID<TaskCollection>> selected = selectedId();
    std::vector<Row> rows;
    // Every row is built anew, including its selected flag, so no old flag has to be cleared when
    // the selection moves. The test of `selected` comes first because the id is read through it.
    for (const TaskCollection& collection : context_.store().collections())
        rows.push_back({collection.id.rawValue, collection.name,
                        CollectionIconPicker::symbol(collection.icon),
                        selected && selected->rawValue == collection.id.rawValue});
    return rows;
}

// Compares sizes from before and after the update, so isEmpty, which shares the countChanged
// signal, is also announced when the first collection arrives or the last one goes. Renames and
// moves leave the count alone and emit nothing here.
void CollectionsSidebarModel::refresh() {
    const int before = count();
    applyKeyed(rows_, buildRows());
    if (count() != before)
        emit countChanged();
}

// The push would act on whichever view is shown, hence the check. The id is not compared with the
// rows.
void CollectionsSidebarModel::select(const QString& collectionId) {
    if (selection_.shownView() != AppView::collections)
        return;
    selection_.push(SidebarItem::collection(ID<TaskCollection>(collectionId)));
}

void CollectionsSidebarModel::newCollection() {
    collections_.newCollection();
}

void CollectionsSidebarModel::editCollection(const QString& collectionId) {
    collections_.editCollection(ID<TaskCollection>(collectionId));
}

void CollectionsSidebarModel::requestDelete(const QString& collectionId) {
    collections_.confirmDeleteCollection(ID<TaskCollection>(collectionId));
}

// Rejects positions outside the list, such as those of a drag that began before rows were removed,
// and a drop onto the same row. What remains is a real move of a single row.
void CollectionsSidebarModel::dropRow(int from, int onto) {
    if (from < 0 || onto < 0 || from >= count() || onto >= count() || from == onto)
        return;
    collections_.moveCollections({qsizetype(from)}, qsizetype(dropDestination(from, onto)));
}

// Returns false for a key it has no use for, leaving it to the caller. Deleting goes through the
// confirming command, so true means the request was made, not that the collection is gone.
bool CollectionsSidebarModel::handleKey(int key) {
    const std::optional<ID<TaskCollection>> selected = selectedId();
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (!selected)
            return false;
        collections_.confirmDeleteCollection(*selected);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (rows_.empty())
            return false;
        // Marks "no row found", which also covers a selected collection that is missing from the
        // rows.
        int at = -1;
        for (int index = 0; index < count(); ++index)
            if (selected && rows_[size_t(index)].id == selected->rawValue)
                at = index;
        // Without a starting row, Up enters from the bottom and Down from the top. Otherwise the
        // step stops at the ends and does not wrap: in 5 rows, Up from 0 asks for -1 and gets 0.
        const int next = at < 0 ? (key == Qt::Key_Up ? count() - 1 : 0)
                                : std::clamp(at + (key == Qt::Key_Up ? -1 : 1), 0, count() - 1);
        // At either end this chooses the same row again, and the key still counts as used.
        select(rows_[size_t(next)].id);
        return true;
    }
    default:
        return false;
    }
}

} // namespace vorlenk

#include "moc_CollectionsSidebarModel.cpp"
