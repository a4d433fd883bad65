/*
 * Decides whether a file's MIME type may be attached, by looking up its lower-cased text in one
 * fixed set.
 */
#include "VorlenkCore/Records/Attachments/AttachmentLimits.h"

namespace vorlenk {

const QSet<QString>& AttachmentLimits::allowedMIMETypes() {
    // Built on the first call, once even if threads race to it, and kept until exit, so the
    // returned reference stays valid. New entries must be in lower case: allows() lower-cases its
    // argument, so an entry with a capital would never match.
    static const QSet<QString> types{
        QStringLiteral("image/png"),
        QStringLiteral("image/jpeg"),
        QStringLiteral("image/gif"),
        QStringLiteral("image/webp"),
        QStringLiteral("image/heic"),
        QStringLiteral("image/heif"),
        QStringLiteral("application/pdf"),
        QStringLiteral("text/plain"),
        QStringLiteral("text/csv"),
        QStringLiteral("text/markdown"),
        QStringLiteral("application/json"),
        QStringLiteral("application/msword"),
        QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"),
        QStringLiteral("application/vnd.ms-excel"),
        QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"),
        QStringLiteral("application/vnd.ms-powerpoint"),
        QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.presentation"),
        QStringLiteral("application/zip"),
        QStringLiteral("application/x-zip-compressed"),
    };
    return types;
}

bool AttachmentLimits::allows(const std::optional<QString>& mimeType) {
    // An absent type is refused before any lookup. "Image/PNG" becomes "image/png" and is allowed.
    return mimeType && allowedMIMETypes().contains(mimeType->toLower());
}

} // namespace vorlenk
