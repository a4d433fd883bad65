/*
 * Works out the row parts' sizes and inks afresh on each call and keeps nothing, so the forwarded
 * densityChanged is what tells QML bindings to read the sizes again.
 */
#include "VorlenkUI/RowParts/RowPartStyle.h"

#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/Appearance/SystemInk.h"
#include "VorlenkUI/Design/Type/RowFonts.h"
#include "VorlenkUI/RowParts/RowPartMetrics.h"

namespace vorlenk {

RowPartStyle::RowPartStyle(QObject* parent) : QObject(parent) {
    connect(&InterfaceSettings::instance(), &InterfaceSettings::densityChanged, this,
            &RowPartStyle::densityChanged);
}

double RowPartStyle::captionSize() {
    return RowPartMetrics::smallFontSize();
}

double RowPartStyle::leadingSymbolSize() {
    return leadingSymbolSize(currentRowDensity());
}

double RowPartStyle::leadingSymbolSize(RowDensity density) {
    // Read from the row title's own font, so the symbol follows the title's size without a second
    // table of numbers.
    return RowFonts::rowTitle(density, FontWeight::regular).pointSize;
}

QColor RowPartStyle::secondary(const QColor& ink) {
    return SystemInks::withOpacity(ink, 0.55);
}

QColor RowPartStyle::tertiary(const QColor& ink) {
    return SystemInks::withOpacity(ink, 0.4);
}

QColor RowPartStyle::quaternary(const QColor& ink) {
    return SystemInks::withOpacity(ink, 0.06);
}

} // namespace vorlenk

#include "moc_RowPartStyle.cpp"
