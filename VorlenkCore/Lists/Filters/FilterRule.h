#pragma once

#include "Platform/Json/AnyJSON.h"
#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <variant>
#include <vector>

namespace vorlenk {

// The task field a collection rule tests; raw values are the wire names.
enum class FilterField {
    tags,
    project,
    area,
    createdAt,
    updatedAt,
    completedAt,
    startDate,
    dueDate,
    completionStatus,
    flagged,
    logged,
    thirdParty,
    actionable,
    hasContent,
};

// The comparison of a rule.
enum class FilterOperator {
    equals,
    notEquals,
    containsAny,
    containsAll,
    notContains,
    isNull,
    isNotNull,
    inLast,
    notInLast,
    inNext,
    notInNext,
    before,
    after,
    between,
    greaterThan,
    lessThan,
};

enum class RelativeUnit { days, weeks, months, years };

// The operators a rules document accepts for the field, and those the collection editor offers.
const std::vector<FilterOperator>& operatorsFor(FilterField field);
const std::vector<FilterOperator>& editorOperatorsFor(FilterField field);
// The keyword operands of the field; empty for fields without keywords.
const std::vector<QString>& keywordsFor(FilterField field);
// Created, updated, completed, start and due.
bool isDateField(FilterField field);
// The editor offers the field's rule as one preset choice of operator and value.
bool isCompactField(FilterField field);
bool isNullCheck(FilterOperator op);
bool isRelative(FilterOperator op);

// Every case, in declaration order.
const std::vector<FilterField>& allFilterFields();
const std::vector<FilterOperator>& allFilterOperators();
const std::vector<RelativeUnit>& allRelativeUnits();

QString toRaw(FilterField field);
std::optional<FilterField> filterFieldFromRaw(QStringView raw);
QString toRaw(FilterOperator op);
std::optional<FilterOperator> filterOperatorFromRaw(QStringView raw);
QString toRaw(RelativeUnit unit);
std::optional<RelativeUnit> relativeUnitFromRaw(QStringView raw);

// In JSON each is its raw text; any other text (exact, case-sensitive) fails to read.
template <> struct JsonCodec<FilterField> {
    static JsonValue encode(FilterField field) { return toRaw(field); }
    static FilterField decode(const JsonValue& json, const QString& path);
};
template <> struct JsonCodec<FilterOperator> {
    static JsonValue encode(FilterOperator op) { return toRaw(op); }
    static FilterOperator decode(const JsonValue& json, const QString& path);
};
template <> struct JsonCodec<RelativeUnit> {
    static JsonValue encode(RelativeUnit unit) { return toRaw(unit); }
    static RelativeUnit decode(const JsonValue& json, const QString& path);
};

// The operand of a rule.
struct FilterValue {
    struct Strings {
        std::vector<QString> values;
        bool operator==(const Strings&) const = default;
    };
    struct Id {
        std::optional<QString> value;
        bool operator==(const Id&) const = default;
    };
    struct Relative {
        qint64 amount = 0;
        RelativeUnit unit = RelativeUnit::days;
        bool operator==(const Relative&) const = default;
    };
    struct Date {
        QString text;
        bool operator==(const Date&) const = default;
    };
    struct Range {
        QString from;
        QString to;
        bool operator==(const Range&) const = default;
    };
    struct Bool {
        bool value = false;
        bool operator==(const Bool&) const = default;
    };
    struct Keyword {
        QString value;
        bool operator==(const Keyword&) const = default;
    };
    struct Number {
        double value = 0;
        bool operator==(const Number&) const = default;
    };
    struct None {
        bool operator==(const None&) const = default;
    };

    std::variant<Strings, Id, Relative, Date, Range, Bool, Keyword, Number, None> value = None{};

    // The operand a new or re-configured rule starts with.
    static FilterValue defaultValue(FilterField field, FilterOperator op);

    bool operator==(const FilterValue&) const = default;
};

// One collection rule.
struct FilterRule {
    FilterField field = FilterField::tags;
    FilterOperator op = FilterOperator::containsAny;
    FilterValue value{};
    // Keys of the rule object this client does not know, written back unchanged so another client's rule
    // data survives an edit here.
    AnyJSON::Object otherKeys{};

    // The field's first editor operator with its default operand.
    static FilterRule forField(FilterField field);
    // Any of no tags yet.
    static const FilterRule& newRule();

    bool operator==(const FilterRule&) const = default;
};

} // namespace vorlenk
