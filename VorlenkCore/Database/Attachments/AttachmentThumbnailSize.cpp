/*
 * Maps thumbnail sizes to their texts and back through one table, so both directions agree.
 */
#include "VorlenkCore/Database/Attachments/AttachmentThumbnailSize.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<AttachmentThumbnailSize, 3> attachmentThumbnailSizeTexts{{
    {AttachmentThumbnailSize::small, u"64x64"},
    {AttachmentThumbnailSize::medium, u"128x128"},
    {AttachmentThumbnailSize::large, u"256x256"},
}};

} // namespace

QString toRaw(AttachmentThumbnailSize size) {
    return rawOf(attachmentThumbnailSizeTexts, size);
}

std::optional<AttachmentThumbnailSize> attachmentThumbnailSizeFromRaw(const QString& raw) {
    return fromRawOf(attachmentThumbnailSizeTexts, raw);
}

} // namespace vorlenk
