/*
 * Carries out the sidebar's collection commands: opening the editor sheet, saving it, renaming,
 * reordering and deleting. Changes to the records go through the context's perform as mutations
 * with a name for the action, while sheets, dialogs and the selection are set directly on the
 * navigation state. Deleting takes two calls, one that raises the dialog and one that does the
 * work.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/CollectionCommands.h"

#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/CollectionEditorCommitting.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

namespace vorlenk {

void CollectionCommands::newCollection() {
    if (context_.navigationSelection().shownView() != AppView::collections)
        context_.navigationSelection().showView(AppView::collections);
    context_.editorNavigation().presentation().setCollectionEditor(CollectionEditorTarget::makeNew());
}

void CollectionCommands::editCollection(const ID<TaskCollection>& id) {
    // An id the store no longer knows opens no sheet.
    if (context_.store().collection(id))
        context_.editorNavigation().presentation().setCollectionEditor(CollectionEditorTarget::edit(id));
}

std::optional<ID<TaskCollection>> CollectionCommands::selectedCollectionId() const {
    if (context_.navigationSelection().shownView() != AppView::collections)
        return std::nullopt;
    const std::optional<SidebarItem> item = context_.navigationSelection().currentItem();
    // Another kind of sidebar item can be current, in which case this is null and no collection is
    // answered.
    const ID<TaskCollection>* id = item ? item->get<ID<TaskCollection>>() : nullptr;
    return id ? std::optional<ID<TaskCollection>>(*id) : std::nullopt;
}

// The result tells whether the sheet was closed; false comes only from a failed save.
bool CollectionCommands::saveCollectionEditor(CollectionEditorCommitting& editor) {
    const std::optional<Mutation> mutation = editor.commit(context_.now());
    if (!mutation) {
        // Nothing to save: the sheet just closes.
        context_.editorNavigation().presentation().setCollectionEditor(std::nullopt);
        return true;
    }
    const QString name = editor.target().isNew() ? uiText("action.newCollection", "New Collection")
                                                 : uiText("action.editCollection", "Edit Collection");
    // A save that failed keeps the sheet open with what was typed.
    if (context_.perform(*mutation, name) == PerformOutcome::failed)
        return false;
    context_.editorNavigation().presentation().setCollectionEditor(std::nullopt);
    // Only a new collection is selected, by the id the mutation already carries. Saving an edit
    // leaves the selection alone.
    if (const auto* created = std::get_if<Mutation::CreateCollection>(&mutation->value))
        context_.navigationSelection().select(SidebarItem::collection(created->collection.id));
    return true;
}

void CollectionCommands::renameCollection(const ID<TaskCollection>& id, const QString& name) {
    // Renaming mode ends first, so it also ends when one of the checks below returns without a
    // change.
    context_.navigationSelection().setRenamingItem(std::nullopt);
    const QString trimmed = name.trimmed();
    const std::optional<TaskCollection> collection = context_.store().collection(id);
    // A blank name, or one that differs only by spaces at its ends, makes no mutation.
    if (!collection || trimmed.isEmpty() || trimmed == collection->name)
        return;
    CollectionPatch patch;
    patch.name = trimmed;
    context_.perform(Mutation::UpdateCollection{id, patch}, uiText("action.rename", "Rename"));
}

// The destination is a position in the list before anything is taken out. Moved collections keep
// their order in the list, whatever the order of the offsets.
void CollectionCommands::moveCollections(const QList<qsizetype>& offsets, qsizetype destination) {
    std::vector<ID<TaskCollection>> ids;
    for (const TaskCollection& collection : context_.store().collections())
        ids.push_back(collection.id);
    std::vector<ID<TaskCollection>> moved;
    std::vector<ID<TaskCollection>> kept;
    qsizetype insertAt = destination;
    for (qsizetype index = 0; index < qsizetype(ids.size()); ++index) {
        if (offsets.contains(index)) {
            moved.push_back(ids[size_t(index)]);
            // Each moved entry ahead of the destination shifts the insertion point back by one.
            // Moving offset 0 of A, B, C, D to 3 gives 2, and inserting A there into B, C, D makes
            // B, C, A, D.
            if (index < destination)
                --insertAt;
        } else {
            kept.push_back(ids[size_t(index)]);
        }
    }
    // Keeps the insertion inside the kept entries when the destination is negative or past the
    // end.
    insertAt = std::clamp<qsizetype>(insertAt, 0, qsizetype(kept.size()));
    std::vector<ID<TaskCollection>> reordered = kept;
    reordered.insert(reordered.begin() + insertAt, moved.begin(), moved.end());
    // A drop that changes nothing performs no mutation.
    if (reordered == ids)
        return;
    context_.perform(Mutation::ReorderCollections{reordered},
                     uiText("action.reorderCollections", "Reorder Collections"));
}

void CollectionCommands::confirmDeleteCollection(const ID<TaskCollection>& id) {
    context_.editorNavigation().presentation().setPendingDialog(
        PendingDialog{PendingDialog::DeleteCollection{id}});
}

void CollectionCommands::deleteCollection(const ID<TaskCollection>& id) {
    context_.editorNavigation().presentation().setPendingDialog(std::nullopt);
    context_.addWarningFeedback();
    // Read before the deletion, as the action's name needs the collection's name; an unknown id
    // gives an empty one.
    const std::optional<TaskCollection> collection = context_.store().collection(id);
    if (context_.perform(Mutation::DeleteCollection{id},
                         ActionName::deleteCollection(collection ? collection->name : QString())) ==
        PerformOutcome::applied)
        context_.navigationSelection().forgetCollection(id);
}

} // namespace vorlenk
