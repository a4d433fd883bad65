/*
 * Gives QML the picker's colours, fonts and metrics by forwarding to PickerSurfaceStyle and
 * PickerSurfaceControls. Colours are worked out from the application palette at each read and
 * nothing is stored here, so the palette subscription made in the constructor is what tells
 * bindings to read again. Methods that take a kind pass it through controlKind() first, which
 * turns QML's int into the controls' own enum.
 */
#include "VorlenkUI/Design/Picker/PickerSurfaceInk.h"

#include "VorlenkUI/Design/Appearance/PaletteChanges.h"
#include "VorlenkUI/Design/Picker/PickerSurfaceControls.h"
#include "VorlenkUI/Design/Picker/PickerSurfaceStyle.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QStringList>
#include <cmath>
#include <vector>

namespace vorlenk {

namespace {

// An int outside the enum also lands on chip, so each value QML can pass has a fill, an opacity
// and paddings.
PickerSurfaceControls::Kind controlKind(int kind) {
    switch (kind) {
    case PickerSurfaceInk::FlatRow:
        return PickerSurfaceControls::Kind::flatRow;
    case PickerSurfaceInk::Tile:
        return PickerSurfaceControls::Kind::tile;
    default:
        return PickerSurfaceControls::Kind::chip;
    }
}

} // namespace

PickerSurfaceInk::PickerSurfaceInk(QObject* parent) : QObject(parent) {
    // One signal serves all the colour properties: a palette change makes each of them re-read,
    // whichever colour really changed.
    PaletteChanges::follow(this, [this] { emit inksChanged(); });
}

QColor PickerSurfaceInk::ink() const {
    return PickerSurfaceStyle::ink(QGuiApplication::palette());
}

QColor PickerSurfaceInk::secondaryInk() const {
    QColor color = ink();
    // This replaces the ink's alpha instead of multiplying it: an ink at alpha 0.8 would also come
    // out at 0.6, not at 0.48.
    color.setAlphaF(0.6f);
    return color;
}

QColor PickerSurfaceInk::placeholderInk() const {
    QColor color = ink();
    color.setAlphaF(0.45f);
    return color;
}

QColor PickerSurfaceInk::stroke() const {
    return PickerSurfaceStyle::stroke(QGuiApplication::palette());
}

QColor PickerSurfaceInk::fieldFill() const {
    return PickerSurfaceStyle::fieldFill(QGuiApplication::palette());
}

QColor PickerSurfaceInk::hoverFill() const {
    return PickerSurfaceStyle::hoverFill(QGuiApplication::palette());
}

QColor PickerSurfaceInk::highlightFill() const {
    return PickerSurfaceStyle::highlightFill(QGuiApplication::palette());
}

// The font properties are CONSTANT, so a binding reads them without ever being told of a change.
QFont PickerSurfaceInk::controlFont() const {
    return FontSpec::style(TextStyle::callout).toPixelFont();
}

QFont PickerSurfaceInk::flatFont() const {
    return FontSpec::style(TextStyle::callout, FontWeight::medium).toPixelFont();
}

QFont PickerSurfaceInk::tileIconFont() const {
    return PickerSurfaceStyle::tileIconFont().toPixelFont();
}

QFont PickerSurfaceInk::tileTitleFont() const {
    return PickerSurfaceStyle::tileTitleFont().toPixelFont();
}

double PickerSurfaceInk::cornerRadius() const {
    return PickerSurfaceControls::cornerRadius;
}

double PickerSurfaceInk::tileIconHeight() const {
    return PickerSurfaceControls::tileIconHeight;
}

double PickerSurfaceInk::tileSpacing() const {
    return PickerSurfaceControls::tileSpacing;
}

double PickerSurfaceInk::hairlineHeight() const {
    return PickerSurfaceControls::hairlineHeight;
}

QColor PickerSurfaceInk::fill(int kind, bool pressed, bool hovered) const {
    return PickerSurfaceControls::fill(controlKind(kind), pressed, hovered, QGuiApplication::palette());
}

double PickerSurfaceInk::opacity(int kind, bool enabled) const {
    return PickerSurfaceControls::opacity(controlKind(kind), enabled);
}

double PickerSurfaceInk::paddingH(int kind) const {
    // The switch names each Kind and has no default, so a compiler that warns about unhandled enum
    // values points here when a Kind is added. Chip breaks out to the return below, which gives
    // the function a result on every path.
    switch (controlKind(kind)) {
    case PickerSurfaceControls::Kind::flatRow:
        return PickerSurfaceControls::flatPaddingH;
    case PickerSurfaceControls::Kind::tile:
        return PickerSurfaceControls::tilePaddingH;
    case PickerSurfaceControls::Kind::chip:
        break;
    }
    return PickerSurfaceControls::chipPaddingH;
}

// Measures the bare titles and leaves the column rule to the controls. The metrics must come from
// the font the tiles are drawn with, or the count would not fit the text on screen. Widths are
// rounded up, so a title 40.2 wide counts as 41 and is never taken for narrower than it is.
int PickerSurfaceInk::tileColumns(const QStringList& titles, double room) const {
    const QFontMetricsF metrics(tileTitleFont());
    std::vector<double> widths;
    widths.reserve(size_t(titles.size()));
    for (const QString& title : titles)
        widths.push_back(std::ceil(metrics.horizontalAdvance(title)));
    return PickerSurfaceControls::tileColumns(widths, room);
}

double PickerSurfaceInk::paddingV(int kind) const {
    switch (controlKind(kind)) {
    case PickerSurfaceControls::Kind::flatRow:
        return PickerSurfaceControls::flatPaddingV;
    case PickerSurfaceControls::Kind::tile:
        return PickerSurfaceControls::tilePaddingV;
    case PickerSurfaceControls::Kind::chip:
        break;
    }
    return PickerSurfaceControls::chipPaddingV;
}

// Highlight is tested first, so a row that is both highlighted and hovered gets the highlight
// alone, not a mix of the two.
QColor PickerSurfaceInk::rowFill(bool highlighted, bool hovered) const {
    if (highlighted)
        return highlightFill();
    return hovered ? hoverFill() : QColor(Qt::transparent);
}

} // namespace vorlenk

#include "moc_PickerSurfaceInk.cpp"
