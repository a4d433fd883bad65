/*
 * Holds the event detail behind a QML sheet and colours its links for the current palette. show()
 * stores the detail and its date lines, while the location and notes are built anew on each read:
 * linkedText() makes the HTML, then inkedLinks() puts a style with the ink from linkColor() in
 * front. One signal, changed(), tells the view to read its properties again.
 */
#include "VorlenkUI/Forecast/CalendarEventSheetModel.h"

#include "VorlenkUI/Design/Appearance/PaletteChanges.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <cmath>

namespace vorlenk {

namespace {

// The relative luminance of an sRGB colour, as contrast ratios are computed.
double luminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// The order of the two colours does not matter. The result runs from 1 for equal luminance to 21
// for black and white, 1.05 / 0.05.
double contrast(const QColor& one, const QColor& other) {
    const double a = luminance(one), b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The desktop's palette; a process without a desktop has only the default one.
QPalette currentPalette() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::palette()
                                                                        : QPalette();
}

} // namespace

CalendarEventSheetModel::CalendarEventSheetModel(QObject* parent) : QObject(parent) {
    // Rich text takes its link ink when it is read, so a new palette needs the texts read again.
    PaletteChanges::follow(this, [this] {
        // An event with neither text has no links to redraw. The detail outlives dismissal, so a
        // hidden sheet may signal too.
        if (showsLocation() || showsNotes())
            emit changed();
    });
}

QColor CalendarEventSheetModel::linkColor(const QPalette& palette) {
    const QColor ground = palette.color(QPalette::Window);
    // Pure blue has luminance 0.0722: on white it reaches 1.05 / 0.1222, about 8.6, and is taken;
    // on black 0.1222 / 0.05, about 2.4, falls short and the next role is tried.
    for (const QPalette::ColorRole role : {QPalette::Link, QPalette::Highlight})
        if (contrast(palette.color(role), ground) >= 3.0)
            return palette.color(role);
    return palette.color(QPalette::WindowText);
}

QString CalendarEventSheetModel::inkedLinks(const QString& html, const QPalette& palette) {
    // linkedText() escapes the angle brackets of the event's own text, so in its output this tag
    // can only come from a link it made.
    if (!html.contains(QLatin1String("<a ")))
        return html;
    return QStringLiteral("<style>a { color: %1; }</style>").arg(linkColor(palette).name()) + html;
}

void CalendarEventSheetModel::show(CalendarEventDetail detail) {
    // Reads `detail` before the next line moves it away.
    dateLines_ = detail.dateLines();
    detail_ = std::move(detail);
    shown_ = true;
    emit changed();
}

void CalendarEventSheetModel::dismiss() {
    if (!shown_)
        return;
    shown_ = false;
    emit changed();
}

QString CalendarEventSheetModel::summary() const {
    if (!detail_)
        return {};
    return (QStringList{detail_->event.title} + dateLines_).join(QStringLiteral(", "));
}

QColor CalendarEventSheetModel::calendarColor() const {
    return detail_ ? detail_->calendarColor() : QColor(QString::fromLatin1(CalendarEvent::fallbackColorHex));
}

QString CalendarEventSheetModel::locationText() const {
    return showsLocation()
               ? inkedLinks(CalendarEventDetail::linkedText(*detail_->event.location), currentPalette())
               : QString();
}

QString CalendarEventSheetModel::notesText() const {
    return showsNotes() ? inkedLinks(CalendarEventDetail::linkedText(*detail_->event.notes), currentPalette())
                        : QString();
}

bool CalendarEventSheetModel::openLink(const QString& link) {
    const QUrl url(link, QUrl::StrictMode);
    if (!CalendarEventDetail::opensLink(url))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace vorlenk

#include "moc_CalendarEventSheetModel.cpp"
