#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <variant>

namespace vorlenk {

// Where a day lies seen from today, for row and chip labels: the three nearest days by word, the rest of
// the coming week by weekday name, everything else by date. The words are fixed English texts.
struct RelativeDay {
    struct Today {
        bool operator==(const Today&) const = default;
    };
    struct Tomorrow {
        bool operator==(const Tomorrow&) const = default;
    };
    struct Yesterday {
        bool operator==(const Yesterday&) const = default;
    };
    // 2 to weekdayHorizon days ahead.
    struct Weekday {
        DayDate day;
        bool operator==(const Weekday&) const = default;
    };
    struct Absolute {
        DayDate day;
        bool operator==(const Absolute&) const = default;
    };

    // The farthest day ahead still named by its weekday.
    static constexpr qint64 weekdayHorizon = 6;

    std::variant<Today, Tomorrow, Yesterday, Weekday, Absolute> value;

    // Day steps do not depend on any calendar.
    static RelativeDay classify(const DayDate& day, const DayDate& today);
    // "Today", "Monday", "Mar 5", "Mar 5, 2027" (the last two as the locale orders them).
    static QString label(const DayDate& day, const DayDate& today, const Calendar& calendar,
                         const QLocale& locale);
    // "Today", "Mon", "5 Mar"; in another year "Mar 26" (month and two-digit year) within 11 months, else
    // the year alone.
    static QString compactLabel(const DayDate& day, const DayDate& today, const Calendar& calendar,
                                const QLocale& locale);
    // The month's name without surrounding punctuation, cut to three characters; the month number when
    // the list has no name for it.
    static QString monthAbbreviation(qint64 month, const QStringList& symbols);

    // The case alone: "today", "tomorrow", "yesterday", "weekday", "absolute".
    QString id() const;

    bool operator==(const RelativeDay&) const = default;
};

size_t qHash(const RelativeDay& day, size_t seed = 0);

} // namespace vorlenk
