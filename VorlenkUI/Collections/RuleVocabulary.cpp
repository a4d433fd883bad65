/*
 * Maps the enums of a filter rule to display text and fixes the order of the field menu. The label
 * functions are stateless lookups that pair a text key with its English wording, while the menu
 * order is a single shared list. Other code builds on both: CompactOption uses the operator
 * wording as a fallback, and FilterRuleRow uses positions in the menu order as picker indexes.
 */
#include "VorlenkUI/Collections/RuleVocabulary.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

// The switch has no default, which lets a compiler warn when a new field is left without a label.
// A value outside the listed cases falls out of the switch and gives an empty string.
// operatorLabel and unitLabel follow the same pattern.
QString RuleVocabulary::fieldLabel(FilterField field) {
    switch (field) {
    case FilterField::tags:
        return uiText("collection.field.tags", "Tags");
    case FilterField::project:
        return uiText("collection.field.project", "Project");
    case FilterField::area:
        return uiText("collection.field.area", "Area");
    case FilterField::createdAt:
        return uiText("collection.field.createdAt", "Date Created");
    case FilterField::updatedAt:
        return uiText("collection.field.updatedAt", "Date Modified");
    case FilterField::completedAt:
        return uiText("collection.field.completedAt", "Date Completed");
    case FilterField::startDate:
        return uiText("collection.field.startDate", "Start Date");
    // The wording shown can differ from the enumerator: dueDate reads "Deadline", and thirdParty
    // further down reads "Other People".
    case FilterField::dueDate:
        return uiText("collection.field.dueDate", "Deadline");
    case FilterField::completionStatus:
        return uiText("collection.field.completionStatus", "Completion");
    case FilterField::flagged:
        return uiText("collection.field.flagged", "Flagged");
    case FilterField::logged:
        return uiText("collection.field.logged", "Logged");
    case FilterField::thirdParty:
        return uiText("collection.field.thirdParty", "Other People");
    case FilterField::actionable:
        return uiText("collection.field.actionable", "Actionable");
    case FilterField::hasContent:
        return uiText("collection.field.hasContent", "Content");
    }
    return {};
}

QString RuleVocabulary::operatorLabel(FilterOperator op) {
    // The wording follows the meaning: "is_null" reads "is not set"; the list operators say "include"
    // to follow the plural "Tags".
    switch (op) {
    case FilterOperator::equals:
        return uiText("collection.op.equals", "is");
    // CompactOption::keywordLabel puts this text in front of a keyword that has no negated phrase,
    // so it has to read well before a bare word as well as after a field label.
    case FilterOperator::notEquals:
        return uiText("collection.op.notEquals", "is not");
    case FilterOperator::containsAny:
        return uiText("collection.op.containsAny", "include any of");
    case FilterOperator::containsAll:
        return uiText("collection.op.containsAll", "include all of");
    case FilterOperator::notContains:
        return uiText("collection.op.notContains", "include none of");
    // The two null checks read as complete phrases, with no value after them, unlike operators
    // such as "is before" that lead into one.
    case FilterOperator::isNull:
        return uiText("collection.op.isNull", "is not set");
    case FilterOperator::isNotNull:
        return uiText("collection.op.isNotNull", "is set");
    case FilterOperator::inLast:
        return uiText("collection.op.inLast", "is in the last");
    case FilterOperator::notInLast:
        return uiText("collection.op.notInLast", "is not in the last");
    case FilterOperator::inNext:
        return uiText("collection.op.inNext", "is in the next");
    case FilterOperator::notInNext:
        return uiText("collection.op.notInNext", "is not in the next");
    case FilterOperator::before:
        return uiText("collection.op.before", "is before");
    case FilterOperator::after:
        return uiText("collection.op.after", "is after");
    case FilterOperator::between:
        return uiText("collection.op.between", "is between");
    case FilterOperator::greaterThan:
        return uiText("collection.op.greaterThan", "is more than");
    case FilterOperator::lessThan:
        return uiText("collection.op.lessThan", "is less than");
    }
    return {};
}

// The unit does not depend on the amount, so an amount of 1 is still paired with "days".
QString RuleVocabulary::unitLabel(RelativeUnit unit) {
    switch (unit) {
    case RelativeUnit::days:
        return uiText("collection.unit.days", "days");
    case RelativeUnit::weeks:
        return uiText("collection.unit.weeks", "weeks");
    case RelativeUnit::months:
        return uiText("collection.unit.months", "months");
    case RelativeUnit::years:
        return uiText("collection.unit.years", "years");
    }
    return {};
}

// Only two outcomes exist: a logic other than all reads "any".
QString RuleVocabulary::logicLabel(CollectionMatchLogic logic) {
    return logic == CollectionMatchLogic::all ? uiText("collection.logic.all", "all")
                                              : uiText("collection.logic.any", "any");
}

// The position in this list is the index FilterRuleRow::selectedField returns: tags is 0 and
// dueDate is 13. Reordering entries therefore moves the selection with the menu, and a new field
// must be added here to be found. The five fields with compact presets sit together at positions 3
// to 7.
const std::vector<FilterField>& RuleVocabulary::fieldMenuOrder() {
    static const std::vector<FilterField> order{
        FilterField::tags,       FilterField::project,          FilterField::area,
        FilterField::flagged,    FilterField::logged,           FilterField::thirdParty,
        FilterField::actionable, FilterField::hasContent,       FilterField::createdAt,
        FilterField::updatedAt,  FilterField::completionStatus, FilterField::completedAt,
        FilterField::startDate,  FilterField::dueDate,
    };
    return order;
}

} // namespace vorlenk
