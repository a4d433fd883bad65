#pragma once

#include "VorlenkUI/Collections/CompactOption.h"

#include <vector>

namespace vorlenk {

// The pickers of one rule row. The operator picker offers the field's editor operators, with the rule's
// own operator appended when it is not among them, so a stored rule always shows its own; the condition
// picker of a compact field offers its presets, with the rule's own operator and value appended when no
// preset matches them. The field picker offers the field menu of the rule vocabulary.
struct FilterRuleRow {
    static std::vector<FilterOperator> operatorChoices(const FilterRule& rule);
    static int selectedOperator(const FilterRule& rule);
    static std::vector<CompactOption> conditionChoices(const FilterRule& rule);
    static int selectedCondition(const FilterRule& rule);
    static int selectedField(const FilterRule& rule);
};

} // namespace vorlenk
