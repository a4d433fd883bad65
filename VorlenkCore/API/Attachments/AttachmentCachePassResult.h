#pragma once

#include "VorlenkCore/API/Attachments/AttachmentCacheUsage.h"
#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkCore/Records/ID.h"

#include <vector>

namespace vorlenk {

// One eviction pass: the figures before and after, and the attachments whose files went, in the order
// they went.
struct AttachmentCachePassResult {
    AttachmentCacheUsage before;
    AttachmentCacheUsage after;
    std::vector<ID<Attachment>> evicted;

    qint64 reclaimedBytes() const { return before.totalBytes - after.totalBytes; }

    bool operator==(const AttachmentCachePassResult&) const = default;
};

} // namespace vorlenk
