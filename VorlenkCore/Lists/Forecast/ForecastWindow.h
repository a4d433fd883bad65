#pragma once

#include "Platform/Json/JsonCodec.h"
#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Dates/DayRange.h"
#include "VorlenkCore/Lists/Forecast/ForecastInterval.h"

#include <optional>
#include <variant>

namespace vorlenk {

// The stretch of days the forecast shows: a preset interval grown by whole weeks, or days picked on
// the month calendar.
struct ForecastWindow {
    // A preset whose end is pushed later by extendWeeks weeks; a negative count acts as 0.
    struct Interval {
        ForecastInterval interval = ForecastInterval::next14;
        qint64 extendWeeks = 0;
        bool operator==(const Interval& other) const = default;
    };
    // An explicit run of days, from on or before to.
    struct Selection {
        DayDate from;
        DayDate to;
        bool operator==(const Selection& other) const = default;
    };
    using Source = std::variant<Interval, Selection>;

    Source source = Interval{};

    static ForecastWindow defaultWindow() { return {}; }
    // A week count below 1 is stored as 0.
    static ForecastWindow interval(ForecastInterval interval, qint64 extendWeeks = 0);
    // The earlier day becomes from.
    static ForecastWindow selection(const DayDate& a, const DayDate& b);
    static ForecastWindow day(const DayDate& day) { return selection(day, day); }

    // The interval of an unextended interval source.
    std::optional<ForecastInterval> highlightedInterval() const;
    // 0 for a selection.
    qint64 extendWeeks() const;

    DayRange range(const DayDate& today, const Calendar& calendar) const;
    // The range cut to start no earlier than today; none when it ends before today.
    std::optional<DayRange> visibleRange(const DayDate& today, const Calendar& calendar) const;
    // Whether the range spans more than one day.
    bool canExtend(const DayDate& today, const Calendar& calendar) const;
    // One week longer; a single day stays as it is.
    ForecastWindow extended(const DayDate& today, const Calendar& calendar) const;

    // {"source":{"interval":{"_0":…,"extendWeeks":…}}} or {"source":{"selection":{"from":…,"to":…}}}.
    JsonObject toJson() const;
    // Throws JsonError. A selection stored with its days swapped reads back in order.
    static ForecastWindow fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const ForecastWindow& other) const = default;
};

size_t qHash(const ForecastWindow& window, size_t seed = 0);

} // namespace vorlenk
