#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Watch/Workspace/WatchTaskDetailPayload.h"

#include <optional>

namespace vorlenk {

// The phone's answer to the watch's request for one task's detail.
struct WatchDetailReply {
    enum class Status { found, notFound, wrongEnvironment };

    Status status = Status::notFound;
    // Present exactly when found.
    std::optional<WatchTaskDetailPayload> payload{};

    // Another environment than the phone's (compared exactly) is refused without looking at the
    // snapshot.
    static WatchDetailReply answer(const ID<TaskItem>& taskId, const QString& environment,
                                   const QString& phoneEnvironment, const WorkspaceSnapshot& snapshot);

    bool operator==(const WatchDetailReply&) const = default;
};

// "found", "notFound", "wrongEnvironment".
QString toRaw(WatchDetailReply::Status status);
std::optional<WatchDetailReply::Status> watchDetailStatusFromRaw(const QString& raw);

template <> struct JsonCodec<WatchDetailReply> {
    static JsonValue encode(const WatchDetailReply& reply);
    static WatchDetailReply decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
