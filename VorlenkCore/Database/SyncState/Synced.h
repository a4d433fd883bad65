#pragma once

#include "VorlenkCore/Database/Rows/TableRecord.h"
#include "VorlenkCore/Database/SyncState/SyncMeta.h"

#include <QHashFunctions>

namespace vorlenk {

// A synced row: the record together with its six sync columns, read and written as one flat row of the
// record's table. Writing adds nothing of its own: callers change `sync` before they save.
template <class Model> struct Synced {
    Model model;
    SyncMeta sync;

    const auto& id() const { return model.id; }

    bool operator==(const Synced&) const = default;
};

// The sync columns of a row; syncState and failureCount are required, the others read NULL as absent.
SyncMeta readSyncMeta(const Row& row);
// Writes all six, an absent value as NULL.
void writeSyncMeta(const SyncMeta& sync, RowValues& values);

template <class Model> struct TableRecord<Synced<Model>> {
    static inline const QString& table = TableRecord<Model>::table;
    static inline const QStringList& primaryKey = TableRecord<Model>::primaryKey;
    static Synced<Model> decode(const Row& row) {
        Model model = TableRecord<Model>::decode(row);
        return Synced<Model>{std::move(model), readSyncMeta(row)};
    }
    static void encode(const Synced<Model>& synced, RowValues& values) {
        TableRecord<Model>::encode(synced.model, values);
        writeSyncMeta(synced.sync, values);
    }
};

} // namespace vorlenk
