#pragma once

#include <QHashFunctions>
#include <QtGlobal>

namespace vorlenk {

// What the attachment folders hold, in bytes, measured against a budget.
struct AttachmentCacheUsage {
    // Every file: originals and thumbnails.
    qint64 totalBytes = 0;
    // Originals an eviction pass may delete; thumbnails never count.
    qint64 evictableBytes = 0;
    // Originals and thumbnails of attachments the server does not have yet.
    qint64 localOnlyBytes = 0;
    qint64 budgetBytes = 0;

    bool isOverBudget() const { return totalBytes > budgetBytes; }

    bool operator==(const AttachmentCacheUsage&) const = default;
};

inline size_t qHash(const AttachmentCacheUsage& usage, size_t seed = 0) {
    return qHashMulti(seed, usage.totalBytes, usage.evictableBytes, usage.localOnlyBytes, usage.budgetBytes);
}

} // namespace vorlenk
