/*
 * Checks the logic behind the rule editor's value controls, mostly without any widget: which
 * control a rule gets, what the pickers offer, how typed input becomes a stored value, and how a
 * finished rule reads as text. The functions are static and return choices, values or strings, so
 * most cases are tables of input and expected result. The store is passed in where ids have to be
 * turned into names, and ids it does not know are kept rather than dropped.
 */
#include "VorlenkUI/Collections/FilterValueEditor.h"

#include "VorlenkUI/Collections/CollectionRuleSummary.h"
#include "VorlenkUI/Collections/CollectionsFixture.h"
#include "VorlenkUI/Collections/TagsValuePicker.h"

namespace vorlenk::test {
namespace {

using Kind = FilterValueEditor::Kind;

// Adds nothing to the collections fixture; it gives these tests a suite name of their own.
class FilterValueEditorTest : public CollectionsFixture {};

// Takes the default value for the pair of field and operator, so the value has the shape that the
// operator calls for.
FilterRule ruleOf(FilterField field, FilterOperator op) {
    return FilterRule{field, op, FilterValue::defaultValue(field, op)};
}

TEST_F(FilterValueEditorTest, TheValueDecidesTheEditor) {
    // Field, operator and value all count. Completion gets a keyword editor with equals but a
    // percentage with greaterThan, and a project rule with isNull has no value to edit. The last
    // two rules are built by hand with a value that does not fit, a list for an area and a single
    // id for tags, and get no editor instead of a wrong one.
    const struct {
        FilterRule rule;
        Kind kind;
    } cases[] = {
        {ruleOf(FilterField::tags, FilterOperator::containsAll), Kind::tags},
        {ruleOf(FilterField::project, FilterOperator::equals), Kind::project},
        {ruleOf(FilterField::area, FilterOperator::notEquals), Kind::area},
        {ruleOf(FilterField::project, FilterOperator::isNull), Kind::nothing},
        {ruleOf(FilterField::createdAt, FilterOperator::inLast), Kind::relative},
        {ruleOf(FilterField::dueDate, FilterOperator::before), Kind::date},
        {ruleOf(FilterField::startDate, FilterOperator::between), Kind::range},
        {ruleOf(FilterField::completionStatus, FilterOperator::equals), Kind::keyword},
        {ruleOf(FilterField::completionStatus, FilterOperator::greaterThan), Kind::percent},
        {ruleOf(FilterField::flagged, FilterOperator::equals), Kind::nothing},
        {FilterRule{FilterField::area, FilterOperator::containsAny, FilterValue{FilterValue::Strings{}}},
         Kind::nothing},
        {FilterRule{FilterField::tags, FilterOperator::equals, FilterValue{FilterValue::Id{}}},
         Kind::nothing},
    };
    // The message spells out the kind and the field, since an enum value alone would not tell
    // which row of the table failed.
    for (const auto& c : cases)
        EXPECT_EQ(c.kind, FilterValueEditor::kind(c.rule))
            << FilterValueEditor::kindName(c.kind).toStdString() << " for "
            << toRaw(c.rule.field).toStdString();
}

TEST_F(FilterValueEditorTest, ProjectAndAreaPickersListWhatIsOpenAndKeepAMissingId) {
    const auto titles = [](const std::vector<FilterValueEditor::Choice>& choices) {
        QStringList result;
        for (const auto& choice : choices)
            result << choice.title;
        return result;
    };
    // "None" comes first, so index 0 is also the choice for a rule without an id, as
    // selectedChoice shows further down.
    EXPECT_EQ(titles(FilterValueEditor::projectChoices(store, std::nullopt)),
              QStringList({"None", "Garden", "Kitchen"}));
    // An id that matches no open project is added at the end as one more choice. With three
    // regular entries it sits at index 3 and carries the original id, so the picker can show the
    // rule's value without losing it.
    const std::vector<FilterValueEditor::Choice> missing =
        FilterValueEditor::projectChoices(store, QStringLiteral("gone"));
    EXPECT_EQ(titles(missing), QStringList({"None", "Garden", "Kitchen", "Unavailable"}));
    EXPECT_EQ(FilterValueEditor::selectedChoice(missing, QStringLiteral("gone")), 3);
    EXPECT_EQ(missing.back().id, QStringLiteral("gone"));
    EXPECT_EQ(FilterValueEditor::selectedChoice(missing, std::nullopt), 0);
    // The area exists, so no "Unavailable" entry is added.
    EXPECT_EQ(titles(FilterValueEditor::areaChoices(store, home.rawValue)), QStringList({"None", "Home"}));

    // A completed project is not listed, so a rule naming it shows "Unavailable".
    published([&] {
        stores->actions().perform(Mutation::CompleteProject{garden, RemainingTasks::complete}, "Complete");
    });
    EXPECT_EQ(titles(FilterValueEditor::projectChoices(store, garden.rawValue)),
              QStringList({"None", "Kitchen", "Unavailable"}));
}

TEST_F(FilterValueEditorTest, AmountsPercentagesAndDatesAreWrittenWhole) {
    // Both the amount and the unit live in one relative value, so changing either has to carry the
    // other over from this rule.
    const FilterRule weeks{FilterField::dueDate, FilterOperator::inNext,
                           FilterValue{FilterValue::Relative{3, RelativeUnit::weeks}}};
    const struct {
        qint64 typed;
        qint64 stored;
    } amounts[] = {{0, 1}, {-4, 1}, {1, 1}, {400, 400}};
    // Amounts below 1 are raised to 1: 0 and -4 both store 1 week. There is no cap at 400.
    for (const auto& c : amounts)
        EXPECT_EQ(FilterValueEditor::committedAmount(weeks, c.typed),
                  (FilterValue{FilterValue::Relative{c.stored, RelativeUnit::weeks}}));
    // Changing the unit does not convert the amount: 3 weeks become 3 months.
    EXPECT_EQ(FilterValueEditor::chosenUnit(weeks, RelativeUnit::months),
              (FilterValue{FilterValue::Relative{3, RelativeUnit::months}}));

    const struct {
        qint64 typed;
        double stored;
    } percents[] = {{150, 100}, {-5, 0}, {42, 42}};
    // Percentages are held between 0 and 100, so 150 stores 100 and -5 stores 0.
    for (const auto& c : percents)
        EXPECT_EQ(FilterValueEditor::committedPercent(c.typed), (FilterValue{FilterValue::Number{c.stored}}));
    // Fractions are cut off, not rounded: 42.9 shows 42.
    EXPECT_EQ(FilterValueEditor::shownPercent(42.9), 42);
    EXPECT_EQ(FilterValueEditor::shownPercent(-0.5), 0);
    // Values that do not fit an integer show 0, and 1e300 is not capped at 100. They must be
    // caught before the conversion, because casting such a double to an integer is undefined in
    // C++.
    EXPECT_EQ(FilterValueEditor::shownPercent(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(FilterValueEditor::shownPercent(1e300), 0);
    // Spaces around the number are ignored, and text that is no number gives no value rather than
    // 0.
    EXPECT_EQ(FilterValueEditor::wholeNumber(QStringLiteral(" 12 "), QLocale::c()), 12);
    EXPECT_EQ(FilterValueEditor::wholeNumber(QStringLiteral("twelve"), QLocale::c()), std::nullopt);

    // Today is passed in as the day to show when the rule has no date yet, so the result does not
    // depend on the clock.
    const DayDate today{2024, 6, 1};
    EXPECT_EQ(FilterValueEditor::shownDay(QString(), today), today);
    EXPECT_EQ(FilterValueEditor::shownDay(QStringLiteral("2025-02-03"), today), (DayDate{2025, 2, 3}));
    EXPECT_EQ(FilterValueEditor::pickedDate(QStringLiteral("2025-02-03")),
              (FilterValue{FilterValue::Date{"2025-02-03"}}));
    EXPECT_EQ(FilterValueEditor::pickedDate(QStringLiteral("2025-02-31")), std::nullopt);
    // The range starts out reversed, with its first day after its last. Picking an end replaces
    // that end alone and neither swaps nor adjusts the other: a new start of 2025-04-01 still
    // stands before an end of 2025-01-01. The flag is true for the start and false for the end.
    const FilterRule range{FilterField::createdAt, FilterOperator::between,
                           FilterValue{FilterValue::Range{"2025-03-01", "2025-01-01"}}};
    EXPECT_EQ(FilterValueEditor::pickedRangeEnd(range, true, QStringLiteral("2025-04-01")),
              (FilterValue{FilterValue::Range{"2025-04-01", "2025-01-01"}}));
    EXPECT_EQ(FilterValueEditor::pickedRangeEnd(range, false, QStringLiteral("2025-05-01")),
              (FilterValue{FilterValue::Range{"2025-03-01", "2025-05-01"}}));
    // A day the calendar does not have is no day to pick.
    EXPECT_EQ(FilterValueEditor::pickedRangeEnd(range, true, QStringLiteral("2025-02-30")), std::nullopt);
    // Checks the order of the offered words as well as their titles.
    QStringList keywords;
    for (const QString& word : FilterValueEditor::keywords())
        keywords << FilterValueEditor::keywordTitle(word);
    EXPECT_EQ(keywords, QStringList({"complete", "incomplete"}));
}

TEST_F(FilterValueEditorTest, TheTagsMenuListsTheWholeTreeAndSummarisesTheChoice) {
    // Choosing the deepest tag alone shows that its parents are listed without being marked as
    // chosen.
    const std::vector<QString> chosen{tools.rawValue};
    const std::vector<TagsValuePicker::Item> items = TagsValuePicker::items(store, chosen);
    ASSERT_EQ(items.size(), 3u);
    // A title is indented by three spaces for each level, so Garden Tools at depth 2 starts with
    // six.
    EXPECT_EQ(items[0].title, QStringLiteral("Work"));
    EXPECT_EQ(items[1].title, QStringLiteral("   Home"));
    EXPECT_EQ(items[2].title, QStringLiteral("      Garden Tools"));
    EXPECT_FALSE(items[0].on);
    EXPECT_TRUE(items[2].on);

    // toggled returns a new list and leaves its input to be replaced by the caller. Tags keep the
    // order in which they were chosen, here Work, Garden Tools, Home, and not the order of the
    // tree; taking one out keeps the rest in place.
    std::vector<QString> ids;
    for (const ID<Tag>& id : {work, tools, homeTag})
        ids = TagsValuePicker::toggled(ids, id.rawValue, true);
    EXPECT_EQ(ids, (std::vector<QString>{work.rawValue, tools.rawValue, homeTag.rawValue}));
    ids = TagsValuePicker::toggled(ids, tools.rawValue, false);
    EXPECT_EQ(ids, (std::vector<QString>{work.rawValue, homeTag.rawValue}));

    // Up to two tags are named, in the order chosen, and three become a count. An id without a tag
    // has no title to show, so Work with "gone" also falls back to a count, "2 tags".
    const struct {
        std::vector<QString> ids;
        const char* summary;
    } cases[] = {
        {{}, "Choose Tags"},
        {{work.rawValue}, "Work"},
        {{homeTag.rawValue, work.rawValue}, "Home, Work"},
        {{work.rawValue, homeTag.rawValue, tools.rawValue}, "3 tags"},
        {{work.rawValue, QStringLiteral("gone")}, "2 tags"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TagsValuePicker::summary(store, c.ids), QString::fromUtf8(c.summary));
}

TEST_F(FilterValueEditorTest, EachRuleReadsAsOneSentence) {
    // A sentence is the field's title, the operator's words and the value. With an empty list or
    // id the sentence ends after the operator, without a trailing space.
    const struct {
        // Ids are looked up in the store for their names; one that is not found is written as it
        // stands, so "gone" and "nowhere" appear in the text. This differs from the tags menu,
        // which falls back to a count.
        FilterRule rule;
        // The same kind of value can read differently by field: true on the flagged field becomes
        // "flagged", while false on completion becomes "no". A number is written bare, without a
        // percent sign.
        const char* text;
    } cases[] = {
        {tagsRule({work.rawValue, homeTag.rawValue}), "Tags include any of Work or Home"},
        {tagsRule({work.rawValue, QStringLiteral("gone")}, FilterOperator::notContains),
         "Tags include none of Work or gone"},
        {tagsRule({}), "Tags include any of"},
        {FilterRule{FilterField::project, FilterOperator::equals, FilterValue{FilterValue::Id{}}},
         "Project is"},
        {FilterRule{FilterField::project, FilterOperator::notEquals,
                    FilterValue{FilterValue::Id{kitchen.rawValue}}},
         "Project is not Kitchen"},
        {FilterRule{FilterField::area, FilterOperator::equals,
                    FilterValue{FilterValue::Id{QStringLiteral("nowhere")}}},
         "Area is nowhere"},
        {FilterRule{FilterField::dueDate, FilterOperator::inNext,
                    FilterValue{FilterValue::Relative{3, RelativeUnit::days}}},
         "Deadline is in the next 3 days"},
        {FilterRule{FilterField::dueDate, FilterOperator::isNull, FilterValue{FilterValue::None{}}},
         "Deadline is not set"},
        {FilterRule{FilterField::createdAt, FilterOperator::between,
                    FilterValue{FilterValue::Range{"2025-01-01", "2025-03-31"}}},
         "Date Created is between 2025-01-01 \u2013 2025-03-31"},
        {FilterRule{FilterField::startDate, FilterOperator::after,
                    FilterValue{FilterValue::Date{"2025-01-01"}}},
         "Start Date is after 2025-01-01"},
        {FilterRule{FilterField::hasContent, FilterOperator::equals,
                    FilterValue{FilterValue::Keyword{"either"}}},
         "Content includes notes or attachments"},
        {FilterRule{FilterField::flagged, FilterOperator::equals, FilterValue{FilterValue::Bool{true}}},
         "Flagged is flagged"},
        {FilterRule{FilterField::completionStatus, FilterOperator::equals,
                    FilterValue{FilterValue::Keyword{"complete"}}},
         "Completion is complete"},
        {FilterRule{FilterField::completionStatus, FilterOperator::greaterThan,
                    FilterValue{FilterValue::Number{50}}},
         "Completion is more than 50"},
        {FilterRule{FilterField::completionStatus, FilterOperator::equals,
                    FilterValue{FilterValue::Bool{false}}},
         "Completion is no"},
    };
    // The store has to be the fixture's, since the names Work, Home and Kitchen come from its
    // rows.
    for (const auto& c : cases)
        EXPECT_EQ(CollectionRuleSummary::summary(c.rule, store), QString::fromUtf8(c.text));
}

} // namespace
} // namespace vorlenk::test
