#include "VorlenkUI/Attachments/AttachmentTile.h"

#include "VorlenkCore/Dates/DateFormatter.h"
#include "VorlenkUI/Model/ByteCountText.h"
#include "VorlenkUI/Model/UiText.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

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

double AttachmentTile::nameLineWidth(const QString& filename, const QFontMetricsF& metrics) {
    return std::clamp(std::ceil(metrics.horizontalAdvance(filename)), nameWidth, widestName);
}

QString AttachmentTile::shownName(const QString& filename, const QFontMetricsF& metrics, double width) {
    if (metrics.horizontalAdvance(filename) <= width)
        return filename;
    const qsizetype dot = filename.lastIndexOf(QLatin1Char('.'));
    // A leading dot names a hidden file, not an extension; an extension as wide as the line is cut too.
    const QString extension = dot > 0 ? filename.mid(dot) : QString();
    const QString ellipsis = QStringLiteral("\u2026");
    const double stemRoom = width - metrics.horizontalAdvance(ellipsis + extension);
    if (extension.isEmpty() || stemRoom <= metrics.averageCharWidth())
        return metrics.elidedText(filename, Qt::ElideRight, width);
    QString stem = filename.left(dot);
    while (!stem.isEmpty() && metrics.horizontalAdvance(stem) > stemRoom)
        stem.chop(stem.size() > 1 && stem.at(stem.size() - 1).isLowSurrogate() ? 2 : 1);
    return stem + ellipsis + extension;
}

} // namespace vorlenk
