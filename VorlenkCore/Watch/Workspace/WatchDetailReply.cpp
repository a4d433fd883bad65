/*
 * Builds the phone's reply to a detail request and carries that reply to and from JSON. answer()
 * settles the status first by environment and then by whether a payload could be made, and the
 * codec writes the status as text through the same table that reads it back, so the two directions
 * cannot drift apart.
 */
#include "VorlenkCore/Watch/Workspace/WatchDetailReply.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

WatchDetailReply WatchDetailReply::answer(const ID<TaskItem>& taskId, const QString& environment,
                                          const QString& phoneEnvironment,
                                          const WorkspaceSnapshot& snapshot) {
    if (environment != phoneEnvironment)
        return {Status::wrongEnvironment, std::nullopt};
    auto payload = WatchTaskDetailPayload::make(taskId, snapshot);
    if (!payload)
        return {Status::notFound, std::nullopt};
    // The optional was just found to hold a value, so found goes out with a payload.
    return {Status::found, std::move(payload)};
}

namespace {

// The size is part of the type, so a new status needs both a row here and a larger size.
constexpr RawTable<WatchDetailReply::Status, 3> statusTexts{{
    {WatchDetailReply::Status::found, u"found"},
    {WatchDetailReply::Status::notFound, u"notFound"},
    {WatchDetailReply::Status::wrongEnvironment, u"wrongEnvironment"},
}};

} // namespace

QString toRaw(WatchDetailReply::Status status) {
    return rawOf(statusTexts, status);
}

std::optional<WatchDetailReply::Status> watchDetailStatusFromRaw(const QString& raw) {
    return fromRawOf(statusTexts, raw);
}

JsonValue JsonCodec<WatchDetailReply>::encode(const WatchDetailReply& reply) {
    JsonObject o;
    jsonPut(o, QStringLiteral("status"), toRaw(reply.status));
    jsonPut(o, QStringLiteral("payload"), reply.payload);
    return o;
}

WatchDetailReply JsonCodec<WatchDetailReply>::decode(const JsonValue& json, const QString& path) {
    const JsonObject o = JsonCodec<JsonObject>::decode(json, path);
    const QString raw = jsonRequired<QString>(o, QStringLiteral("status"), path);
    const auto status = watchDetailStatusFromRaw(raw);
    // Text with no row in the table fails here, under the path of the status key and with the text
    // itself in the message.
    if (!status) {
        throw JsonError::invalidValue(jsonPath(path, QStringLiteral("status")),
                                      QStringLiteral("not a status: ") + raw);
    }
    return {*status, jsonOptional<WatchTaskDetailPayload>(o, QStringLiteral("payload"), path)};
}

} // namespace vorlenk
