#pragma once

#include <QString>

namespace vorlenk {

// How far a run of downloads has come: finished so far, how many in all, and the file being fetched
// (empty in the final report).
struct AttachmentTransferProgress {
    qint64 completed = 0;
    qint64 total = 0;
    QString filename;

    // 0 when there is nothing to fetch.
    double fraction() const { return total > 0 ? double(completed) / double(total) : 0.0; }

    bool operator==(const AttachmentTransferProgress&) const = default;
};

} // namespace vorlenk
