#pragma once

#include <QtGlobal>
#include <variant>

namespace vorlenk {

// Why a task was picked as next up, in priority order: overdue, due today, due soon, flagged, in Today,
// starting today.
struct NextUpReason {
    struct Overdue {
        qint64 days = 1;
        bool operator==(const Overdue&) const = default;
    };
    struct DueToday {
        bool operator==(const DueToday&) const = default;
    };
    struct DueSoon {
        qint64 days = 1;
        bool operator==(const DueSoon&) const = default;
    };
    struct Flagged {
        bool operator==(const Flagged&) const = default;
    };
    struct InToday {
        bool operator==(const InToday&) const = default;
    };
    struct StartsToday {
        bool operator==(const StartsToday&) const = default;
    };

    std::variant<Overdue, DueToday, DueSoon, Flagged, InToday, StartsToday> value;

    // 0 for overdue … 5 for starts today.
    int priority() const { return int(value.index()); }

    bool operator==(const NextUpReason&) const = default;
};

} // namespace vorlenk
