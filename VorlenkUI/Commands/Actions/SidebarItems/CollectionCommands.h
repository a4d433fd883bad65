#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskCollection.h"

#include <QList>
#include <QString>
#include <optional>

namespace vorlenk {

class CollectionEditorCommitting;
class CommandContext;

// The collection commands of one window: the collection editor, renaming, ordering and deleting.
class CollectionCommands {
public:
    explicit CollectionCommands(CommandContext& context) : context_(context) {}

    // Opens an empty editor on the Collections view; nothing exists until it is saved.
    void newCollection();
    void editCollection(const ID<TaskCollection>& id);
    std::optional<ID<TaskCollection>> selectedCollectionId() const;
    // Closes the editor once its change was saved (or when there is nothing to save); a failed save keeps
    // it open with what was typed. A new collection is selected.
    bool saveCollectionEditor(CollectionEditorCommitting& editor);
    void renameCollection(const ID<TaskCollection>& id, const QString& name);
    // Moves the collections at the offsets before the destination offset, counted before the move.
    void moveCollections(const QList<qsizetype>& offsets, qsizetype destination);
    void confirmDeleteCollection(const ID<TaskCollection>& id);
    void deleteCollection(const ID<TaskCollection>& id);

private:
    CommandContext& context_;
};

} // namespace vorlenk
