#pragma once

#include "Platform/Json/JsonCodec.h"

#include <array>
#include <optional>

namespace vorlenk {

// Weekdays numbered as calendars number them, Sunday = 1 to Saturday = 7.
enum class Weekday { sunday = 1, monday, tuesday, wednesday, thursday, friday, saturday };

inline constexpr std::array<Weekday, 7> allWeekdays{Weekday::sunday,    Weekday::monday,   Weekday::tuesday,
                                                    Weekday::wednesday, Weekday::thursday, Weekday::friday,
                                                    Weekday::saturday};

inline int toRaw(Weekday weekday) {
    return static_cast<int>(weekday);
}
// Exactly 1 to 7.
inline std::optional<Weekday> weekdayFromRaw(qint64 raw) {
    if (raw < 1 || raw > 7) {
        return std::nullopt;
    }
    return static_cast<Weekday>(raw);
}

// Coded as its number.
template <> struct JsonCodec<Weekday> {
    static JsonValue encode(Weekday weekday) { return toRaw(weekday); }
    static Weekday decode(const JsonValue& json, const QString& path) {
        const qint64 raw = JsonCodec<qint64>::decode(json, path);
        if (const auto weekday = weekdayFromRaw(raw)) {
            return *weekday;
        }
        throw JsonError::invalidValue(path, QStringLiteral("Not a weekday: %1").arg(raw));
    }
};

} // namespace vorlenk
