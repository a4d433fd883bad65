#pragma once

#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkUI/Attachments/AttachmentSymbol.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace vorlenk {

// What one attachment's tile shows: a 44-point preview square (thumbnail, warning or kind symbol, dimmed
// while the file waits to upload, with the pending mark and the expiry badge over it), the file name
// under it, and the remove and keep-on-this-computer buttons. The tile changes nothing itself: its host
// decides what opening, removing and pinning do, and whether pinning is offered at all.
struct AttachmentTile {
    enum class Content { thumbnail, expired, symbol };

    static constexpr double side = 44;
    static constexpr double cornerRadius = 6;
    static constexpr double nameWidth = 56;
    // A name wider than the square takes up to this much room before it is cut.
    static constexpr double widestName = 104;
    static constexpr double spacing = 4;
    static constexpr double pendingOpacity = 0.6;
    static constexpr double badgeFontSize = 9;
    static constexpr double badgeMinimumScale = 0.7;
    static constexpr double badgeHorizontalInset = 4;
    static constexpr double badgeVerticalInset = 1;
    static constexpr double badgeOuterInset = 2;
    static constexpr double pendingMarkInset = 2;

    Attachment attachment;
    // Not uploaded yet.
    bool isPending = false;
    // The server's copy is gone.
    bool isExpired = false;
    bool hasThumbnail = false;
    // The host offers keeping the file on this computer (only for an uploaded file).
    bool hasPinAction = false;

    // A thumbnail wins over the warning, the warning over the kind's symbol.
    Content content() const;
    // The symbol and tint drawn when there is no thumbnail.
    AttachmentSymbol symbol() const;
    // The square's content is dimmed while pending; the marks over it are not.
    double contentOpacity() const { return isPending ? pendingOpacity : 1; }
    bool showsPendingMark() const { return isPending; }

    // "Expires Mar 4, 2025" while the expiry lies at most the badge window ahead; none otherwise.
    std::optional<QString> expiryText(const QDateTime& now,
                                      const QTimeZone& zone = QTimeZone::systemTimeZone(),
                                      const QLocale& locale = QLocale()) const;
    // The preview button's accessible name: name, size, then pending, expired, expiry and pinned notes.
    QString description(const QDateTime& now, const QTimeZone& zone = QTimeZone::systemTimeZone(),
                        const QLocale& locale = QLocale()) const;

    // The remove button shows only under the pointer.
    static bool showsRemoveButton(bool hovering) { return hovering; }
    // The pin button shows under the pointer, and at rest while pinned, but never without a pin action.
    bool showsPinButton(bool hovering) const { return hasPinAction && (hovering || attachment.isPinned); }
    QString pinSymbol() const;
    // The pin symbol's second layer: "accent" while pinned, else "secondary".
    QString pinInk() const;
    // Tooltip and accessible name of the pin button.
    QString pinLabel() const;
    static QString removeLabel();

    // The width the name line takes: the whole name's, between nameWidth and widestName.
    static double nameLineWidth(const QString& filename, const QFontMetricsF& metrics);
    // The name as the tile shows it in `width`: whole where it fits; otherwise cut at the end of its stem
    // with an ellipsis, its extension kept whole ("garden-pl….png"), so the kind still reads.
    static QString shownName(const QString& filename, const QFontMetricsF& metrics, double width);
};

} // namespace vorlenk
