#pragma once

#include "VorlenkCore/Lists/EntitySelection.h"
#include "VorlenkCore/ReadModel/Trash/TrashListing.h"
#include "VorlenkCore/ReadModel/Trash/TrashRow.h"

#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace vorlenk {

class CommandContext;

// The Trash view's commands of one window: its rows and their selection, putting back, deleting for good and
// emptying it.
class TrashViewCommands {
public:
    explicit TrashViewCommands(CommandContext& context) : context_(context) {}

    std::vector<TrashRow> trashRows() const;
    // The selected Trash rows as they are.
    EntitySelection selectedTrashEntities() const;
    bool hasTrashSelection() const;
    // The selected rows with everything a restore or deletion of them takes along.
    EntitySelection trashSelection() const;
    // The row selected once the selected rows have left the Trash page.
    std::optional<QString> nextTrashRowId() const;
    static std::optional<QString> rowAfterRemovingSelection(const QSet<QString>& selected,
                                                            const std::vector<QString>& rows);
    // The rows a page shows: a restore acts on them while a fresh read would list the same rows, and
    // reads the Trash afresh otherwise. Held only while the page holds them.
    void followListing(std::weak_ptr<const TrashListing> listing) { listing_ = std::move(listing); }
    void restoreFromTrash();
    void confirmDeletePermanently();
    // Projects first; the first failure stops it.
    void deletePermanently();
    void confirmEmptyTrash();
    bool canEmptyTrash() const;
    // Finishes later; without the server an account's Trash stays as it was.
    void emptyTrash();
    void endTrashSelection();

private:
    void selectTrashRow(const std::optional<QString>& id);

    CommandContext& context_;
    std::weak_ptr<const TrashListing> listing_;
};

} // namespace vorlenk
