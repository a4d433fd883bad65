#pragma once

#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Records/ID.h"

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

struct TaskItem;

// A notification asked for about one task at one instant.
struct Reminder {
    ID<Reminder> id{};
    ID<TaskItem> taskId{};
    QDateTime scheduledAt{};
    std::optional<QString> message{};
    bool isSent = false;
    QDateTime createdAt{};
    QDateTime updatedAt{};

    // Keys and column names, in field order.
    struct Field {
        static constexpr QLatin1String id{"id"};
        static constexpr QLatin1String taskId{"taskId"};
        static constexpr QLatin1String scheduledAt{"scheduledAt"};
        static constexpr QLatin1String message{"message"};
        static constexpr QLatin1String isSent{"isSent"};
        static constexpr QLatin1String createdAt{"createdAt"};
        static constexpr QLatin1String updatedAt{"updatedAt"};
    };
    static constexpr std::array<QLatin1String, 7> fields{Field::id,       Field::taskId, Field::scheduledAt,
                                                         Field::message,  Field::isSent, Field::createdAt,
                                                         Field::updatedAt};
    static constexpr QLatin1String tableName{"reminder"};

    // Listing order: earliest first, then by identifier text.
    static bool byTime(const Reminder& first, const Reminder& second);

    JsonObject toJson() const;
    // Throws JsonError naming the key at fault; other keys are ignored.
    static Reminder fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const Reminder& other) const = default;
};

} // namespace vorlenk
