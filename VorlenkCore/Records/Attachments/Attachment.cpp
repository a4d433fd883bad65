/*
 * Converts attachment metadata to JSON and back, and derives two answers from it: who owns the
 * file and whether an expiry badge is due. The derived answers are computed from the fields on
 * each call and not stored, so they follow any change to those fields.
 */
#include "VorlenkCore/Records/Attachments/Attachment.h"

#include "VorlenkCore/Records/Attachments/AttachmentRetention.h"
#include "VorlenkCore/Values/InstantText.h"

namespace vorlenk {

std::optional<AttachmentOwner> Attachment::owner() const {
    if (taskId) {
        return AttachmentOwner::task(*taskId);
    }
    if (projectId) {
        return AttachmentOwner::project(*projectId);
    }
    return std::nullopt;
}

std::optional<QDateTime> Attachment::expiryBadgeDate(const QDateTime& now) const {
    // No badge is shown once the file has expired, when it has no expiry date, or when that date
    // is not after now; an expiry at exactly now counts as past.
    if (expiredAt || !expiresAt || *expiresAt <= now) {
        return std::nullopt;
    }
    const qint64 leadMs = now.msecsTo(*expiresAt);
    // 86,400,000 is the number of milliseconds in a day. With a window of 2 days the limit would
    // be 172,800,000 ms: an expiry exactly that far off still shows the badge, and one a
    // millisecond later does not.
    if (leadMs > AttachmentRetention::badgeWindowDays * 86'400'000) {
        return std::nullopt;
    }
    return expiresAt;
}

JsonObject Attachment::toJson() const {
    JsonObject object;
    jsonPut(object, Field::id, id);
    jsonPut(object, Field::remoteId, remoteId);
    jsonPut(object, Field::taskId, taskId);
    jsonPut(object, Field::projectId, projectId);
    jsonPut(object, Field::filename, filename);
    jsonPut(object, Field::mimeType, mimeType);
    jsonPut(object, Field::size, size);
    jsonPut(object, Field::uploadedAt, uploadedAt);
    jsonPut(object, Field::filePath, filePath);
    jsonPut(object, Field::thumbnailPath, thumbnailPath);
    jsonPut(object, Field::lastAccessedAt, lastAccessedAt);
    jsonPut(object, Field::isPinned, isPinned);
    jsonPut(object, Field::expiresAt, expiresAt);
    jsonPut(object, Field::expiredAt, expiredAt);
    jsonPut(object, Field::createdAt, createdAt);
    jsonPut(object, Field::updatedAt, updatedAt);
    return object;
}

// The id, filename, size, pin mark and the created and updated times are required. Neither owner
// key is, so an attachment with no task and no project is accepted and owner() is then empty.
Attachment Attachment::fromJson(const JsonObject& object, const QString& path) {
    return Attachment{
        .id = jsonRequired<ID<Attachment>>(object, Field::id, path),
        .remoteId = jsonOptional<QString>(object, Field::remoteId, path),
        .taskId = jsonOptional<ID<TaskItem>>(object, Field::taskId, path),
        .projectId = jsonOptional<ID<Project>>(object, Field::projectId, path),
        .filename = jsonRequired<QString>(object, Field::filename, path),
        .mimeType = jsonOptional<QString>(object, Field::mimeType, path),
        .size = jsonRequired<qint64>(object, Field::size, path),
        .uploadedAt = jsonOptional<QDateTime>(object, Field::uploadedAt, path),
        .filePath = jsonOptional<QString>(object, Field::filePath, path),
        .thumbnailPath = jsonOptional<QString>(object, Field::thumbnailPath, path),
        .lastAccessedAt = jsonOptional<QDateTime>(object, Field::lastAccessedAt, path),
        .isPinned = jsonRequired<bool>(object, Field::isPinned, path),
        .expiresAt = jsonOptional<QDateTime>(object, Field::expiresAt, path),
        .expiredAt = jsonOptional<QDateTime>(object, Field::expiredAt, path),
        .createdAt = jsonRequired<QDateTime>(object, Field::createdAt, path),
        .updatedAt = jsonRequired<QDateTime>(object, Field::updatedAt, path),
    };
}

} // namespace vorlenk
