/*
 * Turns a rules document into typed filter rules and back. FilterRuleSet::read parses the text,
 * checks the outer object and hands the array's elements to readRule, which resolves the field,
 * then an operator allowed for that field, and then lets operand check the value against both. The
 * first failure ends the read: its reason travels up as a DecodingFailure and the input text is
 * kept as Unsupported, so a partial rule list is never returned. FilterRuleSet::json goes the
 * other way without checks, and valueJson writes the shapes that operand accepts.
 */
#include "VorlenkCore/Lists/Filters/FilterRuleSet.h"

#include "Platform/Util/Overloaded.h"

#include <cmath>

namespace vorlenk {

namespace {

// The failing side of readRule's result. The reason becomes Unsupported::reason unchanged.
struct DecodingFailure {
    QString reason;
};

// Put into a reason for an absent key, to tell it from a key that is there but holds null.
const QString missing = QStringLiteral("(missing)");

// Null means that the key is absent; a key holding JSON null gives a pointer to a null value
// instead. The pointer leads into the object, so it must not outlive it.
const AnyJSON* entry(const AnyJSON::Object& object, const char* key) {
    const auto it = object.find(QString::fromLatin1(key));
    return it == object.end() ? nullptr : &it->second;
}

// Gives null both for an absent key and for a value of another type, so callers need only one
// test.
const QString* asString(const AnyJSON* json) {
    return json ? std::get_if<QString>(&json->value) : nullptr;
}

QString describe(const AnyJSON* json) {
    return json ? json->jsonString() : missing;
}

// The size test is what refuses extra keys. The two names must differ, or an object with one of
// them and one foreign key would pass.
bool hasExactKeys(const AnyJSON::Object& object, const char* first, const char* second) {
    return object.size() == 2 && entry(object, first) && entry(object, second);
}

// A whole number that fits a signed 64-bit integer.
std::optional<qint64> wholeNumber(const AnyJSON& json) {
    const double* number = std::get_if<double>(&json.value);
    // 3.0 counts as whole, 3.5 does not. Infinity equals its own truncation, so it needs the
    // separate finiteness test.
    if (!number || !std::isfinite(*number) || std::trunc(*number) != *number)
        return std::nullopt;
    constexpr double limit = 9223372036854775808.0; // 2^63
    // The bounds are uneven because -2^63 fits a qint64 while 2^63 is one too large. Casting a
    // double outside them would be undefined behaviour.
    if (*number >= limit || *number < -limit)
        return std::nullopt;
    return qint64(*number);
}

// Builds the FilterValue alternative that fits the field and operator, or gives none when the JSON
// has another shape. The operator must already be one the field allows, since the date fields find
// their last case by elimination.
std::optional<FilterValue> operand(FilterField field, FilterOperator op, const AnyJSON& json) {
    using V = FilterValue;
    // Stands before the switch so that a null check takes the same operand for every field: null
    // and nothing else.
    if (isNullCheck(op)) {
        return json.isNull() ? std::optional(V{V::None{}}) : std::nullopt;
    }
    switch (field) {
    case FilterField::tags: {
        const auto* array = std::get_if<AnyJSON::Array>(&json.value);
        if (!array)
            return std::nullopt;
        // Order and duplicates are kept, and an empty array gives an empty list. A single element
        // that is not a string refuses the whole value.
        V::Strings strings;
        for (const AnyJSON& element : *array) {
            const auto* text = std::get_if<QString>(&element.value);
            if (!text)
                return std::nullopt;
            strings.values.push_back(*text);
        }
        return V{std::move(strings)};
    }
    case FilterField::project:
    case FilterField::area:
        // Null is a proper operand here: it becomes an Id without a value, which valueJson writes
        // back as null.
        if (json.isNull())
            return V{V::Id{}};
        if (const auto* text = std::get_if<QString>(&json.value))
            return V{V::Id{*text}};
        return std::nullopt;
    case FilterField::createdAt:
    case FilterField::updatedAt:
    case FilterField::completedAt:
    case FilterField::startDate:
    case FilterField::dueDate: {
        if (isRelative(op)) {
            const auto* object = std::get_if<AnyJSON::Object>(&json.value);
            // This test also allows entry's result to be dereferenced below, as both keys are then
            // known to exist.
            if (!object || !hasExactKeys(*object, "amount", "unit"))
                return std::nullopt;
            const std::optional<qint64> amount = wholeNumber(*entry(*object, "amount"));
            const QString* unitText = asString(entry(*object, "unit"));
            const std::optional<RelativeUnit> unit = unitText ? relativeUnitFromRaw(*unitText) : std::nullopt;
            // Zero and negative amounts pass; the only limit on size is that of wholeNumber.
            if (!amount || !unit)
                return std::nullopt;
            return V{V::Relative{*amount, *unit}};
        }
        if (op == FilterOperator::before || op == FilterOperator::after) {
            // Only the JSON type is checked. The text is kept as written and not parsed as a date
            // here.
            if (const auto* text = std::get_if<QString>(&json.value))
                return V{V::Date{*text}};
            return std::nullopt;
        }
        // The operators left over take a from/to pair. The two ends are not compared with each
        // other.
        const auto* object = std::get_if<AnyJSON::Object>(&json.value);
        if (!object || !hasExactKeys(*object, "from", "to"))
            return std::nullopt;
        const QString* from = asString(entry(*object, "from"));
        const QString* to = asString(entry(*object, "to"));
        if (!from || !to)
            return std::nullopt;
        return V{V::Range{*from, *to}};
    }
    case FilterField::completionStatus: {
        // A number is accepted with whichever operator got this far, but the two words below only
        // with equals and notEquals.
        if (const auto* number = std::get_if<double>(&json.value))
            return V{V::Number{*number}};
        const auto* text = std::get_if<QString>(&json.value);
        if ((op == FilterOperator::equals || op == FilterOperator::notEquals) && text &&
            (*text == u"complete" || *text == u"incomplete"))
            return V{V::Keyword{*text}};
        return std::nullopt;
    }
    case FilterField::flagged:
    case FilterField::logged:
        if (const auto* flag = std::get_if<bool>(&json.value))
            return V{V::Bool{*flag}};
        return std::nullopt;
    case FilterField::thirdParty:
    case FilterField::actionable:
    case FilterField::hasContent: {
        const auto* text = std::get_if<QString>(&json.value);
        const std::vector<QString>& keywords = keywordsFor(field);
        // The comparison is exact, so a keyword in another letter case is refused.
        if (text && std::find(keywords.begin(), keywords.end(), *text) != keywords.end())
            return V{V::Keyword{*text}};
        return std::nullopt;
    }
    }
    return std::nullopt;
}

// Field, operator and value are read in that order because each step needs the ones before it. The
// reason therefore names the first problem, even when a rule has several.
std::variant<FilterRule, DecodingFailure> readRule(const AnyJSON& json) {
    const auto* object = std::get_if<AnyJSON::Object>(&json.value);
    if (!object)
        return DecodingFailure{QStringLiteral("rule is not an object")};
    const AnyJSON* fieldJson = entry(*object, "field");
    const QString* fieldText = asString(fieldJson);
    const std::optional<FilterField> field = fieldText ? filterFieldFromRaw(*fieldText) : std::nullopt;
    if (!field)
        return DecodingFailure{QStringLiteral("unknown field ") + describe(fieldJson)};
    const AnyJSON* opJson = entry(*object, "operator");
    const QString* opText = asString(opJson);
    // Set by a plain assignment: GCC's Release build took an operator made by a conditional for possibly
    // unset.
    const std::vector<FilterOperator>& allowed = operatorsFor(*field);
    std::optional<FilterOperator> op;
    if (opText) {
        const std::optional<FilterOperator> known = filterOperatorFromRaw(*opText);
        // A known operator that this field does not allow leaves op empty, just like an unknown
        // one, and gets the same message.
        if (known && std::find(allowed.begin(), allowed.end(), *known) != allowed.end())
            op = *known;
    }
    if (!op)
        return DecodingFailure{QStringLiteral("unknown operator ") + describe(opJson) +
                               QStringLiteral(" for ") + toRaw(*field)};
    const AnyJSON* valueJson = entry(*object, "value");
    // An absent value is passed on as a default AnyJSON, the same thing valueJson writes for None.
    // The original pointer is kept so that the message below can still say the key was missing.
    std::optional<FilterValue> value = operand(*field, *op, valueJson ? *valueJson : AnyJSON{});
    if (!value)
        return DecodingFailure{QStringLiteral("unexpected value ") + describe(valueJson) +
                               QStringLiteral(" for ") + toRaw(*field) + u' ' + toRaw(*op)};
    FilterRule rule{*field, *op, std::move(*value), {}};
    // Unknown keys travel with the rule so that json can write them back and reading plus writing
    // does not lose them.
    for (const auto& [key, other] : *object) {
        if (key != u"field" && key != u"operator" && key != u"value")
            rule.otherKeys.emplace(key, other);
    }
    return rule;
}

// The counterpart of operand. std::visit needs a lambda for every alternative, so one added to
// FilterValue has to be handled here too. None and an Id without a value both come out as null; on
// reading, the operator tells them apart.
AnyJSON valueJson(const FilterValue& value) {
    using V = FilterValue;
    return std::visit(Overloaded{
                          [](const V::Strings& s) {
                              AnyJSON::Array array;
                              for (const QString& text : s.values)
                                  array.emplace_back(text);
                              return AnyJSON(std::move(array));
                          },
                          [](const V::Id& id) { return id.value ? AnyJSON(*id.value) : AnyJSON(); },
                          [](const V::Relative& r) {
                              // An amount that was read came from a double and goes back
                              // unchanged. One set in code is exact up to 2^53 in size.
                              return AnyJSON(
                                  AnyJSON::Object{{QStringLiteral("amount"), AnyJSON(double(r.amount))},
                                                  {QStringLiteral("unit"), AnyJSON(toRaw(r.unit))}});
                          },
                          [](const V::Date& d) { return AnyJSON(d.text); },
                          [](const V::Range& r) {
                              return AnyJSON(AnyJSON::Object{{QStringLiteral("from"), AnyJSON(r.from)},
                                                             {QStringLiteral("to"), AnyJSON(r.to)}});
                          },
                          [](const V::Bool& b) { return AnyJSON(b.value); },
                          [](const V::Keyword& k) { return AnyJSON(k.value); },
                          [](const V::Number& n) { return AnyJSON(n.value); },
                          [](const V::None&) { return AnyJSON(); },
                      },
                      value.value);
}

} // namespace

FilterRuleSet FilterRuleSet::read(const QString& json) {
    auto refuse = [&json](QString reason) { return FilterRuleSet{Unsupported{std::move(reason), json}}; };
    const std::optional<AnyJSON> document = AnyJSON::fromJsonString(json);
    if (!document)
        return refuse(QStringLiteral("rules are not JSON"));
    if (document->isNull())
        return {std::vector<FilterRule>{}};
    const auto* object = std::get_if<AnyJSON::Object>(&document->value);
    if (!object)
        return refuse(QStringLiteral("rules document is not an object"));
    // Stricter than readRule, which keeps unknown keys: a plain rule vector has no place for an
    // outer key, so json would drop it.
    for (const auto& [key, unused] : *object) {
        if (key != u"rules")
            return refuse(QStringLiteral("unknown key ") + key);
    }
    const AnyJSON* rulesJson = entry(*object, "rules");
    // An absent "rules" can only mean an empty object by now, since other keys were refused above.
    if (!rulesJson || rulesJson->isNull())
        return {std::vector<FilterRule>{}};
    const auto* array = std::get_if<AnyJSON::Array>(&rulesJson->value);
    if (!array)
        return refuse(QStringLiteral("rules is not an array"));
    std::vector<FilterRule> rules;
    rules.reserve(array->size());
    for (const AnyJSON& element : *array) {
        // If the second of three rules is bad, the third is not read and the first is dropped with
        // the vector.
        auto rule = readRule(element);
        if (auto* failure = std::get_if<DecodingFailure>(&rule))
            return refuse(std::move(failure->reason));
        rules.push_back(std::move(std::get<FilterRule>(rule)));
    }
    return {std::move(rules)};
}

QString FilterRuleSet::json(const std::vector<FilterRule>& rules) {
    AnyJSON::Array array;
    array.reserve(rules.size());
    for (const FilterRule& rule : rules) {
        // Starts from the unknown keys, so the three known ones assigned afterwards win if
        // otherKeys holds the same name.
        AnyJSON::Object object = rule.otherKeys;
        object.insert_or_assign(QStringLiteral("field"), AnyJSON(toRaw(rule.field)));
        object.insert_or_assign(QStringLiteral("operator"), AnyJSON(toRaw(rule.op)));
        object.insert_or_assign(QStringLiteral("value"), valueJson(rule.value));
        array.emplace_back(std::move(object));
    }
    return AnyJSON(AnyJSON::Object{{QStringLiteral("rules"), AnyJSON(std::move(array))}}).jsonString();
}

FilterRuleSet ruleSet(const TaskCollection& collection) {
    return FilterRuleSet::read(collection.filterRulesJSON);
}

} // namespace vorlenk
