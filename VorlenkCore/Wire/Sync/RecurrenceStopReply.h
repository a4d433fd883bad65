#pragma once

#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

// The reply of stopping a series. Only the templateId can fail it; a stop time that is no server
// timestamp, or no string, is absent.
struct RecurrenceStopReply {
    QString templateId{};
    std::optional<QDateTime> stoppedAt{};

    static RecurrenceStopReply fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const RecurrenceStopReply&) const = default;
};

template <> struct JsonCodec<RecurrenceStopReply> : WireObjectCodec<RecurrenceStopReply> {};

} // namespace vorlenk
