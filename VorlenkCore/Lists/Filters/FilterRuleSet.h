#pragma once

#include "VorlenkCore/Lists/Filters/FilterRule.h"
#include "VorlenkCore/Records/TaskCollection.h"

#include <QString>
#include <variant>
#include <vector>

namespace vorlenk {

// A collection's rules document as read: the rules in document order, or the refused text kept
// unchanged with the reason, so reading never rewrites a document this client does not understand. A
// collection whose document is refused matches no task.
struct FilterRuleSet {
    struct Unsupported {
        QString reason;
        QString original;
        bool operator==(const Unsupported&) const = default;
    };

    std::variant<std::vector<FilterRule>, Unsupported> value;

    // Never fails: the document {"rules":[…]}; null, {} and {"rules":null} are no rules.
    static FilterRuleSet read(const QString& json);
    // Compact, keys sorted; writes every rule as given, checked or not, with its unknown keys.
    static QString json(const std::vector<FilterRule>& rules);

    // None when the document was refused.
    const std::vector<FilterRule>* rules() const { return std::get_if<std::vector<FilterRule>>(&value); }
    const Unsupported* unsupported() const { return std::get_if<Unsupported>(&value); }

    bool operator==(const FilterRuleSet&) const = default;
};

// The collection's rules document as read, worked out again on every call (the record lives below the
// rules, so this is a function here rather than a member there).
FilterRuleSet ruleSet(const TaskCollection& collection);

} // namespace vorlenk
