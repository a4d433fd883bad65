/*
 * Turns the editor's enums and numbers into the words it shows. Fixed words go through uiText or
 * uiCounted with an English default beside each key, while weekday and month names come from a
 * QLocale. Two weekday numberings meet here: the Sunday-first index that symbolIndex makes and
 * weekdayName takes, and the locale's own, which weekdayName converts to. Nothing is stored
 * between calls, so the functions can be called in any order.
 */
#include "VorlenkUI/RepeatEditor/RepeatPaneLabels.h"

#include "Platform/Text/OrdinalText.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Popovers/MonthGrid.h"

#include <algorithm>

namespace vorlenk {

int RepeatPaneLabels::symbolIndex(RecurrenceWeekday weekday) {
    return weekday == RecurrenceWeekday::su ? 0 : int(index(weekday)) + 1;
}

// firstWeekday counts from Sunday as 1. With 2 (Monday first), position 0 gives r = 1, which is
// Monday, and position 6 gives (1 + 6) % 7 = 0, which is Sunday.
RecurrenceWeekday RepeatPaneLabels::weekday(int position, const Calendar& calendar) {
    // The second modulo brings a negative sum back into 0 to 6, since % keeps the sign in C++.
    const int r = ((calendar.firstWeekday - 1 + position) % 7 + 7) % 7;
    if (r == 0)
        return RecurrenceWeekday::su;
    return recurrenceWeekdayFromIndex(r - 1).value_or(RecurrenceWeekday::mo);
}

QString RepeatPaneLabels::frequencyName(RepeatPaneModel::Frequency frequency) {
    using F = RepeatPaneModel::Frequency;
    switch (frequency) {
    case F::daily:
        return uiText("repeatPane.frequency.daily", "Daily");
    case F::weekly:
        return uiText("repeatPane.frequency.weekly", "Weekly");
    case F::monthly:
        return uiText("repeatPane.frequency.monthly", "Monthly");
    case F::yearly:
        return uiText("repeatPane.frequency.yearly", "Yearly");
    }
    // Reached only by a value outside the enum; the result is then an empty string.
    return {};
}

QString RepeatPaneLabels::unitWord(RepeatPaneModel::Frequency frequency, qint64 count) {
    using F = RepeatPaneModel::Frequency;
    const bool one = count == 1;
    switch (frequency) {
    case F::daily:
        return one ? uiText("repeatPane.unit.day", "day") : uiText("repeatPane.unit.days", "days");
    case F::weekly:
        return one ? uiText("repeatPane.unit.week", "week") : uiText("repeatPane.unit.weeks", "weeks");
    case F::monthly:
        return one ? uiText("repeatPane.unit.month", "month") : uiText("repeatPane.unit.months", "months");
    case F::yearly:
        return one ? uiText("repeatPane.unit.year", "year") : uiText("repeatPane.unit.years", "years");
    }
    return {};
}

QString RepeatPaneLabels::ordinal(qint64 number) {
    return ordinalText(number, QLocale());
}

QString RepeatPaneLabels::positionName(qint64 position) {
    // Only -1 is special; other numbers become ordinals in the default locale.
    return position == -1 ? uiText("repeatPane.position.last", "last") : ordinal(position);
}

QString RepeatPaneLabels::kindName(const RepeatPaneModel::Kind& kind, const QLocale& locale) {
    switch (kind.kind) {
    case RepeatPaneModel::Kind::Case::day:
        return uiText("repeatPane.kind.day", "day");
    case RepeatPaneModel::Kind::Case::weekday:
        return uiText("repeatPane.kind.weekday", "weekday");
    case RepeatPaneModel::Kind::Case::named:
        return weekdayName(symbolIndex(kind.weekday), QLocale::LongFormat, locale);
    }
    return {};
}

QString RepeatPaneLabels::deleteConfirmation(qint64 openCount) {
    return uiCounted("repeatPane.deleteConfirm", "Stop repeating and move %lld open occurrences to Trash?",
                     openCount);
}

// The weekday message wins over the error code, so an empty weekday set is explained precisely
// instead of as an invalid rule.
QString RepeatPaneLabels::errorText(RepeatPaneModel::SaveError error, bool needsWeekday) {
    if (needsWeekday)
        return uiText("repeatPane.error.needsWeekday", "Pick at least one weekday");
    switch (error) {
    case RepeatPaneModel::SaveError::invalidRule:
        return uiText("repeatPane.error.invalidRule", "That repeat rule isn't valid");
    case RepeatPaneModel::SaveError::endsBeforeStart:
        return uiText("repeatPane.error.endsBeforeStart", "It ends before it starts");
    case RepeatPaneModel::SaveError::missingNext:
        return uiText("repeatPane.error.needsNext", "Pick the date it starts");
    }
    return {};
}

QString RepeatPaneLabels::weekdayName(int symbolIndex, QLocale::FormatType format, const QLocale& locale) {
    // The locale numbers Monday 1 to Sunday 7.
    const int day = symbolIndex == 0 ? 7 : std::clamp(symbolIndex, 1, 6);
    // A toggle shows a letter, never the digit some locales have for a narrow name.
    if (format == QLocale::NarrowFormat)
        return MonthGrid::weekdayLetter(day, locale);
    // An index outside 0 to 6 has been clamped by now, so 9 reads as Saturday.
    return locale.dayName(day, format);
}

QString RepeatPaneLabels::monthName(qint64 month, const QLocale& locale) {
    // Clamping before the cast keeps a large month from being cut down to some other int: 0 reads
    // as January and 13 as December.
    return locale.monthName(int(std::clamp<qint64>(month, 1, 12)), QLocale::LongFormat);
}

QString RepeatPaneLabels::withNumber(QString text, qint64 number) {
    // Replaces each "%lld" in the text. The text is taken by value, so the caller's string is
    // unchanged.
    return text.replace(QStringLiteral("%lld"), QString::number(number));
}

QString RepeatPaneLabels::withText(QString text, const QString& inserted) {
    return text.replace(QStringLiteral("%@"), inserted);
}

} // namespace vorlenk
