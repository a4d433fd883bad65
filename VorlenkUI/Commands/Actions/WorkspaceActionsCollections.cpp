/*
 * Carries out the collection commands of a window: opening the editor sheet, saving it, renaming,
 * reordering and deleting. Sheets and dialogs are opened and closed by setting state on the
 * navigation's presentation, while changes to the data go through perform with a localized name.
 * Saving and deleting look at the outcome before they move the navigation; renaming and reordering
 * send nothing when the result would equal what the store holds.
 */
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

void WorkspaceActions::newCollection() {
    if (navigation().shownView() != AppView::collections)
        navigation().showView(AppView::collections);
    navigation().presentation().setCollectionEditor(CollectionEditorTarget::makeNew());
}

// An id the store no longer knows opens no sheet.
void WorkspaceActions::editCollection(const ID<TaskCollection>& id) {
    if (store().collection(id))
        navigation().presentation().setCollectionEditor(CollectionEditorTarget::edit(id));
}

// Empty on another view, with nothing selected, or when the current item is not a collection.
std::optional<ID<TaskCollection>> WorkspaceActions::selectedCollectionId() const {
    if (navigation().shownView() != AppView::collections)
        return std::nullopt;
    const std::optional<SidebarItem> item = navigation().currentItem();
    const ID<TaskCollection>* id = item ? item->get<ID<TaskCollection>>() : nullptr;
    return id ? std::optional<ID<TaskCollection>>(*id) : std::nullopt;
}

// Returns true when the sheet was closed, false when it stays open.
bool WorkspaceActions::saveCollectionEditor(CollectionEditorCommitting& editor) {
    const std::optional<Mutation> mutation = editor.commit(now());
    if (!mutation) {
        // Nothing to save: the sheet just closes.
        navigation().presentation().setCollectionEditor(std::nullopt);
        return true;
    }
    const QString name = editor.target().isNew() ? uiText("action.newCollection", "New Collection")
                                                 : uiText("action.editCollection", "Edit Collection");
    // A save that failed keeps the sheet open with what was typed.
    if (perform(*mutation, name) == PerformOutcome::failed)
        return false;
    navigation().presentation().setCollectionEditor(std::nullopt);
    // The mutation carries the id of the new collection, so it can be selected without searching
    // the store. An edit leaves the selection alone.
    if (const auto* created = std::get_if<Mutation::CreateCollection>(&mutation->value))
        navigation().select(SidebarItem::collection(created->collection.id));
    return true;
}

void WorkspaceActions::renameCollection(const ID<TaskCollection>& id, const QString& name) {
    // Ends the renaming state before the checks, so a blank or unchanged name also closes it.
    navigation().setRenamingItem(std::nullopt);
    const QString trimmed = name.trimmed();
    const std::optional<TaskCollection> collection = store().collection(id);
    if (!collection || trimmed.isEmpty() || trimmed == collection->name)
        return;
    CollectionPatch patch;
    patch.name = trimmed;
    perform(Mutation::UpdateCollection{id, patch}, uiText("action.rename", "Rename"));
}

// The destination counts positions in the list before anything is taken out, so it drops by one
// for each moved row above it. With A B C D, offset 0 and destination 3, B C D are kept, the
// insert position becomes 2 and the result is B C A D. Moved rows keep their store order, whatever
// order the offsets come in.
void WorkspaceActions::moveCollections(const QList<qsizetype>& offsets, qsizetype destination) {
    std::vector<ID<TaskCollection>> ids;
    for (const TaskCollection& collection : store().collections())
        ids.push_back(collection.id);
    std::vector<ID<TaskCollection>> moved;
    std::vector<ID<TaskCollection>> kept;
    qsizetype insertAt = destination;
    for (qsizetype index = 0; index < qsizetype(ids.size()); ++index) {
        if (offsets.contains(index)) {
            moved.push_back(ids[size_t(index)]);
            if (index < destination)
                --insertAt;
        } else {
            kept.push_back(ids[size_t(index)]);
        }
    }
    // Keeps the insert iterator within the kept rows when the destination lies outside the list.
    insertAt = std::clamp<qsizetype>(insertAt, 0, qsizetype(kept.size()));
    std::vector<ID<TaskCollection>> reordered = kept;
    reordered.insert(reordered.begin() + insertAt, moved.begin(), moved.end());
    if (reordered == ids)
        return;
    perform(Mutation::ReorderCollections{reordered},
            uiText("action.reorderCollections", "Reorder Collections"));
}

void WorkspaceActions::confirmDeleteCollection(const ID<TaskCollection>& id) {
    navigation().presentation().setPendingDialog(PendingDialog{PendingDialog::DeleteCollection{id}});
}

void WorkspaceActions::deleteCollection(const ID<TaskCollection>& id) {
    navigation().presentation().setPendingDialog(std::nullopt);
    addWarningFeedback();
    // Read before the deletion, while the store can still give the name for the action.
    const std::optional<TaskCollection> collection = store().collection(id);
    if (perform(Mutation::DeleteCollection{id},
                ActionName::deleteCollection(collection ? collection->name : QString())) ==
        PerformOutcome::applied)
        navigation().forgetCollection(id);
}

} // namespace vorlenk
