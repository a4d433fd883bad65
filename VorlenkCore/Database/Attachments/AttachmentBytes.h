#pragma once

#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkCore/Records/ID.h"

namespace vorlenk {

// What is on disk for one attachment's folder.
struct AttachmentBytes {
    ID<Attachment> id{};
    // At least one file other than a thumbnail.
    bool hasOriginal = false;
    qint64 originalBytes = 0;
    qint64 thumbnailBytes = 0;

    qint64 totalBytes() const { return originalBytes + thumbnailBytes; }
    bool operator==(const AttachmentBytes&) const = default;
};

} // namespace vorlenk
