/*
 * Changes single fields of a tag, or deletes it. Each setter passes a small edit to one helper,
 * which reads the row, applies the edit, stamps and saves it, and returns both states. Deletion
 * goes through the shared deleteRow instead.
 */
#include "VorlenkCore/Database/Writers/TagWriter.h"

#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Writers/SyncedTable.h"

namespace vorlenk::TagWriter {

namespace {

template <class Edit>
std::optional<Change> writeField(Connection& db, const ID<Tag>& id, const QDateTime& now, Edit&& edit) {
    const auto stored = SyncedTable::fetchSynced(db, id);
    if (!stored || stored->sync.syncState == SyncState::deleted)
        return std::nullopt;
    // The edit works on a copy, so the stored row survives as the "before" half of the change.
    Synced<Tag> row = *stored;
    edit(row.model);
    // Must come before the stamping below: a new updatedAt would make every edit look like a
    // change.
    if (row.model == stored->model)
        return std::nullopt;
    row.model.updatedAt = now;
    row.sync.markLocallyModified(now);
    TableRows::save(db, row);
    return Change{TagSnapshot{id, stored}, TagSnapshot{id, row}};
}

} // namespace

std::optional<Change> rename(Connection& db, const ID<Tag>& id, const QString& name, const QDateTime& now) {
    return writeField(db, id, now, [&](Tag& tag) { tag.name = name; });
}

std::optional<Change> setShortcutKey(Connection& db, const ID<Tag>& id, const std::optional<QString>& key,
                                     const QDateTime& now) {
    return writeField(db, id, now, [&](Tag& tag) { tag.shortcutKey = key; });
}

std::optional<Change> setParent(Connection& db, const ID<Tag>& id, const std::optional<ID<Tag>>& parentId,
                                const QDateTime& now) {
    return writeField(db, id, now, [&](Tag& tag) { tag.parentId = parentId; });
}

std::optional<Change> setColor(Connection& db, const ID<Tag>& id, const TagColorChoice& color,
                               const QDateTime& now) {
    // Because the text colour is cleared too, choosing the colour a tag already has still counts
    // as a change if a text colour was set.
    return writeField(db, id, now, [&](Tag& tag) {
        tag.colorStyleClass = color.styleClass();
        tag.customColor = color.custom();
        tag.textColor = std::nullopt;
    });
}

TagSnapshot remove(Connection& db, const ID<Tag>& id, const QDateTime& now) {
    return SyncedTable::deleteRow(db, id, now);
}

} // namespace vorlenk::TagWriter
