#pragma once

#include "VorlenkCore/Dates/DayDate.h"

#include <optional>
#include <variant>

namespace vorlenk {

// What a typed date field holds: nothing, a day it names, or text no rule reads.
struct DateInput {
    struct Empty {
        bool operator==(const Empty&) const = default;
    };
    struct Resolved {
        DayDate day;
        bool operator==(const Resolved&) const = default;
    };
    struct Unparsed {
        bool operator==(const Unparsed&) const = default;
    };

    std::variant<Empty, Resolved, Unparsed> value;

    static DateInput empty() { return {Empty{}}; }
    static DateInput resolved(const DayDate& day) { return {Resolved{day}}; }
    static DateInput unparsed() { return {Unparsed{}}; }

    // The day of a resolved input; none otherwise.
    std::optional<DayDate> date() const {
        if (const auto* resolved = std::get_if<Resolved>(&value)) {
            return resolved->day;
        }
        return std::nullopt;
    }

    bool operator==(const DateInput&) const = default;
};

} // namespace vorlenk
