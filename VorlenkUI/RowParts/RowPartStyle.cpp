#include "VorlenkUI/RowParts/RowPartStyle.h"

#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/RowParts/RowPartMetrics.h"

namespace vorlenk {

namespace {

QColor withStrength(const QColor& ink, double strength) {
    QColor color = ink;
    color.setAlphaF(float(ink.alphaF() * strength));
    return color;
}

} // namespace

RowPartStyle::RowPartStyle(QObject* parent) : QObject(parent) {
    connect(&InterfaceSettings::instance(), &InterfaceSettings::densityChanged, this,
            &RowPartStyle::densityChanged);
}

double RowPartStyle::captionSize() {
    return RowPartMetrics::smallFontSize();
}

QColor RowPartStyle::secondary(const QColor& ink) {
    return withStrength(ink, 0.55);
}

QColor RowPartStyle::tertiary(const QColor& ink) {
    return withStrength(ink, 0.4);
}

QColor RowPartStyle::quaternary(const QColor& ink) {
    return withStrength(ink, 0.06);
}

} // namespace vorlenk
