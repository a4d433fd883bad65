/*
 * Reads attachment objects out of server JSON and carries them into local Attachment rows.
 * AttachmentWire::fromJson goes first, with a tolerant search for the id and plain optional reads
 * for the rest. The result then goes either to attachmentFromWire, which fills a new row with
 * defaults, or to applyWire, which merges into an existing one. Both take now from the caller and
 * stamp it as the update time.
 */
#include "VorlenkCore/Wire/Records/AttachmentWire.h"

#include "Platform/Json/AnyJSON.h"

#include <QRegularExpression>

namespace vorlenk {

using namespace Qt::StringLiterals;

namespace {

// \z matches only at the very end, where $ would also accept a UUID followed by a newline.
bool isUuidText(const QString& text) {
    static const QRegularExpression uuid(
        u"^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\z"_s);
    return uuid.match(text).hasMatch();
}

// A string settles the matter at once; arrays and objects are searched member by member, stopping
// at the first hit. Object keys are not tested, and numbers, booleans and null give none.
std::optional<QString> firstUuidText(const AnyJSON& json) {
    if (const auto* text = std::get_if<QString>(&json.value)) {
        return isUuidText(*text) ? std::optional(*text) : std::nullopt;
    }
    if (const auto* array = std::get_if<AnyJSON::Array>(&json.value)) {
        for (const AnyJSON& element : *array) {
            if (auto found = firstUuidText(element)) {
                return found;
            }
        }
    }
    if (const auto* object = std::get_if<AnyJSON::Object>(&json.value)) {
        for (const auto& [key, member] : *object) {
            if (auto found = firstUuidText(member)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

// A string id is returned without a UUID check, even when empty. Otherwise the value is searched:
// for {"a": 5, "b": ["x", U]} with U a UUID text, 5 gives nothing, "x" fails the pattern and U is
// returned. A missing or null id throws.
QString attachmentId(const JsonObject& object, const QString& path) {
    const JsonValue* json = object.find(u"id"_s);
    if (json && json->isString()) {
        return json->toString();
    }
    if (json) {
        if (auto found = firstUuidText(AnyJSON::fromJsonValue(*json))) {
            return *found;
        }
    }
    throw JsonError::invalidValue(jsonPath(path, u"id"_s),
                                  u"attachment id is neither a string nor a uuid object"_s);
}

} // namespace

AttachmentWire AttachmentWire::fromJson(const JsonObject& object, const QString& path) {
    return AttachmentWire{
        .id = attachmentId(object, path),
        .filename = jsonOptional<QString>(object, u"filename"_s, path),
        .filePath = jsonOptional<QString>(object, u"filePath"_s, path),
        .thumbnailPath = jsonOptional<QString>(object, u"thumbnailPath"_s, path),
        .mimeType = jsonOptional<QString>(object, u"mimeType"_s, path),
        .size = jsonOptional<qint64>(object, u"size"_s, path),
        .uploadedAt = WireJson::optionalInstant(object, u"uploadedAt"_s, path),
        .expiresAt = WireJson::optionalInstant(object, u"expiresAt"_s, path),
        .expiredAt = WireJson::optionalInstant(object, u"expiredAt"_s, path),
    };
}

Attachment attachmentFromWire(const AttachmentWire& wire, const AttachmentOwner& owner,
                              const QDateTime& now) {
    Attachment attachment;
    attachment.id = ID<Attachment>::generate();
    attachment.remoteId = wire.id;
    // Exactly one of taskId and projectId gets set; std::get throws if the owner holds neither
    // alternative.
    if (const auto* task = std::get_if<AttachmentOwner::Task>(&owner.value)) {
        attachment.taskId = task->id;
    } else {
        attachment.projectId = std::get<AttachmentOwner::Project>(owner.value).id;
    }
    attachment.filename = wire.filename.value_or(u"file"_s);
    attachment.mimeType = wire.mimeType;
    attachment.size = wire.size.value_or(0);
    attachment.uploadedAt = wire.uploadedAt;
    attachment.filePath = wire.filePath;
    attachment.thumbnailPath = wire.thumbnailPath;
    attachment.expiresAt = wire.expiresAt;
    attachment.expiredAt = wire.expiredAt;
    // The upload time stands in for the creation time, so now is used only when the wire has none.
    attachment.createdAt = wire.uploadedAt.value_or(now);
    attachment.updatedAt = now;
    return attachment;
}

// An absent size keeps the stored one here, whereas attachmentFromWire turns it into 0. updatedAt
// moves even if nothing else changed.
void applyWire(Attachment& attachment, const AttachmentWire& wire, const QDateTime& now) {
    if (wire.filename) {
        attachment.filename = *wire.filename;
    }
    if (wire.mimeType) {
        attachment.mimeType = wire.mimeType;
    }
    if (wire.size) {
        attachment.size = *wire.size;
    }
    if (wire.uploadedAt) {
        attachment.uploadedAt = wire.uploadedAt;
    }
    if (wire.filePath) {
        attachment.filePath = wire.filePath;
    }
    // Expiry is wholly the server's: a wire without it means the bytes are back.
    attachment.thumbnailPath = wire.thumbnailPath;
    attachment.expiresAt = wire.expiresAt;
    attachment.expiredAt = wire.expiredAt;
    attachment.updatedAt = now;
}

} // namespace vorlenk
