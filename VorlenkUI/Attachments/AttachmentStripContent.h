#pragma once

#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkCore/Records/Attachments/AttachmentRejection.h"
#include "VorlenkUI/Attachments/AttachmentTile.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

// What the attachment strip of one owner shows, given the owner's attachments in order and the store's
// banners: a tile per attachment, then the add control when the host wants it, then the rejection and
// error banners. An owner without attachments shows nothing at all, banners included.
struct AttachmentStripContent {
    static constexpr double tileSpacing = 8;
    static constexpr double bannerSpacing = 4;

    std::vector<AttachmentTile> tiles;
    bool showsAttachControl = false;
    std::optional<QString> rejectionBanner;
    std::optional<QString> errorBanner;

    bool isVisible() const { return !tiles.empty(); }

    static AttachmentStripContent make(const std::vector<Attachment>& attachments, bool showsAttachControl,
                                       const std::vector<AttachmentRejection>& rejections,
                                       const std::optional<QString>& lastError,
                                       const std::function<bool(const Attachment&)>& hasThumbnail,
                                       const std::function<bool(const Attachment&)>& isExpired);
    // Every rejection's message, in order, two spaces apart.
    static QString rejectionText(const std::vector<AttachmentRejection>& rejections);
    // The add control's accessible name and the banners' button title.
    static QString attachLabel();
    static QString dismissLabel();
};

} // namespace vorlenk
