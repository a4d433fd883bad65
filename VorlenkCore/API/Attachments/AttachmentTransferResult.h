#pragma once

#include "VorlenkCore/API/Attachments/AttachmentTransferFailure.h"

#include <vector>

namespace vorlenk {

// The outcome of a run of downloads, in processing order. A download under way when the run was
// cancelled is in neither list.
struct AttachmentTransferResult {
    std::vector<ID<Attachment>> succeeded;
    std::vector<AttachmentTransferFailure> failed;
    bool wasCancelled = false;

    bool isComplete() const { return failed.empty() && !wasCancelled; }

    bool operator==(const AttachmentTransferResult&) const = default;
};

} // namespace vorlenk
