#pragma once

#include <QtGlobal>
#include <variant>

namespace vorlenk {

// The next review told relative to now, by whole 24-hour days (floored, so half a day ago is one day ago).
struct ReviewRelativeDate {
    struct Never {
        bool operator==(const Never&) const = default;
    };
    struct Today {
        bool operator==(const Today&) const = default;
    };
    struct Tomorrow {
        bool operator==(const Tomorrow&) const = default;
    };
    // Two or more days ahead.
    struct InDays {
        qint64 days = 0;
        bool operator==(const InDays&) const = default;
    };
    struct DayAgo {
        bool operator==(const DayAgo&) const = default;
    };
    // Two or more days ago.
    struct DaysAgo {
        qint64 days = 0;
        bool operator==(const DaysAgo&) const = default;
    };

    std::variant<Never, Today, Tomorrow, InDays, DayAgo, DaysAgo> value;

    bool operator==(const ReviewRelativeDate&) const = default;
};

} // namespace vorlenk
