/*
 * Builds the font list from the application's font plus a fixed set of pixel sizes, then asks each
 * font for a metric, which is what makes Qt load its engine.
 */
#include "VorlenkUI/Shell/FirstFrame/FirstFrameFonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>

namespace vorlenk {

namespace {

QFont weighted(QFont font, QFont::Weight weight) {
    font.setWeight(weight);
    return font;
}

// A default-made QFont takes the application's font, so these differ from the desktop's only in
// size and weight.
QFont pixels(int size, QFont::Weight weight) {
    QFont font;
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

} // namespace

QList<QFont> FirstFrameFonts::fonts() {
    const QFont desktop = QGuiApplication::font();
    // Qt's controls draw some of their labels at nine tenths of the desktop's size.
    QFont smaller = desktop;
    // A desktop font of 10 points gives 9 here.
    smaller.setPointSizeF(desktop.pointSizeF() * 0.9);
    return {
        desktop,
        weighted(desktop, QFont::DemiBold),
        smaller,
        pixels(10, QFont::Medium),
        pixels(11, QFont::Medium),
        pixels(14, QFont::Normal),
        pixels(14, QFont::Medium),
        pixels(15, QFont::Normal),
        pixels(15, QFont::DemiBold),
        pixels(17, QFont::Bold),
        pixels(22, QFont::Normal),
        pixels(22, QFont::Bold),
    };
}

void FirstFrameFonts::load() {
    // The height is dropped: computing it needs the font's engine, and that is the effect wanted.
    for (const QFont& font : fonts())
        QFontMetricsF(font).height();
}

} // namespace vorlenk
