#pragma once

#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkCore/Records/Attachments/AttachmentRejection.h"

#include <vector>

namespace vorlenk {

// What became of a batch of drafts: the attachments stored, and the refusals, each in draft order.
struct AttachmentAttachResult {
    std::vector<Attachment> attached;
    std::vector<AttachmentRejection> rejected;

    bool operator==(const AttachmentAttachResult&) const = default;
};

} // namespace vorlenk
