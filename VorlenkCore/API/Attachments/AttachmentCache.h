#pragma once

#include "VorlenkCore/API/Attachments/AttachmentCachePassResult.h"
#include "VorlenkCore/API/Attachments/AttachmentCacheUsage.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Attachments/AttachmentByteStore.h"

#include <memory>

namespace vorlenk {

// Downloaded attachment files are a cache: whatever the server has can be fetched again. Measures what
// the attachment folders hold, and evicts files, least recently opened first (never-opened ones before
// all others), until the total fits a byte budget the caller passes in.
//
// Never evicted: thumbnails; files the server does not have yet; pinned ones; tombstoned rows; those of
// a completed or logged task or project; folders no row names (the orphan sweep's). Each pass also
// keeps every folder's backup flag in step: out of backups exactly when the server has the bytes and
// they are not pinned.
//
// Holds no state and takes no lock; each call reads the disk once and the database once, on the
// caller's thread, and throws the database's error before touching any file.
class AttachmentCache {
public:
    AttachmentCache(std::shared_ptr<AppDatabase> database, AttachmentByteStore store)
        : database_(std::move(database)), store_(std::move(store)) {}

    AttachmentCacheUsage usage(qint64 budgetBytes) const;
    // Evicts while the total is above the budget; a budget of 0 clears the cache. A file that could not
    // be deleted is neither listed nor counted as reclaimed.
    AttachmentCachePassResult pass(qint64 budgetBytes) const;

private:
    std::shared_ptr<AppDatabase> database_;
    AttachmentByteStore store_;
};

} // namespace vorlenk
