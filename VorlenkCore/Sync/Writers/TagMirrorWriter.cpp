/*
 * Applies a pulled page to tag_mirror in two passes: the page's own entries are deleted or saved,
 * then, for a full snapshot, stored rows whose id was not seen are swept out. The set of seen ids
 * links the passes.
 */
#include "VorlenkCore/Sync/Writers/TagMirrorWriter.h"

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagMirrorRow.h"
#include "VorlenkCore/Records/Tags/TagMirror.h"
#include "VorlenkCore/Wire/Sync/SyncPageWire.h"

#include <QSet>

namespace vorlenk {

void TagMirrorWriter::applyPage(const SyncPageWire& page, bool fullSnapshot, const QDateTime& now,
                                Connection& db) {
    QSet<QString> seen;
    for (const TagMirrorWire& wire : page.tagMirrors) {
        seen.insert(wire.id);
        if (wire.deletedAt) {
            db.execute(QStringLiteral(R"(DELETE FROM tag_mirror WHERE "id" = ?)"), {wire.id});
            continue;
        }
        TableRows::save(db, TagMirror{ID<TagMirror>(wire.id), ID<Tag>(wire.tagId), ID<Tag>(wire.parentId),
                                      wire.createdAt.value_or(now), wire.updatedAt.value_or(now)});
    }
    if (!fullSnapshot)
        return;
    // A mirror the page holds but could not read is kept; when it cannot be named, every mirror is.
    for (const SyncPageWire::UnreadableRow& row : page.unreadable) {
        if (row.list != QStringLiteral("tagMirrors"))
            continue;
        // Without an id the unreadable mirror could be any stored row, so the sweep is given up;
        // the saves and deletions above stand.
        if (!row.id)
            return;
        seen.insert(*row.id);
    }
    const std::vector<QString> stored = db.fetchAll<QString>(
        QStringLiteral("SELECT id FROM tag_mirror"), {}, [](const Row& row) { return row.get<QString>(0); });
    // With a, b and c stored, a in the page and b unreadable but named, only c goes.
    for (const QString& id : stored) {
        if (!seen.contains(id))
            db.execute(QStringLiteral(R"(DELETE FROM tag_mirror WHERE "id" = ?)"), {id});
    }
}

} // namespace vorlenk
