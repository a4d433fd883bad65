#pragma once

#include "VorlenkCore/Dates/Weekday.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"

#include <QString>
#include <array>
#include <optional>
#include <set>
#include <variant>

namespace vorlenk {

// A repeat rule as the watch sums it up: one of five schedules with its interval, a repeat some days,
// weeks or months after completion, or, for anything else, the rule's own text. Never stored.
struct WatchRepeatMode {
    enum class Unit { days, weeks, months };

    // The nested records carry no member defaults so that the variant can be value-initialised while
    // the type is still incomplete; the factories fill every field.
    struct Pattern {
        enum class Kind { daily, weekly, monthlyOnDay, monthlyOnWeekday, yearly };

        Kind kind;
        // weekly; may be empty.
        std::set<Weekday> weekdays;
        // monthlyOnDay: 1 or more.
        qint64 monthDay;
        // monthlyOnWeekday: 1 to 4, or -1 for the last.
        qint64 ordinal;
        Weekday weekday;

        static Pattern of(Kind kind) { return {kind, {}, 0, 0, Weekday::sunday}; }
        static Pattern weekly(std::set<Weekday> days) {
            return {Kind::weekly, std::move(days), 0, 0, Weekday::sunday};
        }
        static Pattern monthlyOnDay(qint64 day) { return {Kind::monthlyOnDay, {}, day, 0, Weekday::sunday}; }
        static Pattern monthlyOnWeekday(qint64 ordinal, Weekday day) {
            return {Kind::monthlyOnWeekday, {}, 0, ordinal, day};
        }

        bool operator==(const Pattern&) const = default;
    };
    struct Schedule {
        Pattern pattern;
        qint64 interval;
        bool operator==(const Schedule&) const = default;
    };
    struct AfterCompletion {
        qint64 amount;
        Unit unit;
        bool operator==(const AfterCompletion&) const = default;
    };
    struct Custom {
        QString text;
        bool operator==(const Custom&) const = default;
    };

    std::variant<Schedule, AfterCompletion, Custom> value;

    // Never fails: a rule outside the vocabulary, or one that does not parse, is its text.
    static WatchRepeatMode of(const RecurrenceRule& rule);

    bool operator==(const WatchRepeatMode&) const = default;
};

// "days", "weeks", "months".
QString toRaw(WatchRepeatMode::Unit unit);
// Exactly one of the three texts.
std::optional<WatchRepeatMode::Unit> watchRepeatUnitFromRaw(QStringView raw);
// 1, 7, 30.
qint64 lengthInDays(WatchRepeatMode::Unit unit);

inline constexpr std::array<WatchRepeatMode::Unit, 3> allWatchRepeatUnits{
    WatchRepeatMode::Unit::days, WatchRepeatMode::Unit::weeks, WatchRepeatMode::Unit::months};

} // namespace vorlenk
