/*
 * Sorts a day by its distance from today and turns the result into label text. classify() picks
 * one of five cases, and both label functions first try the fixed words, then the weekday name,
 * then a date form. The helpers and id() go by the case's index in the variant, so its order in
 * the header must match the numbers and the id list here.
 */
#include "VorlenkCore/Dates/RelativeDay.h"

#include "VorlenkCore/Dates/DateFormatterCache.h"

#include <QHashFunctions>
#include <array>
#include <cstdlib>
#include <optional>

namespace vorlenk {

namespace {

QString formatted(const DayDate& day, const DateFormatterCache::Format& format, const Calendar& calendar,
                  const QLocale& locale) {
    return DateFormatterCache::formatter(format, calendar, locale)->string(day.date(calendar));
}

// Day-bearing cases carry their day; the others none.
std::optional<DayDate> carriedDay(const RelativeDay& relative) {
    // The hash takes its day from here, so a new case with a day needs a branch of its own.
    if (const auto* weekday = std::get_if<RelativeDay::Weekday>(&relative.value)) {
        return weekday->day;
    }
    if (const auto* absolute = std::get_if<RelativeDay::Absolute>(&relative.value)) {
        return absolute->day;
    }
    return std::nullopt;
}

} // namespace

RelativeDay RelativeDay::classify(const DayDate& day, const DayDate& today) {
    if (day == today) {
        return {Today{}};
    }
    if (day == today.addingDays(1)) {
        return {Tomorrow{}};
    }
    if (day == today.addingDays(-1)) {
        return {Yesterday{}};
    }
    // Stopping at six days keeps names unambiguous: on a Monday, Wednesday to Sunday go by name,
    // and the next Monday, seven days on, becomes Absolute. Past days before yesterday match
    // nothing here and become Absolute too.
    for (qint64 k = 2; k <= weekdayHorizon; ++k) {
        if (day == today.addingDays(k)) {
            return {Weekday{day}};
        }
    }
    return {Absolute{day}};
}

namespace {

// The fixed English words for today, tomorrow and yesterday; none for other days.
std::optional<QString> fixedWord(const RelativeDay& relative) {
    switch (relative.value.index()) {
    case 0:
        return QStringLiteral("Today");
    case 1:
        return QStringLiteral("Tomorrow");
    case 2:
        return QStringLiteral("Yesterday");
    default:
        return std::nullopt;
    }
}

} // namespace

QString RelativeDay::label(const DayDate& day, const DayDate& today, const Calendar& calendar,
                           const QLocale& locale) {
    const RelativeDay relative = classify(day, today);
    if (auto word = fixedWord(relative))
        return *word;
    // Index 3 is the Weekday case.
    if (relative.value.index() == 3)
        return formatted(day, DateFormatterCache::Pattern{QStringLiteral("EEEE")}, calendar, locale);
    return formatted(day,
                     DateFormatterCache::Template{day.year == today.year ? QStringLiteral("dMMM")
                                                                         : QStringLiteral("dMMMy")},
                     calendar, locale);
}

QString RelativeDay::compactLabel(const DayDate& day, const DayDate& today, const Calendar& calendar,
                                  const QLocale& locale) {
    const RelativeDay relative = classify(day, today);
    if (auto word = fixedWord(relative))
        return *word;
    if (relative.value.index() == 3)
        return formatted(day, DateFormatterCache::Pattern{QStringLiteral("EEE")}, calendar, locale);
    // This formatter is asked just for its month names; it formats no date here.
    const QStringList symbols =
        DateFormatterCache::formatter(DateFormatterCache::Pattern{QStringLiteral("MMM")}, calendar, locale)
            ->shortStandaloneMonthSymbols();
    if (day.year == today.year) {
        return QString::number(day.day) + u' ' + monthAbbreviation(day.month, symbols);
    }
    // Counts whole months and ignores the day. From December 2025, November 2026 is 12 - 1 = 11
    // months away and gives "Nov 26", while December 2026 is 12 away and gives "2026".
    const qint64 distance = std::abs((day.year - today.year) * 12 + (day.month - today.month));
    if (distance > 11) {
        return QString::number(day.year);
    }
    // The remainder of a negative year is negative in C++, so 100 is added first: -1 gives 99.
    const qint64 shortYear = ((day.year % 100) + 100) % 100;
    return monthAbbreviation(day.month, symbols) + u' ' +
           QStringLiteral("%1").arg(shortYear, 2, 10, QLatin1Char('0'));
}

QString RelativeDay::monthAbbreviation(qint64 month, const QStringList& symbols) {
    // Months count from 1 and the list from 0, so month 3 reads entry 2.
    if (month < 1 || month > symbols.size()) {
        return QString::number(month);
    }
    QStringView name = symbols.at(month - 1);
    // Punctuation goes before the cut, so "févr." ends as "fév". The empty checks keep a name of
    // punctuation alone from being read past its end.
    while (!name.isEmpty() && name.front().isPunct()) {
        name = name.sliced(1);
    }
    while (!name.isEmpty() && name.back().isPunct()) {
        name.chop(1);
    }
    return name.left(3).toString();
}

QString RelativeDay::id() const {
    static const std::array<QString, 5> ids{QStringLiteral("today"), QStringLiteral("tomorrow"),
                                            QStringLiteral("yesterday"), QStringLiteral("weekday"),
                                            QStringLiteral("absolute")};
    return ids.at(value.index());
}

// Mixes the case index with the carried day, so equal values hash alike, and Weekday and Absolute
// of one day feed in different indexes.
size_t qHash(const RelativeDay& day, size_t seed) {
    const std::optional<DayDate> carried = carriedDay(day);
    return qHashMulti(seed, day.value.index(), carried.has_value(), carried.value_or(DayDate{}));
}

} // namespace vorlenk
