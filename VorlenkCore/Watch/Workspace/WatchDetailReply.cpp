#include "VorlenkCore/Watch/Workspace/WatchDetailReply.h"

namespace vorlenk {

WatchDetailReply WatchDetailReply::answer(const ID<TaskItem>& taskId, const QString& environment,
                                          const QString& phoneEnvironment,
                                          const WorkspaceSnapshot& snapshot) {
    if (environment != phoneEnvironment)
        return {Status::wrongEnvironment, std::nullopt};
    auto payload = WatchTaskDetailPayload::make(taskId, snapshot);
    if (!payload)
        return {Status::notFound, std::nullopt};
    return {Status::found, std::move(payload)};
}

QString toRaw(WatchDetailReply::Status status) {
    switch (status) {
    case WatchDetailReply::Status::found:
        return QStringLiteral("found");
    case WatchDetailReply::Status::notFound:
        return QStringLiteral("notFound");
    case WatchDetailReply::Status::wrongEnvironment:
        return QStringLiteral("wrongEnvironment");
    }
    return {};
}

std::optional<WatchDetailReply::Status> watchDetailStatusFromRaw(const QString& raw) {
    for (const auto status : {WatchDetailReply::Status::found, WatchDetailReply::Status::notFound,
                              WatchDetailReply::Status::wrongEnvironment}) {
        if (toRaw(status) == raw)
            return status;
    }
    return std::nullopt;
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
    if (!status) {
        throw JsonError::invalidValue(jsonPath(path, QStringLiteral("status")),
                                      QStringLiteral("not a status: ") + raw);
    }
    return {*status, jsonOptional<WatchTaskDetailPayload>(o, QStringLiteral("payload"), path)};
}

} // namespace vorlenk
