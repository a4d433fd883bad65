#pragma once

#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

// The body of a reminder create or update: all four keys always sent, message as null when absent.
// The owning task travels in the path.
struct ReminderWritePayload {
    QString id{};
    // Written by timestamp().
    QString scheduledAt{};
    std::optional<QString> message{};
    bool isSent = false;

    // "yyyy-MM-ddTHH:mm:ss+00:00" in UTC: whole seconds, the offset written out, never "Z".
    static QString timestamp(const QDateTime& instant);

    JsonObject toJson() const;

    bool operator==(const ReminderWritePayload&) const = default;
};

template <> struct JsonCodec<ReminderWritePayload> : PayloadObjectCodec<ReminderWritePayload> {};

} // namespace vorlenk
