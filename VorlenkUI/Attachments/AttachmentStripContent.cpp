#include "VorlenkUI/Attachments/AttachmentStripContent.h"

#include "VorlenkUI/Commands/Messages/AttachmentRejectionMessage.h"
#include "VorlenkUI/Model/UiText.h"

#include <QStringList>

namespace vorlenk {

AttachmentStripContent
AttachmentStripContent::make(const std::vector<Attachment>& attachments, bool showsAttachControl,
                             const std::vector<AttachmentRejection>& rejections,
                             const std::optional<QString>& lastError,
                             const std::function<bool(const Attachment&)>& hasThumbnail,
                             const std::function<bool(const Attachment&)>& isExpired) {
    AttachmentStripContent content;
    if (attachments.empty())
        return content;
    content.tiles.reserve(attachments.size());
    for (const Attachment& attachment : attachments) {
        AttachmentTile tile;
        tile.attachment = attachment;
        tile.isPending = !attachment.isUploaded();
        tile.isExpired = isExpired(attachment);
        tile.hasThumbnail = hasThumbnail(attachment);
        // Only a file the server has can be kept on this computer or released.
        tile.hasPinAction = attachment.isUploaded();
        content.tiles.push_back(std::move(tile));
    }
    content.showsAttachControl = showsAttachControl;
    if (!rejections.empty())
        content.rejectionBanner = rejectionText(rejections);
    content.errorBanner = lastError;
    return content;
}

QString AttachmentStripContent::rejectionText(const std::vector<AttachmentRejection>& rejections) {
    QStringList messages;
    for (const AttachmentRejection& rejection : rejections)
        messages << AttachmentRejectionMessage::of(rejection);
    return messages.join(QStringLiteral("  "));
}

QString AttachmentStripContent::attachLabel() {
    return uiText("attachment.add", "Attach File\u2026");
}

QString AttachmentStripContent::dismissLabel() {
    return uiText("attachment.dismiss", "Dismiss");
}

} // namespace vorlenk
