#pragma once

#include "VorlenkCore/Records/Attachments/AttachmentCopySource.h"
#include "VorlenkCore/Wire/WireJson.h"

#include <QString>

namespace vorlenk {

// Asks the server to copy another task's or project's attachments onto the record being created.
struct CopyAttachmentsFromWire {
    // "task" or "project".
    QString type{};
    QString id{};

    // Split at the first ":": exactly "project" before it gives "project", anything else "task"; the
    // identifier is what follows, or the whole text without a colon.
    static CopyAttachmentsFromWire from(const AttachmentCopySource& source);

    JsonObject toJson() const;

    bool operator==(const CopyAttachmentsFromWire&) const = default;
};

template <> struct JsonCodec<CopyAttachmentsFromWire> : PayloadObjectCodec<CopyAttachmentsFromWire> {};

} // namespace vorlenk
