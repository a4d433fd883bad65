#pragma once

#include "VorlenkCore/Lists/Filters/FilterRule.h"

#include <QString>
#include <vector>

namespace vorlenk {

// An operator and a value offered together as one choice, for the fields whose rule reads as one
// phrase (a status word, a yes/no fact): choosing it sets both halves of the rule at once. Two options
// are the same choice when their operators and values are equal.
struct CompactOption {
    FilterOperator op = FilterOperator::equals;
    FilterValue value{};

    // The ready-made choices of a compact field, in menu order; none for the other fields.
    static const std::vector<CompactOption>& presets(FilterField field);
    // The one-line phrase of this operator and value on the field ("is flagged", "is delegated").
    QString label(FilterField field) const;
    // The phrase of a keyword, plain or negated; a keyword it does not know reads as itself (negated:
    // "is not" and the keyword).
    static QString keywordLabel(const QString& keyword, bool negated);

    bool operator==(const CompactOption&) const = default;
};

} // namespace vorlenk
