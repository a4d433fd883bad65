#pragma once

#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// The sizes a thumbnail of an attachment is kept in; the raw text names the thumbnail's file.
enum class AttachmentThumbnailSize { small, medium, large };

inline constexpr std::array<AttachmentThumbnailSize, 3> allAttachmentThumbnailSizes = {
    AttachmentThumbnailSize::small, AttachmentThumbnailSize::medium, AttachmentThumbnailSize::large};

QString toRaw(AttachmentThumbnailSize size);
// Exactly "64x64", "128x128" or "256x256".
std::optional<AttachmentThumbnailSize> attachmentThumbnailSizeFromRaw(const QString& raw);

} // namespace vorlenk
