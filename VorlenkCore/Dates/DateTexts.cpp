/*
 * Writes days and instants as text and reads typed text back, using formatters from the shared
 * cache. A day is first turned into its starting instant in the calendar's zone, and the formatter
 * is made with that same zone, so the day does not shift. Reading tries the worded form, then the
 * region's numeric form, then year-first forms, and the first match wins.
 */
#include "VorlenkCore/Dates/DateTexts.h"

#include "VorlenkCore/Dates/DateFormatterCache.h"

#include <algorithm>

namespace vorlenk {

namespace {

std::shared_ptr<const DateFormatter> formatterFor(QStringView fields, const Calendar& calendar,
                                                  const QLocale& locale) {
    return DateFormatterCache::formatter(DateFormatterCache::Template{fields.toString()}, calendar, locale);
}

bool isDaySeparator(QChar c) {
    return c == u'.' || c == u'/' || c == u'-';
}

// The typed text with each dot, slash or dash between numbers made the one `pattern` puts between its
// day, month and year: a region that writes "02/01/2027" is often typed "02.01.2027", and the other way.
QString withDaySeparatorOf(QStringView text, QStringView pattern) {
    // The first separator in the pattern stands for all of them: with "dd/MM/yyyy", both
    // "02.01.2027" and "02-01-2027" become "02/01/2027". A pattern without one leaves the text as
    // typed.
    const auto separator = std::find_if(pattern.begin(), pattern.end(), isDaySeparator);
    if (separator == pattern.end())
        return text.toString();
    QString out = text.toString();
    for (QChar& c : out)
        if (isDaySeparator(c))
            c = *separator;
    return out;
}

} // namespace

QString DateTexts::fixedDay(const DayDate& day, QStringView pattern, const Calendar& calendar,
                            const QLocale& locale) {
    return DateFormatterCache::formatter(DateFormatterCache::Pattern{pattern.toString()}, calendar, locale)
        ->string(day.date(calendar));
}

// A day for which the calendar can form no instant is written as distantPast(), since
// DayDate::date falls back to it.
QString DateTexts::day(const DayDate& day, QStringView fields, const Calendar& calendar,
                       const QLocale& locale) {
    return formatterFor(fields, calendar, locale)->string(day.date(calendar));
}

QString DateTexts::instant(const QDateTime& instant, QStringView fields, const Calendar& calendar,
                           const QLocale& locale) {
    return formatterFor(fields, calendar, locale)->string(instant);
}

QString DateTexts::time(const QDateTime& instant, const Calendar& calendar, const QLocale& locale) {
    return DateTexts::instant(instant, timeFields, calendar, locale);
}

QString DateTexts::dayAndTime(const QDateTime& instant, const Calendar& calendar, const QLocale& locale) {
    return DateTexts::instant(instant, dayAndTimeFields, calendar, locale);
}

QString DateTexts::spokenDay(const DayDate& day, const Calendar& calendar, const QLocale& locale) {
    return DateTexts::day(day, spokenDayFields, calendar, locale);
}

std::optional<QDateTime> DateTexts::readDayAndTime(QStringView text, const Calendar& calendar,
                                                   const QLocale& locale) {
    if (auto read = formatterFor(dayAndTimeFields, calendar, locale)->read(text))
        return read;
    const std::shared_ptr<const DateFormatter> numeric =
        formatterFor(numericDayAndTimeFields, calendar, locale);
    // The region's pattern decides what the numbers mean: "02.01.2027" is 2 January where the day
    // comes first and 1 February where the month does.
    if (auto read = numeric->read(withDaySeparatorOf(text, numeric->pattern())))
        return read;
    // Starts again from the typed text, as the step above changed only a copy. The lone dash
    // serves as the pattern, so "2027/1/2 9:05" becomes "2027-1-2 9:05".
    const QString trimmed = withDaySeparatorOf(text.trimmed(), u"-");
    // The form every region can type, whatever its own; leading zeros may be left out.
    for (const QString& iso : {QStringLiteral("yyyy-M-d H:mm"), QStringLiteral("yyyy-M-d'T'H:mm")}) {
        const QDateTime plain = QDateTime::fromString(trimmed, iso);
        // The parsed value is in the machine's local zone, so its date and time are carried over
        // unconverted into the calendar's zone.
        if (plain.isValid())
            return QDateTime(plain.date(), plain.time(), calendar.timeZone);
    }
    return std::nullopt;
}

} // namespace vorlenk
