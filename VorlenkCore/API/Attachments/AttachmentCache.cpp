/*
 * Measures the attachment files on disk against a byte budget and removes originals until the
 * total fits. Both entry points join the store's inventory with the database rows by attachment
 * id; one only reports the figures, the other also sets the backup flags and evicts candidates in
 * the order their query returns them. The inventory doubles as the pass's working copy: each
 * eviction is written back into it, so the closing figures come from the same sum as the opening
 * ones.
 */
#include "VorlenkCore/API/Attachments/AttachmentCache.h"

#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Database/Queries/AttachmentQueries.h"

#include <QHash>
#include <QSet>

namespace vorlenk {

namespace {

struct Inputs {
    std::vector<AttachmentBytes> inventory;
    std::vector<Attachment> candidates;
    std::vector<Attachment> live;
    QSet<ID<Attachment>> localOnly;
    QSet<ID<Attachment>> candidateIds;
};

// The folder is listed before the rows are read, not in one step with them, so an id may be on one
// side only; callers look ids up instead of assuming a match.
Inputs gather(const AppDatabase& database, const AttachmentByteStore& store) {
    Inputs inputs;
    inputs.inventory = store.inventory();
    database.reader().read([&](Connection& db) {
        inputs.candidates = AttachmentQueries::fetchEvictionCandidates(db);
        inputs.live = AttachmentQueries::fetchAll(db);
    });
    for (const Attachment& attachment : inputs.live) {
        if (!attachment.remoteId) {
            inputs.localOnly.insert(attachment.id);
        }
    }
    for (const Attachment& attachment : inputs.candidates) {
        inputs.candidateIds.insert(attachment.id);
    }
    return inputs;
}

// A row that is gone, or a read that throws, counts as not evictable: in doubt the bytes stay.
bool stillEvictable(const AppDatabase& database, const ID<Attachment>& id) {
    try {
        return database.reader().read([&](Connection& db) {
            const auto row = AttachmentQueries::fetchOne(db, id);
            return row && row->model.remoteId && !row->model.isPinned &&
                   row->sync.syncState != SyncState::deleted;
        });
    } catch (const std::exception& error) {
        qCCritical(lcAttachments, "cache pass: could not re-read %s: %s", qUtf8Printable(id.rawValue),
                   error.what());
        return false;
    }
}

// Evictable bytes count the original alone, since eviction is expected to leave the thumbnails;
// the total and the local-only bytes count the whole entry.
AttachmentCacheUsage figures(const std::vector<AttachmentBytes>& entries,
                             const QSet<ID<Attachment>>& candidates, const QSet<ID<Attachment>>& localOnly,
                             qint64 budgetBytes) {
    AttachmentCacheUsage usage;
    usage.budgetBytes = budgetBytes;
    for (const AttachmentBytes& entry : entries) {
        usage.totalBytes += entry.totalBytes();
        if (candidates.contains(entry.id)) {
            usage.evictableBytes += entry.originalBytes;
        }
        if (localOnly.contains(entry.id)) {
            usage.localOnlyBytes += entry.totalBytes();
        }
    }
    return usage;
}

} // namespace

AttachmentCacheUsage AttachmentCache::usage(qint64 budgetBytes) const {
    const Inputs inputs = gather(*database_, store_);
    return figures(inputs.inventory, inputs.candidateIds, inputs.localOnly, budgetBytes);
}

AttachmentCachePassResult AttachmentCache::pass(qint64 budgetBytes) const {
    Inputs inputs = gather(*database_, store_);
    QHash<ID<Attachment>, qsizetype> index;
    for (qsizetype i = 0; i < qsizetype(inputs.inventory.size()); ++i) {
        index.insert(inputs.inventory[i].id, i);
    }
    AttachmentCachePassResult result;
    result.before = figures(inputs.inventory, inputs.candidateIds, inputs.localOnly, budgetBytes);

    // Runs before the budget is looked at, so the flags are renewed even when nothing needs
    // evicting. An attachment with no remote id, or a pinned one, stays in the backup.
    for (const Attachment& attachment : inputs.live) {
        if (index.contains(attachment.id)) {
            store_.setExcludedFromBackup(attachment.remoteId && !attachment.isPinned, attachment.id);
        }
    }

    qint64 running = result.before.totalBytes;
    for (const Attachment& candidate : inputs.candidates) {
        // A total equal to the budget already fits. The total also counts bytes that no candidate
        // covers, so the loop can run out of candidates while still above the budget.
        if (running <= budgetBytes) {
            break;
        }
        const auto found = index.constFind(candidate.id);
        if (found == index.cend() || !inputs.inventory[*found].hasOriginal) {
            continue;
        }
        // The rows were read before the pass began; a pin or a removal since then decides now.
        if (!stillEvictable(*database_, candidate.id)) {
            continue;
        }
        AttachmentBytes& entry = inputs.inventory[*found];
        store_.evictCache(candidate);
        // The store logs a deletion that failed and goes on; what is left in the folder tells.
        const qint64 left = qMax<qint64>(0, store_.bytesOnDisk(candidate.id) - entry.thumbnailBytes);
        running -= qMax<qint64>(0, entry.originalBytes - left);
        entry.originalBytes = qMin(entry.originalBytes, left);
        if (entry.originalBytes > 0) {
            continue;
        }
        entry.hasOriginal = false;
        result.evicted.push_back(candidate.id);
    }
    if (!result.evicted.empty()) {
        qCInfo(lcAttachments, "evicted %lld cached attachments, %lld bytes", qlonglong(result.evicted.size()),
               qlonglong(result.before.totalBytes - running));
    }
    // A partly removed original is not in the evicted list, so what is left of it still counts as
    // evictable.
    QSet<ID<Attachment>> remaining = inputs.candidateIds;
    for (const ID<Attachment>& id : result.evicted) {
        remaining.remove(id);
    }
    result.after = figures(inputs.inventory, remaining, inputs.localOnly, budgetBytes);
    return result;
}

} // namespace vorlenk
