/*
 * Checks how a day is classified against a given today and how it is written as a long or a
 * compact label. Classifying needs the two days alone, while the labels also take a calendar and a
 * locale. One table drives all three calls, so each row shows the class beside both texts.
 */
#include "VorlenkCore/Dates/RelativeDay.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const QLocale relativeDayEnUS(QLocale::English, QLocale::UnitedStates);
const Calendar relativeDayBerlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));

struct LabelCase {
    DayDate today;
    DayDate day;
    const char* id;
    const char* label;
    const char* compact;
};

} // namespace

TEST(RelativeDayTest, ClassifiesAndLabelsDaysAroundToday) {
    const DayDate today{2026, 12, 15}; // a Tuesday
    // Weekday names reach from 2 to 6 days ahead; on day 7 the name would be today's again. The
    // compact form of an absolute day has day and month within the same year, month and two-digit
    // year up to 11 months away, and the year alone from 12. Months are counted without the day,
    // so 3 December 2027 is 12 away although a full year has not passed. "Dec 25" for 3 December
    // 2025 is therefore month and year, while "25 Dec" is a day.
    const std::vector<LabelCase> cases = {
        {today, today, "today", "Today", "Today"},
        {today, {2026, 12, 16}, "tomorrow", "Tomorrow", "Tomorrow"},
        {today, {2026, 12, 14}, "yesterday", "Yesterday", "Yesterday"},
        {today, {2026, 12, 17}, "weekday", "Thursday", "Thu"},
        {today, {2026, 12, 21}, "weekday", "Monday", "Mon"},         // today + 6
        {today, {2026, 12, 22}, "absolute", "Dec 22", "22 Dec"},     // today + 7
        {today, {2026, 12, 13}, "absolute", "Dec 13", "13 Dec"},     // today - 2
        {today, {2026, 12, 25}, "absolute", "Dec 25", "25 Dec"},     // 10 days ahead, same year
        {today, {2027, 1, 3}, "absolute", "Jan 3, 2027", "Jan 27"},  // 1 month away
        {today, {2027, 11, 3}, "absolute", "Nov 3, 2027", "Nov 27"}, // 11 months away
        {today, {2027, 12, 3}, "absolute", "Dec 3, 2027", "2027"},   // 12 months away
        {today, {2025, 12, 3}, "absolute", "Dec 3, 2025", "2025"},
        {{2026, 1, 10}, {2025, 12, 3}, "absolute", "Dec 3, 2025", "Dec 25"},
        {today, {2005, 1, 3}, "absolute", "Jan 3, 2005", "2005"},
        // Across the year end the neighbours are still words and weekdays.
        {{2026, 12, 31}, {2027, 1, 1}, "tomorrow", "Tomorrow", "Tomorrow"},
        {{2026, 12, 31}, {2027, 1, 2}, "weekday", "Saturday", "Sat"},
        {{2027, 1, 1}, {2026, 12, 31}, "yesterday", "Yesterday", "Yesterday"},
        {{2106, 12, 15}, {2107, 1, 5}, "absolute", "Jan 5, 2107", "Jan 07"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.day.description().toStdString() + " seen from " + c.today.description().toStdString());
        EXPECT_EQ(RelativeDay::classify(c.day, c.today).id(), QString::fromUtf8(c.id));
        EXPECT_EQ(RelativeDay::label(c.day, c.today, relativeDayBerlin, relativeDayEnUS),
                  QString::fromUtf8(c.label));
        EXPECT_EQ(RelativeDay::compactLabel(c.day, c.today, relativeDayBerlin, relativeDayEnUS),
                  QString::fromUtf8(c.compact));
    }
}

TEST(RelativeDayTest, CasesCarryTheirDayButIdsDoNot) {
    const DayDate today{2026, 12, 15};
    const RelativeDay thursday = RelativeDay::classify({2026, 12, 17}, today);
    const RelativeDay friday = RelativeDay::classify({2026, 12, 18}, today);
    EXPECT_EQ(thursday, (RelativeDay{RelativeDay::Weekday{{2026, 12, 17}}}));
    EXPECT_NE(thursday, friday);
    // The id names just the kind, so two weekdays share one and it cannot serve as a key for a
    // day.
    EXPECT_EQ(thursday.id(), friday.id());
    // Hashes may collide in general; the difference here shows that the day enters the hash.
    EXPECT_NE(qHash(thursday), qHash(friday));
    EXPECT_EQ(RelativeDay::classify({2027, 1, 1}, today), (RelativeDay{RelativeDay::Absolute{{2027, 1, 1}}}));
}

TEST(RelativeDayTest, MonthAbbreviationTrimsPunctuationAndFallsBackToTheNumber) {
    const QStringList names = {QStringLiteral("Jan."), QStringLiteral("Feb"), QStringLiteral("Sept."),
                               QStringLiteral("“Apr”")};
    struct Case {
        qint64 month;
        QStringList symbols;
        const char* expected;
    };
    // Months count from 1. Punctuation is trimmed at both ends and the name cut to three letters,
    // so "Sept." gives "Sep"; cutting the quoted name before trimming would lose its last letter.
    // A month without a name falls back to its number, even 0 or 13.
    const std::vector<Case> cases = {
        {1, names, "Jan"}, {3, names, "Sep"}, {4, names, "Apr"}, {5, names, "5"},
        {0, names, "0"},   {3, {}, "3"},      {13, names, "13"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RelativeDay::monthAbbreviation(c.month, c.symbols), QString::fromUtf8(c.expected))
            << c.month;
    }
}
