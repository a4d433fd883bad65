#include "VorlenkWidgets/WidgetTexts.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Dates/DateTexts.h"

#include <QCoreApplication>

namespace vorlenk {

QString WidgetTexts::tr(const char* text, const char* comment) {
    return QCoreApplication::translate("vorlenk-widgets", text, comment);
}

QString WidgetTexts::count(qint64 value, const QLocale& locale) {
    return locale.toString(value);
}

QString WidgetTexts::itemsToProcess(qint64 count) {
    return count == 1 ? tr("item to process") : tr("items to process");
}

QString WidgetTexts::footnote(const std::optional<QString>& environmentLabel) {
    return environmentLabel ? environmentLabel->toUpper() : QString();
}

QString WidgetTexts::reason(const NextUpReason& reason) {
    return std::visit(
        Overloaded{
            [](const NextUpReason::Overdue& overdue) {
                if (overdue.days == 1)
                    return tr("Overdue 1 day", "Next up reason: due yesterday");
                return tr("Overdue %1 days", "Next up reason: due that many days ago").arg(overdue.days);
            },
            [](const NextUpReason::DueToday&) { return tr("Due today", "Next up reason"); },
            [](const NextUpReason::DueSoon& soon) {
                if (soon.days == 1)
                    return tr("Due tomorrow", "Next up reason");
                return tr("Due in %1 days", "Next up reason: due within the due-soon window").arg(soon.days);
            },
            [](const NextUpReason::Flagged&) { return tr("Flagged", "Next up reason"); },
            [](const NextUpReason::InToday&) { return tr("In Today", "Next up reason"); },
            [](const NextUpReason::StartsToday&) { return tr("Starts today", "Next up reason"); },
        },
        reason.value);
}

QColor WidgetTexts::reasonTint(const NextUpReason& reason) {
    return std::visit(Overloaded{
                          [](const NextUpReason::Overdue&) { return QColor(0xFF, 0x3B, 0x30); },
                          [](const NextUpReason::DueToday&) { return QColor(0xFF, 0x3B, 0x30); },
                          [](const NextUpReason::DueSoon&) { return forecastTint(); },
                          [](const NextUpReason::Flagged&) { return flagTint(); },
                          [](const NextUpReason::InToday&) { return todayTint(); },
                          [](const NextUpReason::StartsToday&) { return todayTint(); },
                      },
                      reason.value);
}

QString WidgetTexts::eventTime(const WidgetEvent& event, const Calendar& calendar, const QLocale& locale) {
    if (event.isAllDay)
        return tr("All day", "Summary widget event without a time");
    return DateTexts::time(event.start, calendar, locale);
}

QString WidgetTexts::summaryDate(const QDateTime& date, const Calendar& calendar, const QLocale& locale) {
    // The weekday, the day and the month in full, in the order and punctuation the region gives them.
    return DateTexts::instant(date, u"MMMMEEEEd", calendar, locale);
}

QString WidgetTexts::weekdayLetter(const DayDate& day, const Calendar& calendar, const QLocale& locale) {
    const QDate date = calendar.dateOf(day.date(calendar));
    return locale.standaloneDayName(date.dayOfWeek(), QLocale::NarrowFormat);
}

std::optional<QColor> WidgetTexts::eventColor(const std::optional<QString>& colorHex) {
    if (!colorHex || colorHex->size() != 7 || !colorHex->startsWith(QLatin1Char('#')))
        return std::nullopt;
    bool ok = false;
    const uint value = colorHex->mid(1).toUInt(&ok, 16);
    // toUInt takes a sign and blanks; only six plain hexadecimal digits make a colour.
    for (const QChar c : colorHex->mid(1))
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            ok = false;
    if (!ok)
        return std::nullopt;
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

QColor WidgetTexts::todayTint() {
    return {0xFF, 0xCC, 0x00};
}

QColor WidgetTexts::inboxTint() {
    return {0x00, 0x7A, 0xFF};
}

QColor WidgetTexts::forecastTint() {
    return {0xFF, 0x3B, 0x30};
}

QColor WidgetTexts::flagTint() {
    return {0xFF, 0x95, 0x00};
}

} // namespace vorlenk
