#include "VorlenkUI/Attachments/AttachmentTile.h"

#include "VorlenkCore/Dates/DateFormatter.h"
#include "VorlenkUI/Model/ByteCountText.h"
#include "VorlenkUI/Model/UiText.h"

#include <QStringList>

namespace vorlenk {

AttachmentTile::Content AttachmentTile::content() const {
    if (hasThumbnail)
        return Content::thumbnail;
    return isExpired ? Content::expired : Content::symbol;
}

AttachmentSymbol AttachmentTile::symbol() const {
    if (isExpired)
        return {QStringLiteral("exclamationmark.triangle"), QStringLiteral("orange")};
    return AttachmentSymbol::of(attachment.mimeType, attachment.filename);
}

std::optional<QString> AttachmentTile::expiryText(const QDateTime& now, const QTimeZone& zone,
                                                  const QLocale& locale) const {
    const std::optional<QDateTime> date = attachment.expiryBadgeDate(now);
    if (!date)
        return std::nullopt;
    // The locale's abbreviated date without time ("Mar 4, 2025").
    const QString pattern = DateFormatter::patternFromTemplate(u"yMMMd", locale);
    return uiText("attachment.expires", "Expires %@")
        .replace(QLatin1String("%@"), DateFormatter(pattern, zone, locale).string(*date));
}

QString AttachmentTile::description(const QDateTime& now, const QTimeZone& zone,
                                    const QLocale& locale) const {
    QStringList parts{attachment.filename, ByteCountText::of(attachment.size)};
    if (isPending)
        parts << uiText("attachment.pending", "waiting to upload");
    if (isExpired)
        parts << uiText("attachment.expired", "expired");
    if (const std::optional<QString> expiry = expiryText(now, zone, locale))
        parts << *expiry;
    if (attachment.isPinned)
        parts << uiText("attachment.pinned", "kept on this computer");
    return parts.join(QStringLiteral(", "));
}

QString AttachmentTile::pinSymbol() const {
    return attachment.isPinned ? QStringLiteral("pin.circle.fill") : QStringLiteral("pin.circle");
}

QString AttachmentTile::pinInk() const {
    return attachment.isPinned ? QStringLiteral("accent") : QStringLiteral("secondary");
}

QString AttachmentTile::pinLabel() const {
    return attachment.isPinned ? uiText("attachment.unpin.mac", "Stop Keeping on This Computer")
                               : uiText("attachment.pin.mac", "Keep on This Computer");
}

QString AttachmentTile::removeLabel() {
    return uiText("attachment.remove", "Remove attachment");
}

} // namespace vorlenk
