#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DateFormatter.h"

#include <QLocale>
#include <QString>
#include <memory>
#include <variant>

namespace vorlenk {

// The process-wide store of date formatters: each combination of format, calendar, zone and locale is set
// up once and shared, because setting one up is costly. A locale change of the application empties it.
// Any thread may call it.
struct DateFormatterCache {
    // A fixed pattern, used unchanged.
    struct Pattern {
        QString text;
        bool operator==(const Pattern&) const = default;
    };
    // The wanted fields, from which the locale's own pattern is derived.
    struct Template {
        QString text;
        bool operator==(const Template&) const = default;
    };
    using Format = std::variant<Pattern, Template>;

    struct Key {
        Format format;
        QString calendar;
        QString timeZone;
        QString locale;
        bool operator==(const Key&) const = default;
    };

    static std::shared_ptr<const DateFormatter> formatter(const Format& format, const Calendar& calendar,
                                                          const QLocale& locale);
    // Formatters handed out before stay valid for their holders.
    static void clear();
    static qsizetype count();

    // Our calendars are all Gregorian.
    static QString calendarIdentifier(const Calendar&) { return QStringLiteral("gregorian"); }
    // The BCP 47 name, which keeps a script apart; the C locale, whose BCP 47 name is American English's,
    // by its own name.
    static QString localeIdentifier(const QLocale& locale) {
        return locale.language() == QLocale::C ? locale.name() : locale.bcp47Name();
    }
};

size_t qHash(const DateFormatterCache::Key& key, size_t seed = 0);

} // namespace vorlenk
