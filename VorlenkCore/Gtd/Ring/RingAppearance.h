#pragma once

#include "Platform/Json/JsonCodec.h"
#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/Ring/RingBadge.h"
#include "VorlenkCore/Gtd/Ring/RingState.h"

#include <QLatin1String>
#include <optional>

namespace vorlenk {

struct TaskItem;

// Everything a task's completion ring shows. Travels as JSON, among others as the ring of a widget task.
struct RingAppearance {
    RingState state = RingState::plain;
    bool isFlagged = false;
    // Drawn in the someday look.
    bool isSomeday = false;
    std::optional<RingBadge> badge{};
    // Filled part of the ring, 0 to 1.
    double completion = 0;

    struct Field {
        static constexpr QLatin1String state{"state"};
        static constexpr QLatin1String isFlagged{"isFlagged"};
        static constexpr QLatin1String isSomeday{"isSomeday"};
        static constexpr QLatin1String badge{"badge"};
        static constexpr QLatin1String completion{"completion"};
    };

    // Today, else waiting, else delegated, by the task's status flags; none without any of them.
    static std::optional<RingBadge> badgeOf(const TaskItem& task);
    // The ring of a task drawn with the given completion (the read model passes the aggregate one). A
    // completed task is done, without badge or someday look.
    static RingAppearance of(const TaskItem& task, double completion, const DayDate& today,
                             qint64 dueSoonDays);

    // "badge" is left out when there is none.
    JsonObject toJson() const;
    // Throws JsonError naming the key at fault: "state", "isFlagged", "isSomeday" and "completion" are
    // required; a missing or null "badge" is no badge; unknown state or badge texts are refused.
    static RingAppearance fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const RingAppearance& other) const = default;
};

size_t qHash(const RingAppearance& ring, size_t seed = 0);

// The object form of toJson/fromJson, for records that carry a ring.
template <> struct JsonCodec<RingAppearance> {
    static JsonValue encode(const RingAppearance& ring) { return ring.toJson(); }
    static RingAppearance decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
