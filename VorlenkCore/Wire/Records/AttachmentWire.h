#pragma once

#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkCore/Records/Attachments/AttachmentOwner.h"
#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

// An attachment as the server describes it: inside task and project wires and as the upload reply.
// Only ever read.
struct AttachmentWire {
    QString id{};
    std::optional<QString> filename{};
    std::optional<QString> filePath{};
    std::optional<QString> thumbnailPath{};
    std::optional<QString> mimeType{};
    std::optional<qint64> size{};
    std::optional<QDateTime> uploadedAt{};
    std::optional<QDateTime> expiresAt{};
    std::optional<QDateTime> expiredAt{};

    // "id" is a string, or else the first UUID text found depth first inside whatever value it holds
    // (kept as written); neither fails with "attachment id is neither a string nor a uuid object".
    static AttachmentWire fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const AttachmentWire&) const = default;
};

template <> struct JsonCodec<AttachmentWire> : WireObjectCodec<AttachmentWire> {};

// A new local row for an attachment this machine has not seen: fresh local id, not pinned, never opened.
Attachment attachmentFromWire(const AttachmentWire& wire, const AttachmentOwner& owner, const QDateTime& now);
// Refreshes a known row. Identity, owner, pin, access stamp and creation time stay; expiry and the
// thumbnail follow the wire even when it clears them; the other members change only when present.
void applyWire(Attachment& attachment, const AttachmentWire& wire, const QDateTime& now);

} // namespace vorlenk
