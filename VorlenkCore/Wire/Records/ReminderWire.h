#pragma once

#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// A reminder as the server sends it, inside a task or as the reply of a reminder write.
struct ReminderWire {
    QString id{};
    std::optional<QString> taskId{};
    std::optional<QDateTime> scheduledAt{};
    std::optional<QString> message{};
    std::optional<bool> isSent{};
    std::optional<QDateTime> createdAt{};

    static ReminderWire fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const ReminderWire&) const = default;
};

template <> struct JsonCodec<ReminderWire> : WireObjectCodec<ReminderWire> {};

} // namespace vorlenk
