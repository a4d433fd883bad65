#include "VorlenkCore/Database/Attachments/AttachmentThumbnailSize.h"

namespace vorlenk {

QString toRaw(AttachmentThumbnailSize size) {
    switch (size) {
    case AttachmentThumbnailSize::small:
        return QStringLiteral("64x64");
    case AttachmentThumbnailSize::medium:
        return QStringLiteral("128x128");
    case AttachmentThumbnailSize::large:
        return QStringLiteral("256x256");
    }
    return {};
}

std::optional<AttachmentThumbnailSize> attachmentThumbnailSizeFromRaw(const QString& raw) {
    for (const AttachmentThumbnailSize size : allAttachmentThumbnailSizes) {
        if (toRaw(size) == raw) {
            return size;
        }
    }
    return std::nullopt;
}

} // namespace vorlenk
