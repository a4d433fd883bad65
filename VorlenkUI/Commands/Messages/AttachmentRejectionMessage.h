#pragma once

#include "VorlenkCore/Records/Attachments/AttachmentRejection.h"

#include <QString>

namespace vorlenk {

// The one-line text of a refused file: its name, ": ", and why ("report.pdf: over the 104.9 MB limit").
// A too-large file names the limit, never its own size; an unsupported one never names its type.
struct AttachmentRejectionMessage {
    static QString of(const AttachmentRejection& rejection);
};

} // namespace vorlenk
