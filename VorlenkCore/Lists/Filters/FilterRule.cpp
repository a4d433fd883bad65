#include "VorlenkCore/Lists/Filters/FilterRule.h"

#include <array>
#include <utility>

namespace vorlenk {

namespace {

template <class Enum, size_t N> using RawTable = std::array<std::pair<Enum, QStringView>, N>;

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

template <class Enum, size_t N> QString rawOf(const RawTable<Enum, N>& table, Enum value) {
    for (const auto& [candidate, raw] : table) {
        if (candidate == value)
            return raw.toString();
    }
    return {};
}

template <class Enum, size_t N>
std::optional<Enum> fromRawOf(const RawTable<Enum, N>& table, QStringView raw) {
    for (const auto& [candidate, name] : table) {
        if (name == raw)
            return candidate;
    }
    return std::nullopt;
}

} // namespace

QString toRaw(FilterField field) {
    return rawOf(fieldNames, field);
}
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
