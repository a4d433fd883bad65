/*
 * Works out what the pickers of a rule row list and which position is selected. For operators and
 * conditions the selected position is searched in a freshly built list that already contains the
 * rule's own entry, so the search succeeds and the index fits a list built from the same rule.
 */
#include "VorlenkUI/Collections/FilterRuleRow.h"

#include "VorlenkUI/Collections/RuleVocabulary.h"

#include <algorithm>

namespace vorlenk {

std::vector<FilterOperator> FilterRuleRow::operatorChoices(const FilterRule& rule) {
    std::vector<FilterOperator> choices = editorOperatorsFor(rule.field);
    if (std::find(choices.begin(), choices.end(), rule.op) == choices.end())
        choices.push_back(rule.op);
    return choices;
}

int FilterRuleRow::selectedOperator(const FilterRule& rule) {
    const std::vector<FilterOperator> choices = operatorChoices(rule);
    return int(std::find(choices.begin(), choices.end(), rule.op) - choices.begin());
}

std::vector<CompactOption> FilterRuleRow::conditionChoices(const FilterRule& rule) {
    std::vector<CompactOption> choices = CompactOption::presets(rule.field);
    const CompactOption own{rule.op, rule.value};
    // The comparison covers operator and value together. On flagged, equals false is found at
    // position 1, while notEquals true matches no preset and is appended at position 2.
    if (std::find(choices.begin(), choices.end(), own) == choices.end())
        choices.push_back(own);
    return choices;
}

int FilterRuleRow::selectedCondition(const FilterRule& rule) {
    const std::vector<CompactOption> choices = conditionChoices(rule);
    return int(std::find(choices.begin(), choices.end(), CompactOption{rule.op, rule.value}) -
               choices.begin());
}

int FilterRuleRow::selectedField(const FilterRule& rule) {
    const std::vector<FilterField>& order = RuleVocabulary::fieldMenuOrder();
    // Nothing is appended here: a field missing from the menu order would give the size of the
    // order, one past its last entry.
    return int(std::find(order.begin(), order.end(), rule.field) - order.begin());
}

} // namespace vorlenk
