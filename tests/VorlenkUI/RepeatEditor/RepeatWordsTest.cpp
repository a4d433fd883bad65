/*
 * Checks the English wording of the repeat form, first the single labels and then the one-line
 * summary. The fixture makes British English the default locale, since words and date order follow
 * it, and puts the earlier one back afterwards. Summary cases need no model: each edits a default
 * SummaryInputs and compares the resulting sentence, so a field it leaves alone keeps its default.
 */
#include "VorlenkUI/RepeatEditor/RepeatPaneLabels.h"
#include "VorlenkUI/RepeatEditor/RepeatSummary.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

using Model = RepeatPaneModel;

// The second argument is the first day of the week, counted from Sunday as 1, so 2 stands for
// Monday.
const Calendar mondayFirst = Calendar::gregorian(QTimeZone("Europe/Berlin"), 2);
const Calendar sundayFirst = Calendar::gregorian(QTimeZone("Europe/Berlin"), 1);

// The default locale is shared by the whole process, so later tests would inherit a change.
// TearDown runs even after a failed check and undoes it.
class RepeatWords : public ::testing::Test {
public:
    QLocale previousLocale;
    void SetUp() override {
        // A default-constructed QLocale copies the current default, so it must be taken before
        // setDefault; in the other order TearDown would restore British English.
        previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void TearDown() override { QLocale::setDefault(previousLocale); }
};

TEST_F(RepeatWords, LabelsNameUnitsPositionsKindsAndErrors) {
    EXPECT_EQ(RepeatPaneLabels::unitWord(Model::Frequency::weekly, 1), QStringLiteral("week"));
    // Zero takes the plural, just as 2 does.
    EXPECT_EQ(RepeatPaneLabels::unitWord(Model::Frequency::weekly, 0), QStringLiteral("weeks"));
    EXPECT_EQ(RepeatPaneLabels::unitWord(Model::Frequency::daily, 2), QStringLiteral("days"));
    EXPECT_EQ(RepeatPaneLabels::positionName(-1), QStringLiteral("last"));
    EXPECT_EQ(RepeatPaneLabels::positionName(3), QStringLiteral("3rd"));
    EXPECT_EQ(RepeatPaneLabels::positionName(31), QStringLiteral("31st"));
    EXPECT_EQ(RepeatPaneLabels::ordinal(22), QStringLiteral("22nd"));
    EXPECT_EQ(RepeatPaneLabels::kindName(Model::Kind::named(RecurrenceWeekday::mo)),
              QStringLiteral("Monday"));
    EXPECT_EQ(RepeatPaneLabels::kindName(Model::Kind::weekdays()), QStringLiteral("weekday"));
    // The index is a column in the calendar's week, so the same 6 is Sunday when weeks begin on
    // Monday and Saturday when they begin on Sunday. symbolIndex takes no calendar and counts from
    // Sunday as 0, the numbering weekdayName also uses.
    EXPECT_EQ(RepeatPaneLabels::weekday(6, mondayFirst), RecurrenceWeekday::su);
    EXPECT_EQ(RepeatPaneLabels::weekday(6, sundayFirst), RecurrenceWeekday::sa);
    EXPECT_EQ(RepeatPaneLabels::weekday(0, sundayFirst), RecurrenceWeekday::su);
    EXPECT_EQ(RepeatPaneLabels::symbolIndex(RecurrenceWeekday::su), 0);
    EXPECT_EQ(RepeatPaneLabels::symbolIndex(RecurrenceWeekday::sa), 6);
    // The flag outranks the error code: with true, the missing weekdays are reported in place of
    // the end date.
    EXPECT_EQ(RepeatPaneLabels::errorText(Model::SaveError::endsBeforeStart, true),
              QStringLiteral("Pick at least one weekday"));
    EXPECT_EQ(RepeatPaneLabels::errorText(Model::SaveError::endsBeforeStart, false),
              QStringLiteral("It ends before it starts"));
    EXPECT_EQ(RepeatPaneLabels::errorText(Model::SaveError::missingNext, false),
              QStringLiteral("Pick the date it starts"));
    EXPECT_EQ(RepeatPaneLabels::deleteConfirmation(0),
              QStringLiteral("Stop repeating and move 0 open occurrences to Trash?"));
    // The weekday toggles show letters, also in a locale whose narrow names are digits (the C locale).
    EXPECT_EQ(RepeatPaneLabels::weekdayName(1, QLocale::NarrowFormat, QLocale::c()), QStringLiteral("M"));
    EXPECT_EQ(RepeatPaneLabels::weekdayName(0, QLocale::NarrowFormat), QStringLiteral("S"));
    EXPECT_EQ(RepeatPaneLabels::weekdayName(1, QLocale::LongFormat, QLocale::c()), QStringLiteral("Monday"));
}

struct SummaryCase {
    const char* name;
    std::function<void(Model::SummaryInputs&)> form;
    const char* sentence;
};

TEST_F(RepeatWords, TheSummaryReadsTheForm) {
    // A custom repeat hides the other fields, so its count end adds no suffix. Months are clamped
    // to 1 to 12: 13 reads as December and 0 as January.
    const std::vector<SummaryCase> cases{
        {"custom, whatever its end", [](auto& s) { s.isCustom = true, s.ends = Model::Ends::count; },
         "Custom repeat"},
        {"weekly without weekdays", [](auto& s) { s.weekdays = {}; }, "Weekly"},
        {"every two weeks without weekdays", [](auto& s) { s.weekdays = {}, s.interval = 2; },
         "Every 2 weeks"},
        {"Sunday first whatever the week",
         [](auto& s) {
             // The calendar passed in begins on Monday, yet Sunday is still named first. No count
             // is set here, so "10 times" comes from the default.
             s.weekdays = {RecurrenceWeekday::mo, RecurrenceWeekday::we, RecurrenceWeekday::su},
             s.interval = 2;
             s.ends = Model::Ends::count;
         },
         "Every 2 weeks on Sun, Mon, Wed \u00B7 10 times"},
        {"first weekday for any positive position",
         [](auto& s) {
             // For weekdays 3 reads as "first", whereas a named weekday keeps its number, as in
             // "second Tuesday".
             s.frequency = Model::Frequency::monthly, s.kind = Model::Kind::weekdays(), s.position = 3;
         },
         "Monthly on the first weekday"},
        {"last weekday",
         [](auto& s) {
             s.frequency = Model::Frequency::monthly, s.kind = Model::Kind::weekdays(), s.position = -1;
         },
         "Monthly on the last weekday"},
        {"second Tuesday",
         [](auto& s) {
             s.frequency = Model::Frequency::monthly, s.kind = Model::Kind::named(RecurrenceWeekday::tu),
             s.position = 2;
         },
         "Monthly on the second Tuesday"},
        {"yearly day in a clamped month",
         [](auto& s) { s.frequency = Model::Frequency::yearly, s.position = 3, s.month = 13; },
         "Yearly on the 3rd day in December"},
        {"yearly last day of month 0",
         [](auto& s) { s.frequency = Model::Frequency::yearly, s.position = -1, s.month = 0; },
         "Yearly on the last day in January"},
        {"after completion, one",
         [](auto& s) { s.mode = Model::Mode::afterCompletion, s.frequency = Model::Frequency::daily; },
         "Every day after completion"},
        {"after completion, two",
         [](auto& s) {
             s.mode = Model::Mode::afterCompletion, s.frequency = Model::Frequency::daily, s.interval = 2;
         },
         "Every 2 days after completion"},
        {"ends on a date without a date", [](auto& s) { s.weekdays = {}, s.ends = Model::Ends::date; },
         "Weekly"},
        {"ends on a date",
         [](auto& s) {
             // The suffix needs until as well as the end kind, which is why the row before reads
             // just "Weekly". The year 2025 is left out of the sentence.
             s.weekdays = {}, s.ends = Model::Ends::date, s.until = DayDate{2025, 3, 3};
         },
         "Weekly \u00B7 ends 3 Mar"},
    };
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model::SummaryInputs inputs;
        c.form(inputs);
        EXPECT_EQ(RepeatSummary::summary(inputs, mondayFirst), QString::fromUtf8(c.sentence));
    }
}

} // namespace
} // namespace vorlenk::test
