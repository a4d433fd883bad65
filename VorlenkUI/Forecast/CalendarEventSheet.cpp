/*
 * Keeps one event's detail for a sheet and answers its view from it. show() fills it and dismiss()
 * only lowers the shown flag, so the texts still read the same afterwards.
 */
#include "VorlenkUI/Forecast/CalendarEventSheet.h"

#include <QDesktopServices>
#include <QUrl>

namespace vorlenk {

void CalendarEventSheet::show(CalendarEventDetail detail) {
    // The date lines are taken before the detail is moved away, and stay as the locale of that
    // moment made them.
    dateLines_ = detail.dateLines();
    detail_ = std::move(detail);
    shown_ = true;
    emit changed();
}

void CalendarEventSheet::dismiss() {
    if (!shown_)
        return;
    shown_ = false;
    emit changed();
}

QString CalendarEventSheet::summary() const {
    if (!detail_)
        return {};
    return (QStringList{detail_->event.title} + dateLines_).join(QStringLiteral(", "));
}

QColor CalendarEventSheet::calendarColor() const {
    return detail_ ? detail_->calendarColor() : QColor(QString::fromLatin1(CalendarEvent::fallbackColorHex));
}

QString CalendarEventSheet::locationText() const {
    return showsLocation() ? CalendarEventDetail::linkedText(*detail_->event.location) : QString();
}

QString CalendarEventSheet::notesText() const {
    return showsNotes() ? CalendarEventDetail::linkedText(*detail_->event.notes) : QString();
}

bool CalendarEventSheet::openLink(const QString& link) {
    // The link is parsed strictly and checked again here, whatever text the view hands in.
    const QUrl url(link, QUrl::StrictMode);
    if (!CalendarEventDetail::opensLink(url))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace vorlenk
