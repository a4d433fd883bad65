#pragma once

#include <QSet>
#include <QString>
#include <optional>

namespace vorlenk {

// What may be attached.
struct AttachmentLimits {
    // 100 MiB; a file of exactly this size is allowed.
    static constexpr qint64 maxUploadBytes = 104'857'600;
    // 4 MiB: far above any rendering at the largest thumbnail size, so only a broken or hostile answer
    // reaches it.
    static constexpr qint64 maxThumbnailBytes = 4'194'304;

    static const QSet<QString>& allowedMIMETypes();
    // Lower-cased and matched exactly: no trimming, and a type with parameters is not allowed.
    static bool allows(const std::optional<QString>& mimeType);
};

} // namespace vorlenk
