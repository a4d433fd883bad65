#pragma once

#include <QString>

namespace vorlenk {

// The thumbnail sizes the server renders.
enum class AttachmentThumbnailSize { small, medium, large };

// "64x64", "128x128", "256x256".
inline QString toRaw(AttachmentThumbnailSize size) {
    switch (size) {
    case AttachmentThumbnailSize::small:
        return QStringLiteral("64x64");
    case AttachmentThumbnailSize::medium:
        return QStringLiteral("128x128");
    case AttachmentThumbnailSize::large:
        break;
    }
    return QStringLiteral("256x256");
}

} // namespace vorlenk
