#include "VorlenkUI/Design/Picker/PickerSurfaceInk.h"

#include "VorlenkUI/Design/Picker/PickerSurfaceControls.h"
#include "VorlenkUI/Design/Picker/PickerSurfaceStyle.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace vorlenk {

namespace {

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

// The views lay out in points drawn one pixel each, so a design font's size is its pixel size.
QFont pixelFont(const FontSpec& spec) {
    QFont font = spec.toFont();
    font.setPixelSize(qRound(spec.pointSize));
    return font;
}

} // namespace

PickerSurfaceInk::PickerSurfaceInk(QObject* parent) : QObject(parent) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool PickerSurfaceInk::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        emit inksChanged();
    return QObject::eventFilter(watched, event);
}

QColor PickerSurfaceInk::ink() const {
    return PickerSurfaceStyle::ink(QGuiApplication::palette());
}

QColor PickerSurfaceInk::secondaryInk() const {
    QColor color = ink();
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

QFont PickerSurfaceInk::controlFont() const {
    return pixelFont(FontSpec::style(TextStyle::callout));
}

QFont PickerSurfaceInk::flatFont() const {
    return pixelFont(FontSpec::style(TextStyle::callout, FontWeight::medium));
}

QFont PickerSurfaceInk::tileIconFont() const {
    return pixelFont(PickerSurfaceStyle::tileIconFont());
}

QFont PickerSurfaceInk::tileTitleFont() const {
    return pixelFont(PickerSurfaceStyle::tileTitleFont());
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

QColor PickerSurfaceInk::rowFill(bool highlighted, bool hovered) const {
    if (highlighted)
        return highlightFill();
    return hovered ? hoverFill() : QColor(Qt::transparent);
}

} // namespace vorlenk

#include "moc_PickerSurfaceInk.cpp"
