#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DateInput.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Dates/Weekday.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vorlenk {

// Typed English date words turned into days, relative to a given today. Two readers share one
// vocabulary: resolve() reads a whole field, match() reads a window of one to four words of a line.
// Everything is lower-cased before matching and nothing is stored between calls.
class NaturalLanguageDate {
public:
    enum class MatchRule { iso, relativeWord, weekday, offset, numeric, monthName };

    struct Resolution {
        DayDate day;
        MatchRule rule = MatchRule::iso;
        bool operator==(const Resolution&) const = default;
    };

    static const QHash<QString, Weekday>& weekdayNames();
    static const QHash<QString, qint64>& monthNames();
    static const QStringList& weekdayQualifiers();
    static const QHash<QString, qint64>& dayUnits();

    // The whole text as one phrase; the rule that read it comes along with the day.
    static std::optional<Resolution> resolve(const QString& text, const DayDate& today,
                                             const Calendar& calendar, Weekday weekStart);
    static DateInput interpret(const QString& text, const DayDate& today, const Calendar& calendar,
                               Weekday weekStart);
    // One day, or three a week apart when a weekday was typed; Monday starts the week here.
    static std::vector<DayDate> suggestions(const QString& text, const DayDate& today,
                                            const Calendar& calendar);
    // The hint shown for a resolved day: weekday, day and month in the locale's own form, with the
    // year only when it is not today's.
    static QString hintLabel(const DayDate& day, const DayDate& today, const Calendar& calendar,
                             const QLocale& locale);
    // The day that the whole list of one to four words denotes, or none.
    static std::optional<DayDate> match(const QStringList& words, const DayDate& today,
                                        const Calendar& calendar, Weekday weekStart);

    // The individual rules, each over lower-cased input.
    static std::optional<DayDate> isoDay(const QString& phrase, const Calendar& calendar);
    static std::optional<DayDate> numericDay(const QString& phrase, const DayDate& today,
                                             const Calendar& calendar);
    static std::optional<DayDate> weekdayPhrase(const QStringList& words, const DayDate& today,
                                                const Calendar& calendar);
    static QString strippingOrdinal(const QString& word);
    static std::optional<DayDate> monthNameDay(const QStringList& words, const DayDate& today,
                                               const Calendar& calendar);
    static std::optional<qint64> countValue(const QString& word);
    static std::optional<DayDate> offsetPhrase(const QStringList& words, const DayDate& today,
                                               const Calendar& calendar);
};

} // namespace vorlenk
