/*
 * Defines the vocabulary of collection rules: the text names of fields, operators and units, the
 * operators and keywords that suit each field, and the operand a fresh rule starts with. The name
 * tables serve JSON decoding, the raw text conversions and the lists of all cases alike.
 * forField() ties the rest together by taking a field's first editor operator and asking
 * defaultValue() for a matching operand. The lists are function-local statics, so the returned
 * references stay valid.
 */
#include "VorlenkCore/Lists/Filters/FilterRule.h"

#include "Platform/Json/JsonError.h"
#include "Platform/Util/RawTable.h"

#include <array>
#include <utility>

namespace vorlenk {

namespace {

// These texts are what rules documents contain. Changing one makes documents that hold the old
// text fail in decodeRaw().
constexpr RawTable<FilterField, 14> fieldNames{{
    {FilterField::tags, u"tags"},
    {FilterField::project, u"project"},
    {FilterField::area, u"area"},
    {FilterField::createdAt, u"created_at"},
    {FilterField::updatedAt, u"updated_at"},
    {FilterField::completedAt, u"completed_at"},
    {FilterField::startDate, u"start_date"},
    {FilterField::dueDate, u"due_date"},
    {FilterField::completionStatus, u"completion_status"},
    {FilterField::flagged, u"flagged"},
    {FilterField::logged, u"logged"},
    {FilterField::thirdParty, u"third_party"},
    {FilterField::actionable, u"actionable"},
    {FilterField::hasContent, u"has_content"},
}};

constexpr RawTable<FilterOperator, 16> operatorNames{{
    {FilterOperator::equals, u"equals"},
    {FilterOperator::notEquals, u"not_equals"},
    {FilterOperator::containsAny, u"contains_any"},
    {FilterOperator::containsAll, u"contains_all"},
    {FilterOperator::notContains, u"not_contains"},
    {FilterOperator::isNull, u"is_null"},
    {FilterOperator::isNotNull, u"is_not_null"},
    {FilterOperator::inLast, u"in_last"},
    {FilterOperator::notInLast, u"not_in_last"},
    {FilterOperator::inNext, u"in_next"},
    {FilterOperator::notInNext, u"not_in_next"},
    {FilterOperator::before, u"before"},
    {FilterOperator::after, u"after"},
    {FilterOperator::between, u"between"},
    {FilterOperator::greaterThan, u"greater_than"},
    {FilterOperator::lessThan, u"less_than"},
}};

constexpr RawTable<RelativeUnit, 4> unitNames{{
    {RelativeUnit::days, u"days"},
    {RelativeUnit::weeks, u"weeks"},
    {RelativeUnit::months, u"months"},
    {RelativeUnit::years, u"years"},
}};

// Reads the JSON as a string and looks it up in the table. A text without a row throws an error
// that carries the path and the text, such as "Not a rule field: colour".
template <class Enum, size_t N>
Enum decodeRaw(const RawTable<Enum, N>& table, const JsonValue& json, const QString& path, const char* what) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto value = fromRawOf(table, text))
        return *value;
    throw JsonError::invalidValue(path, QStringLiteral("Not a %1: %2").arg(QLatin1String(what), text));
}

} // namespace

const std::vector<FilterField>& allFilterFields() {
    static const std::vector<FilterField> cases = casesOf(fieldNames);
    return cases;
}
const std::vector<FilterOperator>& allFilterOperators() {
    static const std::vector<FilterOperator> cases = casesOf(operatorNames);
    return cases;
}
const std::vector<RelativeUnit>& allRelativeUnits() {
    static const std::vector<RelativeUnit> cases = casesOf(unitNames);
    return cases;
}

FilterField JsonCodec<FilterField>::decode(const JsonValue& json, const QString& path) {
    return decodeRaw(fieldNames, json, path, "rule field");
}
FilterOperator JsonCodec<FilterOperator>::decode(const JsonValue& json, const QString& path) {
    return decodeRaw(operatorNames, json, path, "rule operator");
}
RelativeUnit JsonCodec<RelativeUnit>::decode(const JsonValue& json, const QString& path) {
    return decodeRaw(unitNames, json, path, "relative unit");
}

QString toRaw(FilterField field) {
    return rawOf(fieldNames, field);
}
// Unlike the JSON decoder, an unknown text gives no value here instead of an exception.
std::optional<FilterField> filterFieldFromRaw(QStringView raw) {
    return fromRawOf(fieldNames, raw);
}
QString toRaw(FilterOperator op) {
    return rawOf(operatorNames, op);
}
std::optional<FilterOperator> filterOperatorFromRaw(QStringView raw) {
    return fromRawOf(operatorNames, raw);
}
QString toRaw(RelativeUnit unit) {
    return rawOf(unitNames, unit);
}
std::optional<RelativeUnit> relativeUnitFromRaw(QStringView raw) {
    return fromRawOf(unitNames, raw);
}

} // namespace vorlenk

namespace vorlenk {

namespace {

using Ops = std::vector<FilterOperator>;
using F = FilterField;
using O = FilterOperator;

// Shared by the five date fields. The first entry also matters: start and due dates use this list
// in the editor, so their new rules begin with inLast.
const Ops& dateOperators() {
    static const Ops ops{O::inLast, O::notInLast, O::inNext, O::notInNext, O::before,
                         O::after,  O::between,   O::isNull, O::isNotNull};
    return ops;
}

} // namespace

// The first operator of a list becomes the starting operator of a new rule wherever
// editorOperatorsFor() passes the list on, so reordering a list changes new rules.
const std::vector<FilterOperator>& operatorsFor(FilterField field) {
    static const Ops tags{O::containsAny, O::containsAll, O::notContains};
    static const Ops container{O::equals, O::notEquals, O::isNull, O::isNotNull};
    // The equality operators go with a keyword or a percentage, the other two with a percentage.
    static const Ops completion{O::equals, O::notEquals, O::greaterThan, O::lessThan};
    static const Ops choice{O::equals, O::notEquals};
    switch (field) {
    case F::tags:
        return tags;
    case F::project:
    case F::area:
        return container;
    case F::createdAt:
    case F::updatedAt:
    case F::completedAt:
    case F::startDate:
    case F::dueDate:
        return dateOperators();
    case F::completionStatus:
        return completion;
    case F::flagged:
    case F::logged:
    case F::thirdParty:
    case F::actionable:
    case F::hasContent:
        return choice;
    }
    // Reached only by a value outside the enum, since the switch names every field.
    return choice;
}

// Narrows the choice for the three time stamps and passes on the full list for the other fields.
// Each narrowed list must stay a subset of operatorsFor(), or the editor could offer an operator
// that a rules document does not accept.
const std::vector<FilterOperator>& editorOperatorsFor(FilterField field) {
    static const Ops past{O::inLast, O::notInLast, O::before, O::after, O::between};
    // Keeps isNull, which picks tasks that have no completion time.
    static const Ops completed{O::inLast, O::notInLast, O::before, O::after, O::between, O::isNull};
    switch (field) {
    case F::createdAt:
    case F::updatedAt:
        return past;
    case F::completedAt:
        return completed;
    default:
        return operatorsFor(field);
    }
}

// The evaluator compares against these same texts and treats any other keyword as a failed rule,
// so a keyword added or renamed here needs the same change there.
const std::vector<QString>& keywordsFor(FilterField field) {
    static const std::vector<QString> none;
    static const std::vector<QString> completion{QStringLiteral("complete"), QStringLiteral("incomplete")};
    static const std::vector<QString> thirdParty{QStringLiteral("delegated"), QStringLiteral("waiting_for"),
                                                 QStringLiteral("either")};
    static const std::vector<QString> actionable{QStringLiteral("actionable"), QStringLiteral("remaining"),
                                                 QStringLiteral("not_actionable"),
                                                 QStringLiteral("someday_maybe")};
    static const std::vector<QString> content{QStringLiteral("attachments"), QStringLiteral("notes"),
                                              QStringLiteral("either")};
    switch (field) {
    case F::completionStatus:
        return completion;
    case F::thirdParty:
        return thirdParty;
    case F::actionable:
        return actionable;
    case F::hasContent:
        return content;
    default:
        return none;
    }
}

bool isDateField(FilterField field) {
    return field == F::createdAt || field == F::updatedAt || field == F::completedAt ||
           field == F::startDate || field == F::dueDate;
}

// Covers the two flags and the three keyword fields. completionStatus is left out: besides
// keywords it also takes a number.
bool isCompactField(FilterField field) {
    return field == F::flagged || field == F::logged || field == F::thirdParty || field == F::actionable ||
           field == F::hasContent;
}

bool isNullCheck(FilterOperator op) {
    return op == O::isNull || op == O::isNotNull;
}

bool isRelative(FilterOperator op) {
    return op == O::inLast || op == O::notInLast || op == O::inNext || op == O::notInNext;
}

FilterValue FilterValue::defaultValue(FilterField field, FilterOperator op) {
    // Comes before the switch because a null check has no operand, whatever the field.
    if (isNullCheck(op))
        return {None{}};
    switch (field) {
    case F::tags:
        return {Strings{}};
    case F::project:
    case F::area:
        // No id is chosen yet. Until one is, an equals rule matches tasks that have no project or
        // area.
        return {Id{}};
    case F::completionStatus:
        // Only these two operators start with a number; equality starts with a keyword, although
        // it accepts a number too.
        if (op == O::greaterThan || op == O::lessThan)
            return {Number{0}};
        return {Keyword{QStringLiteral("incomplete")}};
    case F::flagged:
    case F::logged:
        return {Bool{true}};
    case F::thirdParty:
        return {Keyword{QStringLiteral("delegated")}};
    case F::actionable:
        return {Keyword{QStringLiteral("actionable")}};
    case F::hasContent:
        return {Keyword{QStringLiteral("notes")}};
    case F::createdAt:
    case F::updatedAt:
    case F::completedAt:
    case F::startDate:
    case F::dueDate:
        // The dates start as empty text, which the evaluator cannot read, so the rule matches
        // nothing until they are filled in.
        if (op == O::before || op == O::after)
            return {Date{}};
        if (op == O::between)
            return {Range{}};
        // Serves the four relative operators: a new due date rule reads "in the last 7 days".
        return {Relative{7, RelativeUnit::days}};
    }
    return {None{}};
}

FilterRule FilterRule::forField(FilterField field) {
    // front() needs a list that is not empty, so every list that editorOperatorsFor() can return
    // must keep at least one operator. For completedAt this gives inLast with 7 days.
    const FilterOperator op = editorOperatorsFor(field).front();
    return {field, op, FilterValue::defaultValue(field, op), {}};
}

const FilterRule& FilterRule::newRule() {
    // Built once and shared. It is containsAny with an empty tag list, so it matches no task until
    // a tag is added.
    static const FilterRule rule = forField(FilterField::tags);
    return rule;
}

} // namespace vorlenk
