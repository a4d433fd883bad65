#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkCore/ReadModel/WorkspaceFixture.h"

#include <QDateTime>
#include <functional>

namespace vorlenk::test {

// Writes the tag "Errands" under `tagId` and an Inbox of `count` tasks "Errand 0", "Errand 1" and on, in
// that order, task n under the id `errand(n)`: a long list whose rows all read alike.
inline void writeErrandsInbox(Connection& db, const ID<Tag>& tagId, int count,
                              const std::function<ID<TaskItem>(int)>& errand) {
    Tag errands;
    errands.id = tagId;
    errands.name = QStringLiteral("Errands");
    errands.createdAt = errands.updatedAt = QDateTime::currentDateTimeUtc();
    SyncedRows::save(db, Synced<Tag>{errands, SyncMeta::fresh(errands.createdAt)});
    for (int n = 0; n < count; ++n) {
        TaskItem t = WorkspaceFixture::task(qPrintable(errand(n).rawValue.toString()));
        t.title = QStringLiteral("Errand %1").arg(n);
        t.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(1000 + n));
        t.isInInbox = true;
        SyncedRows::save(db, Synced<TaskItem>{t, SyncMeta::fresh(t.createdAt)});
    }
}

} // namespace vorlenk::test
