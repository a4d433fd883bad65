#include "VorlenkCore/Watch/Protocol/WatchPayload.h"

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Watch/Workspace/WatchInstant.h"

namespace vorlenk {

namespace {

const QByteArray* bytesAt(const WatchMessage& message, const QString& key) {
    const auto found = message.find(key);
    return found == message.end() ? nullptr : std::get_if<QByteArray>(&found->second);
}

const QString* textAt(const WatchMessage& message, const QString& key) {
    const auto found = message.find(key);
    return found == message.end() ? nullptr : std::get_if<QString>(&found->second);
}

template <class T> std::optional<T> decoded(const WatchMessage& message, const QString& key) {
    const QByteArray* bytes = bytesAt(message, key);
    if (!bytes)
        return std::nullopt;
    return JsonCodec<T>::decode(CanonicalJson::parse(QByteArrayView(*bytes)), key);
}

} // namespace

WatchMessage WatchPayload::applicationContext(const WidgetSnapshot& snapshot, const WatchLayout& layout) {
    QByteArray snapshotBytes = snapshot.encoded();
    QByteArray layoutBytes = CanonicalJson::write(JsonCodec<WatchLayout>::encode(layout));
    return {{snapshotKey, std::move(snapshotBytes)}, {layoutKey, std::move(layoutBytes)}};
}

WatchMessage WatchPayload::fileMetadata(const QDateTime& generatedAt) {
    return {{kindKey, workspaceKind}, {generatedAtKey, WatchInstant::encode(generatedAt).toDouble()}};
}

WatchMessage WatchPayload::workspaceRequest() {
    return {{workspaceRequestKey, true}};
}

WatchMessage WatchPayload::userInfo(const CaptureRequest& capture) {
    return {{captureKey, capture.encoded()}};
}

WatchMessage WatchPayload::userInfo(const WatchCredential& credential) {
    return {{credentialKey, encoded(credential)}};
}

WatchMessage WatchPayload::userInfo(const WatchCommand& command) {
    return {{commandKey, command.encoded()}};
}

WatchMessage WatchPayload::detailRequest(const ID<TaskItem>& taskId, const QString& environment) {
    return {{detailRequestKey, taskId.rawValue}, {detailEnvironmentKey, environment}};
}

WatchMessage WatchPayload::detailReply(const WatchDetailReply& reply) {
    return {{detailReplyKey, CanonicalJson::write(JsonCodec<WatchDetailReply>::encode(reply))}};
}

QByteArray WatchPayload::encoded(const WatchCredential& credential) {
    return CanonicalJson::write(JsonCodec<WatchCredential>::encode(credential));
}

WatchCredential WatchPayload::decodedCredential(QByteArrayView json) {
    return JsonCodec<WatchCredential>::decode(CanonicalJson::parse(json), {});
}

std::optional<WidgetSnapshot> WatchPayload::snapshot(const WatchMessage& message) {
    const QByteArray* bytes = bytesAt(message, snapshotKey);
    return bytes ? std::optional(WidgetSnapshot::decode(*bytes)) : std::nullopt;
}

std::optional<WatchLayout> WatchPayload::layout(const WatchMessage& message) {
    return decoded<WatchLayout>(message, layoutKey);
}

std::optional<CaptureRequest> WatchPayload::captureRequest(const WatchMessage& message) {
    const QByteArray* bytes = bytesAt(message, captureKey);
    return bytes ? std::optional(CaptureRequest::decode(*bytes)) : std::nullopt;
}

std::optional<WatchCredential> WatchPayload::credential(const WatchMessage& message) {
    const QByteArray* bytes = bytesAt(message, credentialKey);
    return bytes ? std::optional(decodedCredential(*bytes)) : std::nullopt;
}

std::optional<WatchCommand> WatchPayload::command(const WatchMessage& message) {
    const QByteArray* bytes = bytesAt(message, commandKey);
    return bytes ? std::optional(WatchCommand::decode(*bytes)) : std::nullopt;
}

std::optional<WatchDetailReply> WatchPayload::detailReply(const WatchMessage& message) {
    return decoded<WatchDetailReply>(message, detailReplyKey);
}

std::optional<std::pair<ID<TaskItem>, QString>> WatchPayload::detailRequest(const WatchMessage& message) {
    const QString* id = textAt(message, detailRequestKey);
    const QString* environment = textAt(message, detailEnvironmentKey);
    if (!id || !environment)
        return std::nullopt;
    return std::pair{ID<TaskItem>(*id), *environment};
}

bool WatchPayload::isWorkspaceRequest(const WatchMessage& message) {
    const auto found = message.find(workspaceRequestKey);
    const bool* value = found == message.end() ? nullptr : std::get_if<bool>(&found->second);
    return value && *value;
}

bool WatchPayload::isWorkspace(const std::optional<WatchMessage>& metadata) {
    const QString* kind = metadata ? textAt(*metadata, kindKey) : nullptr;
    return kind && *kind == workspaceKind;
}

std::optional<QDateTime> WatchPayload::workspaceGeneratedAt(const std::optional<WatchMessage>& metadata) {
    if (!isWorkspace(metadata))
        return std::nullopt;
    const auto found = metadata->find(generatedAtKey);
    const double* seconds = found == metadata->end() ? nullptr : std::get_if<double>(&found->second);
    if (!seconds)
        return std::nullopt;
    try {
        return WatchInstant::decode(JsonValue(*seconds), generatedAtKey);
    } catch (const JsonError&) {
        // A time that cannot be a date is outside input, not a workspace's.
        return std::nullopt;
    }
}

} // namespace vorlenk
