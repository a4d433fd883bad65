/*
 * Checks how typed English becomes a day, counted from a today that the test passes in, so the
 * results do not depend on the clock. The whole-text reader resolve also names the rule that
 * matched, while match takes words already split and has a different vocabulary. Around them,
 * interpret and suggestions turn text into an input state and a list of days, and hintLabel writes
 * a day back as text. The defer presets are tested here too, with a chooser function in place of
 * real randomness.
 */
#include "VorlenkCore/Dates/NaturalLanguageDate.h"

#include "VorlenkCore/Dates/DeferPreset.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const Calendar naturalLanguageDateBerlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
// A Friday.
const DayDate friday{2025, 3, 14};

// Keeps the day and drops the rule, for tests that compare days alone; text that is not understood
// stays an empty optional.
std::optional<DayDate> resolved(const QString& text, const DayDate& today = friday,
                                Weekday weekStart = Weekday::monday) {
    const auto resolution = NaturalLanguageDate::resolve(text, today, naturalLanguageDateBerlin, weekStart);
    return resolution ? std::optional(resolution->day) : std::nullopt;
}

// Splits at each single space, so a doubled space in a phrase would hand the matcher an empty
// word.
std::optional<DayDate> matched(const QString& phrase, const DayDate& today = friday,
                               Weekday weekStart = Weekday::monday) {
    return NaturalLanguageDate::match(phrase.split(QLatin1Char(' ')), today, naturalLanguageDateBerlin,
                                      weekStart);
}

} // namespace

TEST(NaturalLanguageDateTest, WholeTextReaderNamesDayAndRule) {
    using Rule = NaturalLanguageDate::MatchRule;
    struct Case {
        QString text;
        std::optional<DayDate> day;
        Rule rule = Rule::iso;
    };
    // Today is Friday 14 March 2025. Numeric dates put the day first, so 7/3 is 7 March, which has
    // passed and rolls to 2026, while 20.3 stays in 2025. The word fri gives the 21st, not today.
    // A minus sign and ago cancel out, so -2 days ago is the 16th. Two-digit years pass in numeric
    // dates but not after a month name, and 31/4 fails because April has 30 days.
    const std::vector<Case> cases = {
        {"2024-02-29", DayDate{2024, 2, 29}, Rule::iso},
        {"2025-02-29", std::nullopt},
        {"  Tomorrow  ", DayDate{2025, 3, 15}, Rule::relativeWord},
        {"tod", friday, Rule::relativeWord},
        {"NOW", friday, Rule::relativeWord},
        {"tom", DayDate{2025, 3, 15}, Rule::relativeWord},
        {"yest", DayDate{2025, 3, 13}, Rule::relativeWord},
        {"next   week", DayDate{2025, 3, 17}, Rule::relativeWord},
        {"next fortnight", DayDate{2025, 3, 28}, Rule::relativeWord},
        {"next month", DayDate{2025, 4, 14}, Rule::relativeWord},
        {"next year", DayDate{2026, 3, 14}, Rule::relativeWord},
        {"fri", DayDate{2025, 3, 21}, Rule::weekday},
        {"next monday", DayDate{2025, 3, 17}, Rule::weekday},
        {"monday", DayDate{2025, 3, 17}, Rule::weekday},
        {"coming Thurs", DayDate{2025, 3, 20}, Rule::weekday},
        {"3 days ago", DayDate{2025, 3, 11}, Rule::offset},
        {"in 2 weeks time", DayDate{2025, 3, 28}, Rule::offset},
        {"-2 days", DayDate{2025, 3, 12}, Rule::offset},
        {"-2 days ago", DayDate{2025, 3, 16}, Rule::offset},
        {"a fortnight", DayDate{2025, 3, 28}, Rule::offset},
        {"in one month", DayDate{2025, 4, 14}, Rule::offset},
        {"2 years", DayDate{2027, 3, 14}, Rule::offset},
        {"7/3", DayDate{2026, 3, 7}, Rule::numeric},
        {"20.3", DayDate{2025, 3, 20}, Rule::numeric},
        {"7.3.26", DayDate{2026, 3, 7}, Rule::numeric},
        {"5/5/26", DayDate{2026, 5, 5}, Rule::numeric},
        {"31/4", std::nullopt},
        {"5th march", DayDate{2026, 3, 5}, Rule::monthName},
        {"march 20th", DayDate{2025, 3, 20}, Rule::monthName},
        {"may 5 2026", DayDate{2026, 5, 5}, Rule::monthName},
        {"may 5 26", std::nullopt},
        {"5th", std::nullopt},
        {"someday", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto resolution =
            NaturalLanguageDate::resolve(c.text, friday, naturalLanguageDateBerlin, Weekday::monday);
        // Stops the test on a mismatch, because the code below reads the expected day and may do
        // so only when both sides hold one.
        ASSERT_EQ(resolution.has_value(), c.day.has_value()) << c.text.toStdString();
        if (resolution) {
            EXPECT_EQ(resolution->day, *c.day) << c.text.toStdString();
            EXPECT_EQ(resolution->rule, c.rule) << c.text.toStdString();
        }
    }
}

TEST(NaturalLanguageDateTest, YearlessDaysRollToNextYearOnlyWhenPassed) {
    EXPECT_EQ(resolved("1/1", DayDate{2025, 1, 2}), (DayDate{2026, 1, 1}));
    // Today itself has not passed yet, so it keeps this year.
    EXPECT_EQ(resolved("1/1", DayDate{2025, 1, 1}), (DayDate{2025, 1, 1}));
    // The length check uses today's year when none is typed.
    EXPECT_EQ(resolved("29/2", DayDate{2025, 1, 1}), std::nullopt);
    // 2024 has a 29 February. In 2025 the same text is refused rather than moved on to the next
    // leap year.
    EXPECT_EQ(resolved("29/2", DayDate{2024, 1, 1}), (DayDate{2024, 2, 29}));
}

TEST(NaturalLanguageDateTest, WeekStartDecidesNextWeek) {
    const DayDate sunday{2025, 3, 16};
    // If the week began today, the next one is seven days off; if weeks start on Monday, the next
    // one begins tomorrow.
    EXPECT_EQ(resolved("next week", sunday, Weekday::sunday), (DayDate{2025, 3, 23}));
    EXPECT_EQ(resolved("next week", sunday, Weekday::monday), (DayDate{2025, 3, 17}));
    EXPECT_EQ(matched("next week", sunday, Weekday::sunday), (DayDate{2025, 3, 23}));
}

TEST(NaturalLanguageDateTest, WordWindowMatcherHasItsOwnSmallerVocabulary) {
    struct Case {
        QString phrase;
        std::optional<DayDate> day;
    };
    // Counts need a leading "in" here, so "2 days" and "3 days ago" fail although resolve reads
    // such text; "time" may close the phrase but "later" may not. The words must match as a whole,
    // so a date with extra words around it gives nothing.
    const std::vector<Case> cases = {
        {"Today", friday},
        {"tmrw", DayDate{2025, 3, 15}},
        {"yesterday", DayDate{2025, 3, 13}},
        {"tod", std::nullopt},
        {"tom", std::nullopt},
        {"now", std::nullopt},
        {"friday", DayDate{2025, 3, 21}},
        {"2025-04-01", DayDate{2025, 4, 1}},
        {"1.4", DayDate{2025, 4, 1}},
        {"next week", DayDate{2025, 3, 17}},
        {"this sat", DayDate{2025, 3, 15}},
        {"april 1st", DayDate{2025, 4, 1}},
        {"in 3 days", DayDate{2025, 3, 17}},
        {"in a week", DayDate{2025, 3, 21}},
        {"in 2 weeks time", DayDate{2025, 3, 28}},
        {"in 2 weeks later", std::nullopt},
        {"3 days ago", std::nullopt},
        {"2 days", std::nullopt},
        {"1 april 2026", DayDate{2026, 4, 1}},
        {"in 3 lightyears", std::nullopt},
        {"on the 5th of may now", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matched(c.phrase), c.day) << c.phrase.toStdString();
    }
    EXPECT_EQ(NaturalLanguageDate::match({}, friday, naturalLanguageDateBerlin, Weekday::monday),
              std::nullopt);
    // Words are lower-cased, not trimmed.
    EXPECT_EQ(NaturalLanguageDate::match({" today"}, friday, naturalLanguageDateBerlin, Weekday::monday),
              std::nullopt);
}

TEST(NaturalLanguageDateTest, HugeCountsGiveNoDayInsteadOfOverflowing) {
    // The counts are too large in different ways: 99999999999999999 weeks still fit a qint64 as
    // days but lie far beyond usable dates, the largest qint64 cannot be multiplied by 12 months,
    // and the last number does not fit at all. Signed overflow is undefined in C++, so each has to
    // be caught before the arithmetic.
    for (const QString& text :
         {QStringLiteral("in 99999999999999999 weeks"), QStringLiteral("9223372036854775807 years"),
          QStringLiteral("-9223372036854775808 fortnights ago"),
          QStringLiteral("in 99999999999999999999999 days")}) {
        EXPECT_EQ(resolved(text), std::nullopt) << text.toStdString();
    }
    // The count itself fits a qint64, but adding it to the present month would overflow.
    EXPECT_EQ(matched("in 9223372036854775807 months"), std::nullopt);
}

TEST(NaturalLanguageDateTest, InterpretAndSuggestions) {
    // Blank text and unreadable text are told apart: spaces alone count as empty, not as unparsed.
    EXPECT_EQ(NaturalLanguageDate::interpret("   ", friday, naturalLanguageDateBerlin, Weekday::monday),
              DateInput::empty());
    EXPECT_EQ(NaturalLanguageDate::interpret("someday", friday, naturalLanguageDateBerlin, Weekday::monday),
              DateInput::unparsed());
    EXPECT_EQ(
        NaturalLanguageDate::interpret("tomorrow", friday, naturalLanguageDateBerlin, Weekday::monday).date(),
        (DayDate{2025, 3, 15}));
    // A weekday offers its next three dates, a week apart and without today; "tomorrow" offers a
    // single day, and unreadable text none.
    EXPECT_EQ(NaturalLanguageDate::suggestions("fri", friday, naturalLanguageDateBerlin),
              (std::vector<DayDate>{{2025, 3, 21}, {2025, 3, 28}, {2025, 4, 4}}));
    EXPECT_EQ(NaturalLanguageDate::suggestions("tomorrow", friday, naturalLanguageDateBerlin),
              (std::vector<DayDate>{{2025, 3, 15}}));
    EXPECT_TRUE(NaturalLanguageDate::suggestions("soon", friday, naturalLanguageDateBerlin).empty());
}

TEST(NaturalLanguageDateTest, HintLabelShowsTheYearOnlyWhenItIsNotTodays) {
    struct Case {
        DayDate day;
        QLocale locale;
        const char* expected;
    };
    const QLocale enUS(QLocale::English, QLocale::UnitedStates);
    const QLocale deDE(QLocale::German, QLocale::Germany);
    const QLocale jaJP(QLocale::Japanese, QLocale::Japan);
    // The year appears when it differs from today's 2025, whether the day lies ahead or behind,
    // and the locale decides its place and the order of the parts.
    const std::vector<Case> cases = {
        {{2025, 3, 15}, enUS, "Sat, Mar 15"},     {{2025, 12, 31}, enUS, "Wed, Dec 31"},
        {{2026, 1, 2}, enUS, "Fri, Jan 2, 2026"}, {{2024, 2, 29}, enUS, "Thu, Feb 29, 2024"},
        {{2025, 3, 30}, deDE, "So., 30. März"},   {{2026, 3, 30}, deDE, "Mo., 30. März 2026"},
        {{2025, 3, 15}, jaJP, "3月15日(土)"},     {{2026, 3, 15}, jaJP, "2026年3月15日(日)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NaturalLanguageDate::hintLabel(c.day, friday, naturalLanguageDateBerlin, c.locale),
                  QString::fromUtf8(c.expected))
            << c.locale.bcp47Name().toStdString();
    }
}

TEST(NaturalLanguageDateTest, RuleHelpers) {
    // The suffix need not suit the number, so 5st becomes 5, but it is removed only after digits:
    // "first" keeps its ending.
    EXPECT_EQ(NaturalLanguageDate::strippingOrdinal("5st"), QStringLiteral("5"));
    EXPECT_EQ(NaturalLanguageDate::strippingOrdinal("first"), QStringLiteral("first"));
    EXPECT_EQ(NaturalLanguageDate::countValue("an"), 1);
    EXPECT_EQ(NaturalLanguageDate::countValue("-12"), -12);
    EXPECT_EQ(NaturalLanguageDate::countValue("12x"), std::nullopt);
    // These counts fix the vocabulary, so a spelling added to or removed from either table must
    // change them.
    EXPECT_EQ(NaturalLanguageDate::weekdayNames().size(), 18);
    EXPECT_EQ(NaturalLanguageDate::monthNames().size(), 24);
}

TEST(DeferPresetTest, ResolvesEachPreset) {
    const auto never = [](qint64, qint64) -> qint64 { return 0; };
    struct Case {
        DeferPreset preset;
        DayDate today;
        std::optional<DayDate> day;
    };
    // On a Monday, nextWeek moves on to the following Monday, 17 to 24 March. The nextMonth preset
    // gives the first of the month, unlike the typed "next month", which keeps the day number: 14
    // March becomes 14 April. The pickDate preset has no day of its own.
    const std::vector<Case> cases = {
        {DeferPreset::today, friday, friday},
        {DeferPreset::tomorrow, friday, DayDate{2025, 3, 15}},
        {DeferPreset::nextWeek, friday, DayDate{2025, 3, 17}},
        {DeferPreset::nextWeek, DayDate{2025, 3, 17}, DayDate{2025, 3, 24}},
        {DeferPreset::nextMonth, DayDate{2025, 1, 31}, DayDate{2025, 2, 1}},
        {DeferPreset::nextMonth, DayDate{2025, 12, 5}, DayDate{2026, 1, 1}},
        {DeferPreset::pickDate, friday, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolve(c.preset, c.today, naturalLanguageDateBerlin, never), c.day)
            << toRaw(c.preset).toStdString();
    }
    qint64 lower = 0;
    qint64 upper = 0;
    // Records the bounds it is asked for and returns 9, so the random preset must land nine days
    // after the 14th, on the 23rd.
    const auto pick = [&](qint64 low, qint64 high) {
        lower = low;
        upper = high;
        return qint64(9);
    };
    EXPECT_EQ(resolve(DeferPreset::random, friday, naturalLanguageDateBerlin, pick), (DayDate{2025, 3, 23}));
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 30);
    for (const DeferPreset preset : allDeferPresets) {
        EXPECT_EQ(deferPresetFromRaw(toRaw(preset)), preset);
    }
    EXPECT_EQ(deferPresetFromRaw(QStringLiteral("NextWeek")), std::nullopt);
}
