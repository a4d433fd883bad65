#pragma once

#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"

#include <QString>
#include <variant>

namespace vorlenk {

// The change of a task's repeating an edit carries: give it a rule, stop its series, or delete it.
struct RepeatChange {
    struct Save {
        RecurrenceRule rule;
        // The rule in words, as the editor showed it.
        QString summary;
        bool operator==(const Save&) const = default;
    };
    struct Stop {
        bool operator==(const Stop&) const = default;
    };
    struct Delete {
        bool operator==(const Delete&) const = default;
    };

    std::variant<Save, Stop, Delete> value;

    static RepeatChange save(RecurrenceRule rule, QString summary) {
        return {Save{std::move(rule), std::move(summary)}};
    }
    static RepeatChange stop() { return {Stop{}}; }
    static RepeatChange remove() { return {Delete{}}; }

    template <class Case> const Case* get() const { return std::get_if<Case>(&value); }

    bool operator==(const RepeatChange&) const = default;
};

} // namespace vorlenk
