#pragma once

#include "Platform/Json/JsonCodec.h"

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

size_t qHash(const NextUpReason& reason, size_t seed = 0);

// One member named after the case ("overdue", "dueToday", …) holding an object: {"days": n} for overdue
// and due soon, empty for the others. Reading ignores members of other names but needs exactly one
// case member.
template <> struct JsonCodec<NextUpReason> {
    static JsonValue encode(const NextUpReason& reason);
    static NextUpReason decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
