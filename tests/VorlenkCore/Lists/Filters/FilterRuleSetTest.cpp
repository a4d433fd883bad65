/*
 * Checks how rule documents turn from JSON text into rules and back, with exact expected texts. A
 * read ends in a rule list or in an unsupported result holding a reason and the original text, and
 * the tests tell the two apart by a null pointer. Writing takes a plain vector of rules and does
 * not validate it, so bad combinations show up when the text is read again. Further tests cover
 * default rules and values, the raw texts of the enumerations, and rules read from a collection's
 * stored string.
 */
#include "VorlenkCore/Lists/Filters/FilterRuleSet.h"

#include "Platform/Json/JsonError.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using V = FilterValue;

// Gives a printable outcome without a null test at the call site. A set that was read yields
// "(read)", which matches none of the expected reasons.
std::string reasonOf(const FilterRuleSet& set) {
    return set.unsupported() ? set.unsupported()->reason.toStdString() : std::string("(read)");
}

TEST(FilterRuleSetTest, RefusesDocumentsItDoesNotUnderstandWithTheTextKept) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // The checks go from the outside in: text, document, rule, field, operator, value. A rule
    // lacking both operator and value is reported for its operator, and the later messages name
    // the field, so that has to be recognised first.
    const std::vector<Case> refused = {
        {"", "rules are not JSON"},
        {"{\"rules\":[", "rules are not JSON"},
        {"[]", "rules document is not an object"},
        {"7", "rules document is not an object"},
        {R"({"rules":[],"version":2})", "unknown key version"},
        {R"({"rules":{}})", "rules is not an array"},
        {R"({"rules":[1]})", "rule is not an object"},
        {R"({"rules":[{"field":"priority","operator":"equals"}]})", "unknown field \"priority\""},
        {R"({"rules":[{"operator":"equals"}]})", "unknown field (missing)"},
        {R"({"rules":[{"field":"tags","operator":"is_null","value":null}]})",
         "unknown operator \"is_null\" for tags"},
        {R"({"rules":[{"field":"tags"}]})", "unknown operator (missing) for tags"},
        {R"({"rules":[{"field":"tags","operator":"contains_any"}]})",
         "unexpected value (missing) for tags contains_any"},
        {R"({"rules":[{"field":"tags","operator":"contains_any","value":["a",1]}]})",
         "unexpected value [\"a\",1] for tags contains_any"},
        {R"({"rules":[{"field":"project","operator":"is_null","value":"p1"}]})",
         "unexpected value \"p1\" for project is_null"},
        {R"({"rules":[{"field":"due_date","operator":"in_last","value":{"amount":1.5,"unit":"days"}}]})",
         "unexpected value {\"amount\":1.5,\"unit\":\"days\"} for due_date in_last"},
        {R"({"rules":[{"field":"due_date","operator":"in_last","value":{"amount":1,"unit":"Days"}}]})",
         "unexpected value {\"amount\":1,\"unit\":\"Days\"} for due_date in_last"},
        {R"({"rules":[{"field":"due_date","operator":"in_last","value":{"amount":1,"unit":"days","x":0}}]})",
         "unexpected value {\"amount\":1,\"unit\":\"days\",\"x\":0} for due_date in_last"},
        {R"({"rules":[{"field":"due_date","operator":"between","value":{"from":"2024-05-01"}}]})",
         "unexpected value {\"from\":\"2024-05-01\"} for due_date between"},
        {R"({"rules":[{"field":"completion_status","operator":"greater_than","value":"complete"}]})",
         "unexpected value \"complete\" for completion_status greater_than"},
        {R"({"rules":[{"field":"third_party","operator":"equals","value":"someday_maybe"}]})",
         "unexpected value \"someday_maybe\" for third_party equals"},
        {R"({"rules":[{"field":"flagged","operator":"equals","value":1}]})",
         "unexpected value 1 for flagged equals"},
        // The first bad rule decides; good rules before it are not kept.
        {R"({"rules":[{"field":"flagged","operator":"equals","value":true},{"field":"x"}]})",
         "unknown field \"x\""},
    };
    for (const Case& c : refused) {
        const QString text = QString::fromUtf8(c.json);
        const FilterRuleSet set = FilterRuleSet::read(text);
        // The next two lines dereference this pointer, so a document that is accepted must end the
        // test here.
        ASSERT_NE(set.unsupported(), nullptr) << c.json;
        EXPECT_EQ(set.unsupported()->reason.toStdString(), c.reason) << c.json;
        EXPECT_EQ(set.unsupported()->original, text);
    }
    // Amounts beyond the signed 64-bit range are no whole number here.
    for (const char* amount : {"9223372036854775808", "1e19", "-9.3e18"}) {
        // The first amount is one above the largest signed 64-bit value, 9223372036854775807. 1e19
        // is above the range as well, and -9.3e18 is below its minimum of about -9.22e18. Each
        // replaces %1 without quotes, so the reader meets a JSON number.
        const FilterRuleSet set = FilterRuleSet::read(
            QStringLiteral(
                R"({"rules":[{"field":"due_date","operator":"in_last","value":{"amount":%1,"unit":"days"}}]})")
                .arg(QString::fromLatin1(amount)));
        // Just the prefix is compared, because the reason repeats the value and the spelling of so
        // large a number is left open. An accepted amount would appear as "(read)" and fail.
        EXPECT_TRUE(QString::fromStdString(reasonOf(set)).startsWith(u"unexpected value ")) << amount;
    }
}

TEST(FilterRuleSetTest, ReadsEveryAcceptedOperandForm) {
    struct Case {
        const char* json;
        std::vector<FilterRule> rules;
    };
    auto rule = [](FilterField f, FilterOperator o, FilterValue v) {
        return FilterRule{f, o, std::move(v), {}};
    };
    using F = FilterField;
    using O = FilterOperator;
    // Null, an empty object and null or empty rules all mean no rules. A missing value gives an
    // empty id for project equals, though contains_any on tags refuses it. The amount 3.0 counts
    // as the whole number 3, while 1.5 is refused above, and negative amounts pass. Date operands
    // are kept as text, so even "whenever" is accepted.
    const std::vector<Case> accepted = {
        {"null", {}},
        {"{}", {}},
        {R"({"rules":null})", {}},
        {R"({"rules":[]})", {}},
        {R"({"rules":[{"field":"project","operator":"equals"}]})", {rule(F::project, O::equals, {V::Id{}})}},
        {R"({"rules":[{"field":"area","operator":"not_equals","value":"a1"}]})",
         {rule(F::area, O::notEquals, {V::Id{QStringLiteral("a1")}})}},
        {R"({"rules":[{"field":"created_at","operator":"in_next","value":{"amount":3,"unit":"weeks"}}]})",
         {rule(F::createdAt, O::inNext, {V::Relative{3, RelativeUnit::weeks}})}},
        {R"({"rules":[{"field":"due_date","operator":"in_last","value":{"amount":3.0,"unit":"days"}}]})",
         {rule(F::dueDate, O::inLast, {V::Relative{3, RelativeUnit::days}})}},
        {R"({"rules":[{"field":"due_date","operator":"in_last","value":{"amount":-2,"unit":"months"}}]})",
         {rule(F::dueDate, O::inLast, {V::Relative{-2, RelativeUnit::months}})}},
        {R"({"rules":[{"field":"start_date","operator":"before","value":"whenever"}]})",
         {rule(F::startDate, O::before, {V::Date{QStringLiteral("whenever")}})}},
        {R"({"rules":[{"field":"due_date","operator":"between","value":{"from":"a","to":"b"}}]})",
         {rule(F::dueDate, O::between, {V::Range{QStringLiteral("a"), QStringLiteral("b")}})}},
        {R"({"rules":[{"field":"completion_status","operator":"equals","value":50}]})",
         {rule(F::completionStatus, O::equals, {V::Number{50}})}},
        {R"({"rules":[{"field":"completion_status","operator":"not_equals","value":"complete"}]})",
         {rule(F::completionStatus, O::notEquals, {V::Keyword{QStringLiteral("complete")}})}},
        {R"({"rules":[{"field":"due_date","operator":"is_not_null"}]})",
         {rule(F::dueDate, O::isNotNull, {V::None{}})}},
        {R"({"rules":[{"field":"tags","operator":"contains_all","value":[]}]})",
         {rule(F::tags, O::containsAll, {V::Strings{}})}},
    };
    for (const Case& c : accepted) {
        const FilterRuleSet set = FilterRuleSet::read(QString::fromUtf8(c.json));
        ASSERT_NE(set.rules(), nullptr) << c.json << ": " << reasonOf(set);
        EXPECT_EQ(*set.rules(), c.rules) << c.json;
        // What the reader produced reads back equal from the written text.
        EXPECT_EQ(FilterRuleSet::read(FilterRuleSet::json(*set.rules())), set) << c.json;
    }
}

TEST(FilterRuleSetTest, WritesCompactSortedTextAndCarriesUnknownRuleKeys) {
    EXPECT_EQ(FilterRuleSet::json({}), QStringLiteral(R"({"rules":[]})"));
    // Keys are sorted at both levels: field, operator, value, and inside the value amount before
    // unit.
    EXPECT_EQ(
        FilterRuleSet::json({FilterRule{
            FilterField::dueDate, FilterOperator::inNext, {V::Relative{7, RelativeUnit::days}}, {}}}),
        QStringLiteral(
            R"({"rules":[{"field":"due_date","operator":"in_next","value":{"amount":7,"unit":"days"}}]})"));
    // Another client's data inside a rule survives a read and a write, also after the rule was edited.
    const QString document = QStringLiteral(
        R"({"rules":[{"field":"flagged","note":{"by":"x/y","n":[1,2]},"operator":"equals","value":true,"zeta":null}]})");
    // The input is already compact and sorted, with note between field and operator and zeta last,
    // so writing must give back the same string, including the unescaped slash and the null under
    // zeta.
    const FilterRuleSet set = FilterRuleSet::read(document);
    ASSERT_NE(set.rules(), nullptr);
    EXPECT_EQ(FilterRuleSet::json(*set.rules()), document);
    // json() receives this vector and not the set, so the extra keys have to travel inside the
    // rule. Replacing just the value keeps them; a freshly built rule would lose note and zeta.
    std::vector<FilterRule> edited = *set.rules();
    edited[0].value = {V::Bool{false}};
    EXPECT_EQ(
        FilterRuleSet::json(edited),
        QStringLiteral(
            R"({"rules":[{"field":"flagged","note":{"by":"x/y","n":[1,2]},"operator":"equals","value":false,"zeta":null}]})"));
    // A rule the reader would refuse is written all the same and reads back refused.
    const QString odd =
        FilterRuleSet::json({FilterRule{FilterField::tags, FilterOperator::isNull, {V::Bool{true}}, {}}});
    // The reader does not accept is_null for tags, so code that builds rules itself learns of a
    // bad combination by reading the text back.
    EXPECT_NE(FilterRuleSet::read(odd).unsupported(), nullptr);
    // A number that is not finite cannot be written: the text is null, which reads as no rules.
    const QString nan = FilterRuleSet::json(
        {FilterRule{FilterField::completionStatus, FilterOperator::equals, {V::Number{std::nan("")}}, {}}});
    // The whole text becomes null, not merely the value. read() takes null as an empty list, so
    // the rule does not come back and no reason is given.
    EXPECT_EQ(nan, QStringLiteral("null"));
}

TEST(FilterRuleTest, NewRulesStartFromTheFieldsFirstEditorOperator) {
    using F = FilterField;
    using O = FilterOperator;
    struct Case {
        F field;
        FilterRule rule;
    };
    const std::vector<Case> cases = {
        {F::createdAt, {F::createdAt, O::inLast, {V::Relative{7, RelativeUnit::days}}, {}}},
        {F::completedAt, {F::completedAt, O::inLast, {V::Relative{7, RelativeUnit::days}}, {}}},
        {F::project, {F::project, O::equals, {V::Id{}}, {}}},
        {F::completionStatus,
         {F::completionStatus, O::equals, {V::Keyword{QStringLiteral("incomplete")}}, {}}},
        {F::flagged, {F::flagged, O::equals, {V::Bool{true}}, {}}},
        {F::hasContent, {F::hasContent, O::equals, {V::Keyword{QStringLiteral("notes")}}, {}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterRule::forField(c.field), c.rule);
    EXPECT_EQ(FilterRule::newRule(), (FilterRule{F::tags, O::containsAny, {V::Strings{}}, {}}));
    // The operator decides the kind of value, not the field alone: on dueDate, between gives a
    // range and isNull gives no value. Changing a rule's operator therefore calls for a matching
    // value, or the reader may refuse the result.
    EXPECT_EQ(FilterValue::defaultValue(F::dueDate, O::between), (V{V::Range{}}));
    EXPECT_EQ(FilterValue::defaultValue(F::dueDate, O::isNull), (V{V::None{}}));
    // Comparing operators on completionStatus work on numbers, so the default is 0 and not the
    // keyword incomplete that equals starts with.
    EXPECT_EQ(FilterValue::defaultValue(F::completionStatus, O::lessThan), (V{V::Number{0}}));
    // The editor's list is shorter than the full one, 5 against 9 for this field, so code that
    // shows an existing rule cannot count on finding its operator there.
    EXPECT_EQ(editorOperatorsFor(F::updatedAt).size(), 5u);
    EXPECT_EQ(operatorsFor(F::updatedAt).size(), 9u);
    EXPECT_TRUE(isCompactField(F::thirdParty));
    EXPECT_FALSE(isCompactField(F::tags));
}

TEST(FilterRuleTest, EnumerationsReadAndWriteTheirExactRawTextInJson) {
    // Every case round-trips through its raw text, in declaration order.
    for (const FilterField field : allFilterFields())
        EXPECT_EQ(JsonCodec<FilterField>::decode(JsonCodec<FilterField>::encode(field), QStringLiteral("f")),
                  field);
    for (const FilterOperator op : allFilterOperators())
        EXPECT_EQ(
            JsonCodec<FilterOperator>::decode(JsonCodec<FilterOperator>::encode(op), QStringLiteral("o")),
            op);
    for (const RelativeUnit unit : allRelativeUnits())
        EXPECT_EQ(JsonCodec<RelativeUnit>::decode(JsonCodec<RelativeUnit>::encode(unit), QStringLiteral("u")),
                  unit);
    // An enumerator added to these lists changes the counts, while the first, the last and the
    // full list of units pin the order.
    EXPECT_EQ(allFilterFields().size(), 14u);
    EXPECT_EQ(allFilterOperators().size(), 16u);
    EXPECT_EQ(allFilterFields().front(), FilterField::tags);
    EXPECT_EQ(allFilterOperators().back(), FilterOperator::lessThan);
    EXPECT_EQ(allRelativeUnits(), (std::vector<RelativeUnit>{RelativeUnit::days, RelativeUnit::weeks,
                                                             RelativeUnit::months, RelativeUnit::years}));
    // A round trip cannot notice a changed raw text, since encode and decode could change
    // together. These literals pin the spelling that stored documents depend on.
    EXPECT_EQ(JsonCodec<FilterField>::encode(FilterField::completionStatus), JsonValue("completion_status"));
    EXPECT_EQ(JsonCodec<FilterOperator>::encode(FilterOperator::notInNext), JsonValue("not_in_next"));

    // Raw text is exact: other spellings, other kinds and other enumerations' names are refused.
    struct Refused {
        const char* what;
        JsonValue json;
    };
    // createdAt is the enumerator's name, while its JSON text is created_at, and tags is valid as
    // a field but not as an operator.
    for (const Refused& c : std::vector<Refused>{{"field", JsonValue("Tags")},
                                                 {"field", JsonValue("createdAt")},
                                                 {"field", JsonValue(3)},
                                                 {"operator", JsonValue("Equals")},
                                                 {"operator", JsonValue("tags")},
                                                 {"operator", JsonValue()},
                                                 {"unit", JsonValue("Days")},
                                                 {"unit", JsonValue("day")}}) {
        SCOPED_TRACE(c.what);
        const QString path = QStringLiteral("rules[0]");
        // The codec is chosen at compile time by its template argument, so the run-time name needs
        // a branch per type. Any name but field and operator ends up at the unit codec.
        if (std::string(c.what) == "field")
            EXPECT_THROW(JsonCodec<FilterField>::decode(c.json, path), JsonError);
        else if (std::string(c.what) == "operator")
            EXPECT_THROW(JsonCodec<FilterOperator>::decode(c.json, path), JsonError);
        else
            EXPECT_THROW(JsonCodec<RelativeUnit>::decode(c.json, path), JsonError);
    }
}

TEST(FilterRuleSetTest, ACollectionsRuleSetIsItsDocumentReadAfresh) {
    TaskCollection collection;
    // A collection on which no rules were set must read as an empty rule list and not as a
    // refusal.
    EXPECT_EQ(ruleSet(collection), FilterRuleSet::read(QStringLiteral(R"({"rules":[]})")));
    ASSERT_NE(ruleSet(collection).rules(), nullptr);
    EXPECT_TRUE(ruleSet(collection).rules()->empty());

    // Assigning the string is enough: the next call of ruleSet() sees the new rule without a
    // separate refresh.
    collection.filterRulesJSON =
        QStringLiteral(R"({"rules":[{"field":"flagged","operator":"equals","value":true}]})");
    ASSERT_NE(ruleSet(collection).rules(), nullptr);
    EXPECT_EQ(*ruleSet(collection).rules(),
              (std::vector<FilterRule>{{FilterField::flagged, FilterOperator::equals, {V::Bool{true}}, {}}}));

    // Another client's document stays as it is, whatever this one reads from it.
    const QString foreign = QStringLiteral(R"({"rules":[],"version":2})");
    // The rules array would be readable by itself, but the extra version key makes the whole
    // document refused. The original text stays available, so the key is not lost.
    collection.filterRulesJSON = foreign;
    ASSERT_NE(ruleSet(collection).unsupported(), nullptr);
    EXPECT_EQ(ruleSet(collection).unsupported()->original, foreign);
    EXPECT_EQ(ruleSet(collection).unsupported()->reason, QStringLiteral("unknown key version"));
}

} // namespace
} // namespace vorlenk
