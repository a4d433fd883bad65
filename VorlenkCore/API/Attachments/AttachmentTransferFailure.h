#pragma once

#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkCore/Records/ID.h"

#include <QString>

namespace vorlenk {

// One download that did not succeed, with the error's text. isGone: the server answered that it no
// longer has the bytes, so trying again will not help.
struct AttachmentTransferFailure {
    ID<Attachment> id;
    QString filename;
    QString reason;
    bool isGone = false;

    bool operator==(const AttachmentTransferFailure&) const = default;
};

} // namespace vorlenk
