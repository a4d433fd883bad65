#include "VorlenkCore/Dates/DateTexts.h"

#include "VorlenkCore/Dates/DateFormatterCache.h"

namespace vorlenk {

namespace {

std::shared_ptr<const DateFormatter> formatterFor(QStringView fields, const Calendar& calendar,
                                                  const QLocale& locale) {
    return DateFormatterCache::formatter(DateFormatterCache::Template{fields.toString()}, calendar, locale);
}

} // namespace

QString DateTexts::fixedDay(const DayDate& day, QStringView pattern, const Calendar& calendar,
                            const QLocale& locale) {
    return DateFormatterCache::formatter(DateFormatterCache::Pattern{pattern.toString()}, calendar, locale)
        ->string(day.date(calendar));
}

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
    // The form every region can type, whatever its own.
    const QString trimmed = text.trimmed().toString();
    for (const QString& iso : {QStringLiteral("yyyy-MM-dd HH:mm"), QStringLiteral("yyyy-MM-dd'T'HH:mm")}) {
        const QDateTime plain = QDateTime::fromString(trimmed, iso);
        if (plain.isValid())
            return QDateTime(plain.date(), plain.time(), calendar.timeZone);
    }
    return std::nullopt;
}

} // namespace vorlenk
