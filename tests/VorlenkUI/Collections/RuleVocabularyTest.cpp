/*
 * Pins the English words that filter rules show and the choices a rule row builds from them.
 * Labels from RuleVocabulary are checked first, then the phrases CompactOption makes out of an
 * operator and a value, and last FilterRuleRow, which combines both into lists plus the index of
 * the stored choice. The expected texts are written out in order, so a reordering fails here just
 * as a changed word does.
 */
#include "VorlenkUI/Collections/RuleVocabulary.h"

#include "VorlenkUI/Collections/CompactOption.h"
#include "VorlenkUI/Collections/FilterRuleRow.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// Accepts any text, so a case can also hold a keyword that matches no preset, such as the misspelt
// one further down.
FilterValue keyword(const char* word) {
    return FilterValue{FilterValue::Keyword{QString::fromUtf8(word)}};
}
FilterValue flag(bool on) {
    return FilterValue{FilterValue::Bool{on}};
}

TEST(RuleVocabulary, EveryFieldOperatorUnitAndLogicHasItsWords) {
    // Listed in the order of allFilterFields(), because the loop pairs field and words by index
    // alone. A field added in the middle needs its words at the same position here, or the labels
    // after it no longer line up.
    const QStringList fields{"Tags",           "Project",      "Area",       "Date Created", "Date Modified",
                             "Date Completed", "Start Date",   "Deadline",   "Completion",   "Flagged",
                             "Logged",         "Other People", "Actionable", "Content"};
    for (size_t i = 0; i < allFilterFields().size(); ++i)
        EXPECT_EQ(RuleVocabulary::fieldLabel(allFilterFields()[i]), fields[qsizetype(i)]);
    // Same pairing by index, with allFilterOperators(). Note that "is not set" stands before "is
    // set".
    const QStringList operators{"is",
                                "is not",
                                "include any of",
                                "include all of",
                                "include none of",
                                "is not set",
                                "is set",
                                "is in the last",
                                "is not in the last",
                                "is in the next",
                                "is not in the next",
                                "is before",
                                "is after",
                                "is between",
                                "is more than",
                                "is less than"};
    for (size_t i = 0; i < allFilterOperators().size(); ++i)
        EXPECT_EQ(RuleVocabulary::operatorLabel(allFilterOperators()[i]), operators[qsizetype(i)]);
    const QStringList units{"days", "weeks", "months", "years"};
    for (size_t i = 0; i < allRelativeUnits().size(); ++i)
        EXPECT_EQ(RuleVocabulary::unitLabel(allRelativeUnits()[i]), units[qsizetype(i)]);
    EXPECT_EQ(RuleVocabulary::logicLabel(CollectionMatchLogic::all), QStringLiteral("all"));
    EXPECT_EQ(RuleVocabulary::logicLabel(CollectionMatchLogic::any), QStringLiteral("any"));

    QStringList menu;
    // The menu has its own order, which differs from allFilterFields(): "Flagged" is at index 3
    // here but at index 9 in the list above.
    for (FilterField field : RuleVocabulary::fieldMenuOrder())
        menu << RuleVocabulary::fieldLabel(field);
    EXPECT_EQ(menu, QStringList({"Tags", "Project", "Area", "Flagged", "Logged", "Other People", "Actionable",
                                 "Content", "Date Created", "Date Modified", "Completion", "Date Completed",
                                 "Start Date", "Deadline"}));
}

TEST(RuleVocabulary, ThePresetsOfTheCompactFieldsReadAsOnePhrase) {
    // The order of the phrases counts too, since a selected condition is reported as an index into
    // such a list. Tags and dueDate expect an empty list: they have no presets.
    const struct {
        FilterField field;
        QStringList phrases;
    } cases[] = {
        {FilterField::flagged, {"is flagged", "is not flagged"}},
        {FilterField::logged, {"is logged", "is not logged"}},
        {FilterField::thirdParty,
         {"is delegated", "is waiting for", "is delegated or waiting for", "is not delegated",
          "is not waiting for"}},
        {FilterField::actionable,
         {"can be done now", "is still open", "cannot be done now", "is in Someday"}},
        {FilterField::hasContent,
         {"includes attachments", "includes notes", "includes notes or attachments", "has no attachments",
          "has no notes"}},
        {FilterField::tags, {}},
        {FilterField::dueDate, {}},
    };
    for (const auto& c : cases) {
        QStringList phrases;
        for (const CompactOption& option : CompactOption::presets(c.field))
            phrases << option.label(c.field);
        EXPECT_EQ(phrases, c.phrases) << toRaw(c.field).toStdString();
    }
}

TEST(RuleVocabulary, CompactPhrasesFollowTheOperatorAndTheValue) {
    // The value and the operator are read together, so a negated "no" turns into a yes: flagged,
    // notEquals, false gives "is flagged". Where no phrase fits, the label falls back: a yes on
    // actionable leaves just the operator's "is", and an unknown keyword appears as it is stored.
    // A negated "either" on content still reads without a "not".
    const struct {
        const char* name;
        FilterField field;
        FilterOperator op;
        FilterValue value;
        const char* phrase;
    } cases[] = {
        {"flagged, is, no", FilterField::flagged, FilterOperator::equals, flag(false), "is not flagged"},
        {"flagged, is not, no", FilterField::flagged, FilterOperator::notEquals, flag(false), "is flagged"},
        {"logged, is not, yes", FilterField::logged, FilterOperator::notEquals, flag(true), "is not logged"},
        {"a yes on another field", FilterField::actionable, FilterOperator::equals, flag(true), "is"},
        {"either, negated, on content", FilterField::hasContent, FilterOperator::notEquals, keyword("either"),
         "includes notes or attachments"},
        {"complete", FilterField::completionStatus, FilterOperator::equals, keyword("complete"), "complete"},
        {"complete, negated", FilterField::completionStatus, FilterOperator::notEquals, keyword("complete"),
         "is not complete"},
        {"incomplete, negated", FilterField::completionStatus, FilterOperator::notEquals,
         keyword("incomplete"), "is not incomplete"},
        {"a misspelt keyword as stored", FilterField::actionable, FilterOperator::equals,
         keyword("somday_maybe"), "somday_maybe"},
        {"remaining, negated", FilterField::actionable, FilterOperator::notEquals, keyword("remaining"),
         "is not remaining"},
        {"is not set", FilterField::dueDate, FilterOperator::isNull, FilterValue{FilterValue::None{}},
         "is not set"},
        {"is set", FilterField::project, FilterOperator::isNotNull, FilterValue{FilterValue::None{}},
         "is set"},
    };
    // The extra parentheses around the option are needed: the preprocessor would otherwise take
    // the comma inside the braces as a separator between macro arguments.
    for (const auto& c : cases)
        EXPECT_EQ((CompactOption{c.op, c.value}.label(c.field)), QString::fromUtf8(c.phrase)) << c.name;
}

TEST(RuleVocabulary, TheRowOffersItsOwnOperatorOrConditionWhenTheMenuLacksIt) {
    QStringList created;
    // "is set" is not among the five operators normally offered for Date Created. The row adds it
    // as a sixth entry, so the stored rule can still be shown as it is.
    const FilterRule stored{FilterField::createdAt, FilterOperator::isNotNull,
                            FilterValue{FilterValue::None{}}};
    for (FilterOperator op : FilterRuleRow::operatorChoices(stored))
        created << RuleVocabulary::operatorLabel(op);
    EXPECT_EQ(created, QStringList({"is in the last", "is not in the last", "is before", "is after",
                                    "is between", "is set"}));
    // Indexes count from zero: the five regular operators take 0 to 4, so the added one is 5.
    EXPECT_EQ(FilterRuleRow::selectedOperator(stored), 5);

    // A negated "remaining" equals none of the four presets of actionable, so it is appended as
    // the fifth condition and selected at index 4.
    const FilterRule odd{FilterField::actionable, FilterOperator::notEquals, keyword("remaining")};
    QStringList conditions;
    for (const CompactOption& option : FilterRuleRow::conditionChoices(odd))
        conditions << option.label(odd.field);
    EXPECT_EQ(conditions, QStringList({"can be done now", "is still open", "cannot be done now",
                                       "is in Someday", "is not remaining"}));
    EXPECT_EQ(FilterRuleRow::selectedCondition(odd), 4);

    // This rule equals the second preset of flagged, "is not flagged". Nothing is appended, the
    // list keeps its two entries and the index is 1. The selected field is 3, the place of
    // "Flagged" in fieldMenuOrder().
    const FilterRule preset{FilterField::flagged, FilterOperator::equals, flag(false)};
    EXPECT_EQ(FilterRuleRow::conditionChoices(preset).size(), 2u);
    EXPECT_EQ(FilterRuleRow::selectedCondition(preset), 1);
    EXPECT_EQ(FilterRuleRow::selectedField(preset), 3);
    EXPECT_EQ(FilterRuleRow::operatorChoices(FilterRule::newRule()).size(), 3u);
}

} // namespace
} // namespace vorlenk::test
