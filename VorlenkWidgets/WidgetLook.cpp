/*
 * Derives the widgets' colours and corner radius from two inputs, the application palette and
 * whether windows are composited, and emits changed only when one of them flips.
 */
#include "VorlenkWidgets/WidgetLook.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace vorlenk {

WidgetLook::WidgetLook(bool composited, QObject* parent) : QObject(parent), composited_(composited) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    followPalette();
}

bool WidgetLook::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application object also sees events meant for other objects, so the receiver
    // is checked too.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        followPalette();
    return false;
}

void WidgetLook::setComposited(bool composited) {
    if (composited == composited_)
        return;
    composited_ = composited;
    emit changed();
}

void WidgetLook::followPalette() {
    // A window colour of 2A2A2D has a lightness near 0.17 and counts as dark; exactly 0.5 counts
    // as light.
    const bool dark = QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
    if (dark == dark_)
        return;
    dark_ = dark;
    emit changed();
}

QColor WidgetLook::accent() const {
    return QColor(0x00, 0x7A, 0xFF);
}

QColor WidgetLook::ink(bool dark) {
    return dark ? QColor(0xF2, 0xF2, 0xF4) : QColor(0x1D, 0x1D, 0x1F);
}

QColor WidgetLook::card(bool dark) {
    return dark ? QColor(0x2A, 0x2A, 0x2D) : QColor(0xF4, 0xF4, 0xF6);
}

// Without a compositor transparency cannot reveal the desktop, so the card colour fills the whole
// square window.
QColor WidgetLook::windowColor(bool dark, bool composited) {
    return composited ? QColor(Qt::transparent) : card(dark);
}

double WidgetLook::cornerRadius(bool composited) {
    return composited ? roundedRadius : 0;
}

} // namespace vorlenk

#include "moc_WidgetLook.cpp"
