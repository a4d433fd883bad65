/*
 * Turns one calendar event into the texts its sheet shows: the lines for its dates, and its
 * location and notes as HTML with clickable addresses. linkedText() asks opensLink() before it
 * writes a link, and the sheets ask it again on a click, so both ends follow one rule.
 */
#include "VorlenkUI/Forecast/CalendarEventDetail.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/TaskList/Agenda/CalendarEventRows.h"

#include <QRegularExpression>

namespace vorlenk {

QStringList CalendarEventDetail::dateLines(const QLocale& locale) const {
    const auto dayText = [&](const QDateTime& at) {
        return DateTexts::instant(at, DateTexts::spokenDayFields, calendar, locale);
    };
    // An all-day event from 3 May 00:00 to 4 May 00:00 ends here at 3 May 23:59:59, so both ends
    // name 3 May. One of no length would land on 2 May, which the next check lifts back to its
    // start.
    QDateTime endInstant = event.isAllDay ? event.end.addSecs(-1) : event.end;
    if (endInstant < event.start)
        endInstant = event.start;
    const QString startDay = dayText(event.start);
    const QString endDay = dayText(endInstant);
    // Days are compared by their shown text, in the sheet's calendar and the given locale.
    const bool oneDay = startDay == endDay;
    const QString dash = QStringLiteral(" \u2013");
    if (event.isAllDay) {
        if (oneDay)
            return {startDay, uiText("calendar.allDay", "All day")};
        return {startDay + dash, endDay};
    }
    const QString startTime = CalendarEventRows::eventTimeText(event.start, calendar, locale);
    const QString endTime = CalendarEventRows::eventTimeText(event.end, calendar, locale);
    if (oneDay)
        return {startDay, startTime + QStringLiteral(" \u2013 ") + endTime};
    return {startDay + QStringLiteral(", ") + startTime + dash, endDay + QStringLiteral(", ") + endTime};
}

QColor CalendarEventDetail::calendarColor() const {
    return CalendarEventRows::barColor(event.colorHex);
}

QString CalendarEventDetail::linkedText(const QString& text) {
    static const QRegularExpression address(QStringLiteral(R"((?:https?://|mailto:)[^\s<>"']+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto escaped = [](QStringView part) {
        // Escaping comes before the line breaks are put in; the other way round the break tags
        // would be escaped too.
        return part.toString().toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    };
    QString html;
    qsizetype done = 0;
    auto matches = address.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QStringView found = QStringView(text).mid(match.capturedStart(), match.capturedLength());
        // A sentence's closing punctuation after an address is no part of it.
        while (!found.isEmpty() && QStringLiteral(".,;:!?)]}").contains(found.back()))
            found.chop(1);
        const QUrl url(found.toString(), QUrl::StrictMode);
        // A refused match leaves `done` where it was, so its characters go out as plain text with
        // the next piece.
        if (!opensLink(url))
            continue;
        html += escaped(QStringView(text).mid(done, match.capturedStart() - done));
        // The target is the fully encoded address, while the reader sees it as it was typed.
        html += QStringLiteral("<a href=\"") + url.toString(QUrl::FullyEncoded).toHtmlEscaped() +
                QStringLiteral("\">") + escaped(found) + QStringLiteral("</a>");
        // Only the trimmed address is passed over: with ")." after it, those two characters are
        // written as plain text next.
        done = match.capturedStart() + found.size();
    }
    html += escaped(QStringView(text).mid(done));
    return html;
}

bool CalendarEventDetail::opensLink(const QUrl& url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    // A mail link has no host; its address stands in the path, so a link with only a query is
    // refused.
    if (scheme == QLatin1String("mailto"))
        return url.path().contains(QLatin1Char('@'));
    return false;
}

QString CalendarEventDetail::title() {
    return uiText("calendar.detail.title", "Event");
}

QString CalendarEventDetail::done() {
    return uiText("calendar.detail.done", "Done");
}

QString CalendarEventDetail::calendarLabel() {
    return uiText("calendar.detail.calendar", "Calendar");
}

QString CalendarEventDetail::locationLabel() {
    return uiText("calendar.detail.location", "Location");
}

QString CalendarEventDetail::notesLabel() {
    return uiText("calendar.detail.notes", "Notes");
}

QString CalendarEventDetail::openInCalendar() {
    return uiText("calendar.openInCalendar", "Open in Calendar");
}

} // namespace vorlenk
