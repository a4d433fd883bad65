#include "VorlenkUI/Design/Picker/PickerSurfaceControls.h"

#include "VorlenkUI/Design/Picker/PickerSurfaceStyle.h"

#include <algorithm>

namespace vorlenk {

QColor PickerSurfaceControls::fill(Kind kind, bool isPressed, bool isHovered, const QPalette& palette) {
    if (isPressed)
        return PickerSurfaceStyle::pressedFill(palette);
    if (isHovered)
        return PickerSurfaceStyle::hoverFill(palette);
    return kind == Kind::chip ? PickerSurfaceStyle::fieldFill(palette) : QColor(Qt::transparent);
}

double PickerSurfaceControls::opacity(Kind kind, bool isEnabled) {
    return kind == Kind::chip && !isEnabled ? 0.4 : 1;
}

int PickerSurfaceControls::tileColumns(const std::vector<double>& titleWidths, double room) {
    if (titleWidths.empty())
        return 1;
    const double tile = *std::max_element(titleWidths.begin(), titleWidths.end()) + 2 * tilePaddingH;
    int columns = int(titleWidths.size());
    while (columns > 1 && columns * tile + (columns - 1) * tileSpacing > room)
        columns = (columns + 1) / 2;
    return columns;
}

} // namespace vorlenk
