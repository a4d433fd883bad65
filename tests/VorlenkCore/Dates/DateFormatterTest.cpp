/*
 * Checks the two steps from a date to its text: a template naming the wanted fields becomes a
 * pattern in the locale's order, and a pattern is formatted in a given zone and language. The
 * tests cover each step by itself, then both in a row, and finally the short month names a
 * formatter hands out. Most are tables of cases, with the input printed on failure.
 */
#include "VorlenkCore/Dates/DateFormatter.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const QLocale dateFormatterEnUS(QLocale::English, QLocale::UnitedStates);
const QLocale enGB(QLocale::English, QLocale::UnitedKingdom);
const QLocale deDE(QLocale::German, QLocale::Germany);
const QLocale jaJP(QLocale::Japanese, QLocale::Japan);
const QLocale frFR(QLocale::French, QLocale::France);

// The first member is a pattern in one test and a template in another, where it is converted
// before it is formatted.
struct PatternCase {
    const char* pattern;
    QLocale locale;
    const char* expected;
};

struct TemplateCase {
    const char* fields;
    QLocale locale;
    const char* pattern;
};

} // namespace

TEST(DateFormatterTest, FormatsPatternFieldsInTheLocaleAndZone) {
    const QTimeZone berlin("Europe/Berlin");
    // 23:30 UTC on 4 March is already Friday 5 March in Berlin.
    const QDateTime instant(QDate(2027, 3, 4), QTime(23, 30), QTimeZone::utc());
    // The Berlin time is 00:30, so H gives 0 while h gives 12 with AM. Text within single quotes
    // is copied as it stands, and two quotes in a row give one quote inside or outside such text:
    // 'o''clock' becomes o'clock, and ''d'' puts quotes around the day.
    const std::vector<PatternCase> cases = {
        {"EEEE, MMM d", dateFormatterEnUS, "Friday, Mar 5"},
        {"EEEE", dateFormatterEnUS, "Friday"},
        {"EEE", dateFormatterEnUS, "Fri"},
        {"MMMM", dateFormatterEnUS, "March"},
        {"MMMM", deDE, "März"},
        {"EEEE", deDE, "Freitag"},
        {"d/M/yy", dateFormatterEnUS, "5/3/27"},
        {"dd.MM.y", dateFormatterEnUS, "05.03.2027"},
        {"yyyy", dateFormatterEnUS, "2027"},
        {"H:mm 'Uhr' h a", dateFormatterEnUS, "0:30 Uhr 12 AM"},
        {"'o''clock' ''d''", dateFormatterEnUS, "o'clock '5'"},
        {"LLL", enGB, "Mar"},
    };
    for (const PatternCase& c : cases) {
        const DateFormatter formatter(QString::fromUtf8(c.pattern), berlin, c.locale);
        EXPECT_EQ(formatter.string(instant), QString::fromUtf8(c.expected)) << c.pattern;
    }
}

TEST(DateFormatterTest, YearsAreWrittenWithoutGroupSeparators) {
    const DateFormatter formatter(QStringLiteral("y"), QTimeZone::utc(), dateFormatterEnUS);
    // American English would group this number as 12,345; a year must not get the comma.
    EXPECT_EQ(formatter.string(QDateTime(QDate(12345, 1, 1), QTime(12, 0), QTimeZone::utc())), u"12345");
}

TEST(DateFormatterTest, TemplatesTakeTheLocaleOrderAndSeparators) {
    // The order of the letters in a template says nothing about the result. The same dMMM becomes
    // "MMM d" in American English, "d MMM" in British English and "d. MMM" in German.
    const std::vector<TemplateCase> cases = {
        {"dMMM", dateFormatterEnUS, "MMM d"},
        {"dMMMy", dateFormatterEnUS, "MMM d, y"},
        {"dMMM", enGB, "d MMM"},
        {"dMMMy", enGB, "d MMM y"},
        {"dMMM", deDE, "d. MMM"},
        {"dMMMy", deDE, "d. MMM y"},
        {"yMd", dateFormatterEnUS, "M/d/y"},
        {"EEEEdMMMM", dateFormatterEnUS, "EEEE, MMMM d"},
        {"EEEdMMM", dateFormatterEnUS, "EEE, MMM d"},
        {"EEEdMMM", deDE, "EEE, d. MMM"},
        {"EEEdMMM", frFR, "EEE d MMM"},
        {"EEEdMMMy", frFR, "EEE d MMM y"},
        // Where the locale's long date format has other fields or literals than the template's own
        // standard form: the day keeps its suffix, the weekday its brackets, numeric days their zeros.
        {"dMMM", jaJP, "M月d日"},
        {"dMMMy", jaJP, "y年M月d日"},
        {"EEEdMMM", jaJP, "M月d日(EEE)"},
        {"yMd", enGB, "dd/MM/y"},
        {"yMd", frFR, "dd/MM/y"},
        {"yMd", deDE, "d.M.y"},
    };
    for (const TemplateCase& c : cases) {
        EXPECT_EQ(DateFormatter::patternFromTemplate(QString::fromUtf8(c.fields), c.locale),
                  QString::fromUtf8(c.pattern))
            << c.fields << " " << c.locale.bcp47Name().toStdString();
    }
}

TEST(DateFormatterTest, TemplatePatternsFormatInTheirLocale) {
    const QDateTime instant(QDate(2027, 3, 5), QTime(12, 0), QTimeZone::utc());
    // In German EEEdMMM first becomes "EEE, d. MMM" and then "Fr., 5. März": the first dot belongs
    // to the short weekday, the comma to the pattern.
    const std::vector<PatternCase> cases = {
        {"EEEdMMM", dateFormatterEnUS, "Fri, Mar 5"},
        {"EEEdMMM", deDE, "Fr., 5. März"},
        {"EEEdMMM", frFR, "ven. 5 mars"},
        {"EEEdMMM", jaJP, "3月5日(金)"},
        {"dMMMy", jaJP, "2027年3月5日"},
    };
    for (const PatternCase& c : cases) {
        const DateFormatter formatter(
            DateFormatter::patternFromTemplate(QString::fromUtf8(c.pattern), c.locale), QTimeZone::utc(),
            c.locale);
        EXPECT_EQ(formatter.string(instant), QString::fromUtf8(c.expected))
            << c.pattern << " " << c.locale.bcp47Name().toStdString();
    }
}

TEST(DateFormatterTest, ShortStandaloneMonthSymbolsComeFromTheLocale) {
    const QStringList us = DateFormatter(QStringLiteral("MMM"), QTimeZone::utc(), dateFormatterEnUS)
                               .shortStandaloneMonthSymbols();
    // Stops the test on a wrong size, since taking the first or last name of an empty list is not
    // allowed.
    ASSERT_EQ(us.size(), 12);
    EXPECT_EQ(us.first(), u"Jan");
    EXPECT_EQ(us.last(), u"Dec");
    // Index 2 is March, counting from zero. The standalone short form is Mär, while the same month
    // within a German date is written März, so the two forms must not be mixed up.
    EXPECT_EQ(
        DateFormatter(QStringLiteral("MMM"), QTimeZone::utc(), deDE).shortStandaloneMonthSymbols().at(2),
        u"Mär");
}
