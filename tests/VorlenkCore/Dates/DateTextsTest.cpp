#include "VorlenkCore/Dates/DateTexts.h"

#include "Platform/Text/ProgramLocale.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const Calendar textsBerlin = Calendar::gregorian(QTimeZone("Europe/Berlin"), 2);

QLocale textsLocale(const char* system) {
    return ProgramLocale::forSystem(QLocale(QString::fromLatin1(system)));
}

QDateTime textsInBerlin(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), textsBerlin.timeZone);
}

struct TextsRegion {
    const char* system;
    QString afternoon;
    QString morning;
    QString dayAndTime;
    QString spokenDay;
};

// One clock and one order per region, in English words: what the Logbook, the reminder field, calendar
// events and the widgets all write.
const TextsRegion textsRegions[] = {
    {"en_US", QStringLiteral("3:46\u202FPM"), QStringLiteral("9:05\u202FAM"),
     QStringLiteral("Jan 2, 2027, 3:46\u202FPM"), QStringLiteral("Saturday, January 2, 2027")},
    {"en_GB", QStringLiteral("15:46"), QStringLiteral("09:05"), QStringLiteral("2 Jan 2027, 15:46"),
     QStringLiteral("Saturday, 2 January 2027")},
    {"de_DE", QStringLiteral("15:46"), QStringLiteral("09:05"), QStringLiteral("2 Jan 2027, 15:46"),
     QStringLiteral("Saturday, 2 January 2027")},
    {"ja_JP", QStringLiteral("15:46"), QStringLiteral("9:05"), QStringLiteral("2 Jan 2027, 15:46"),
     QStringLiteral("Saturday, 2 January 2027")},
};

} // namespace

TEST(DateTextsTest, EachRegionWritesTimesOnItsOwnClock) {
    const QDateTime afternoon = textsInBerlin(2027, 1, 2, 15, 46);
    for (const TextsRegion& c : textsRegions) {
        SCOPED_TRACE(c.system);
        const QLocale locale = textsLocale(c.system);
        EXPECT_EQ(DateTexts::time(afternoon, textsBerlin, locale), c.afternoon);
        EXPECT_EQ(DateTexts::time(textsInBerlin(2027, 1, 2, 9, 5), textsBerlin, locale), c.morning);
        EXPECT_EQ(DateTexts::dayAndTime(afternoon, textsBerlin, locale), c.dayAndTime);
        EXPECT_EQ(DateTexts::spokenDay(DayDate{2027, 1, 2}, textsBerlin, locale), c.spokenDay);
        // The instant is written in the calendar's zone, whatever zone it was made in.
        EXPECT_EQ(DateTexts::time(afternoon.toUTC(), textsBerlin, locale), c.afternoon);
    }
}

// The views' day titles keep their patterns in every region and every zone: only the words are the
// locale's (English), never its order or separators.
TEST(DateTextsTest, DayTitlesKeepTheirPatternsInEveryRegion) {
    struct Titled {
        const char16_t* pattern;
        QString text;
    };
    const Titled titles[] = {
        {DateTexts::headingDayPattern, QStringLiteral("Saturday, Jan 2")},
        {DateTexts::headingMonthPattern, QStringLiteral("January")},
        {DateTexts::shortDayPattern, QStringLiteral("Sat 2 Jan")},
        {DateTexts::longDayPattern, QStringLiteral("Saturday 2 January")},
        {DateTexts::fullDayPattern, QStringLiteral("Saturday 2 January 2027")},
        {DateTexts::monthAndYearPattern, QStringLiteral("January 2027")},
        {DateTexts::dayAndMonthPattern, QStringLiteral("2 Jan")},
        {DateTexts::weekdayAndDayPattern, QStringLiteral("Sat 2")},
    };
    const Calendar auckland = Calendar::gregorian(QTimeZone("Pacific/Auckland"), 1);
    for (const char* system : {"en_US", "en_GB", "de_DE", "ja_JP", "fr_FR"}) {
        SCOPED_TRACE(system);
        const QLocale locale = textsLocale(system);
        for (const Titled& t : titles) {
            SCOPED_TRACE(QString::fromUtf16(t.pattern).toStdString());
            EXPECT_EQ(DateTexts::fixedDay(DayDate{2027, 1, 2}, t.pattern, textsBerlin, locale), t.text);
            EXPECT_EQ(DateTexts::fixedDay(DayDate{2027, 1, 2}, t.pattern, auckland, locale), t.text);
        }
    }
}

TEST(DateTextsTest, ADayAndTimeReadsBackAsWrittenAndAsTyped) {
    const QDateTime afternoon = textsInBerlin(2027, 1, 2, 15, 46);
    const QDateTime midnight = textsInBerlin(2027, 12, 31, 0, 5);
    const QDateTime noon = textsInBerlin(2027, 7, 14, 12, 30);
    for (const TextsRegion& c : textsRegions) {
        SCOPED_TRACE(c.system);
        const QLocale locale = textsLocale(c.system);
        for (const QDateTime& instant : {afternoon, midnight, noon})
            EXPECT_EQ(DateTexts::readDayAndTime(DateTexts::dayAndTime(instant, textsBerlin, locale),
                                                textsBerlin, locale),
                      instant)
                << DateTexts::dayAndTime(instant, textsBerlin, locale).toStdString();
        // The fixed form reads in every region, in the calendar's zone.
        EXPECT_EQ(DateTexts::readDayAndTime(u"2027-01-02 15:46", textsBerlin, locale), afternoon);
        EXPECT_EQ(DateTexts::readDayAndTime(u" 2027-01-02T15:46 ", textsBerlin, locale), afternoon);
    }
    struct Typed {
        const char* system;
        const char16_t* text;
        std::optional<QDateTime> expected;
    };
    const Typed typed[] = {
        // Plain spaces, another case, commas left out, a full month name.
        {"en_US", u"jan 2 2027 3:46 pm", afternoon},
        {"en_US", u"January 2, 2027, 3:46 PM", afternoon},
        {"en_US", u"Jan 2, 2027, 12:05 AM", textsInBerlin(2027, 1, 2, 0, 5)},
        {"en_US", u"Jan 2, 2027, 12:30 PM", textsInBerlin(2027, 1, 2, 12, 30)},
        // The 24-hour clock without a marker.
        {"en_US", u"Jan 2, 2027, 15:46", afternoon},
        {"en_GB", u"2 january 2027 15:46", afternoon},
        {"en_GB", u"2 Jan 2027, 3:46", textsInBerlin(2027, 1, 2, 3, 46)},
        // The region's day in numbers, with its own separators or another region's, and the fixed form
        // with slashes as a year-first region writes it.
        {"de_DE", u"03.01.2027 02:24", textsInBerlin(2027, 1, 3, 2, 24)},
        {"de_DE", u"3/1/2027, 14:24", textsInBerlin(2027, 1, 3, 14, 24)},
        {"en_GB", u"03-01-27 02:24", textsInBerlin(2027, 1, 3, 2, 24)},
        {"en_US", u"1/3/2027 2:24 AM", textsInBerlin(2027, 1, 3, 2, 24)},
        {"en_US", u"1.3.2027, 2:24\u202FPM", textsInBerlin(2027, 1, 3, 14, 24)},
        {"ja_JP", u"2027/01/03 2:24", textsInBerlin(2027, 1, 3, 2, 24)},
        // Numbers that name no instant: a thirteenth month, no time, the region's order turned round.
        {"en_US", u"13/3/2027 2:24 AM", std::nullopt},
        {"de_DE", u"03.01.2027", std::nullopt},
        {"de_DE", u"01.31.2027 02:24", std::nullopt},
        // No instant: another order, a day the month lacks, a 12-hour time past 12, a minute past 59,
        // a missing time, trailing words, nothing.
        {"en_US", u"2 Jan 2027, 3:46 PM", std::nullopt},
        {"en_US", u"Feb 30, 2027, 3:46 PM", std::nullopt},
        {"en_US", u"Jan 2, 2027, 13:46 PM", std::nullopt},
        {"en_GB", u"2 Jan 2027, 15:60", std::nullopt},
        {"en_GB", u"2 Jan 2027", std::nullopt},
        {"en_GB", u"2 Jan 2027, 15:46 tomorrow", std::nullopt},
        {"en_GB", u"2027-01-0 :", std::nullopt},
        {"en_GB", u"", std::nullopt},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(QString::fromUtf16(t.text).toStdString());
        EXPECT_EQ(DateTexts::readDayAndTime(t.text, textsBerlin, textsLocale(t.system)), t.expected);
    }
}
