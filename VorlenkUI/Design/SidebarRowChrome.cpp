/*
 * Works out the height, insets and background wash of a sidebar row from values passed in, keeping
 * no state between calls. Row height and insets start from the same height, given or taken from
 * the density, so the two must change together. For the wash, a caller first settles the drop
 * target and emphasis flags, then passes them to washColor, which picks the accent's opacity.
 */
#include "VorlenkUI/Design/SidebarRowChrome.h"

#include "VorlenkUI/Design/Appearance/SystemInk.h"
#include "VorlenkUI/Design/Type/ChromeType.h"

#include <algorithm>

namespace vorlenk {

FontSpec SidebarRowChrome::titleFont() {
    return ChromeType::sidebarRow();
}

double SidebarRowChrome::rowHeight(std::optional<double> height, RowDensity density) {
    const double h = height.value_or(density == RowDensity::compact ? 24 : 28);
    return std::max(h, contentHeight);
}

SidebarRowChrome::Insets SidebarRowChrome::insets(std::optional<double> height, RowDensity density) {
    const double h = height.value_or(density == RowDensity::compact ? 24 : 28);
    // At the regular 28 this gives (28 - 18) / 2 = 5 above and below; a given height of 10 gives
    // 0, matching the floor of 18 in rowHeight.
    const double vertical = std::max((h - contentHeight) / 2, 0.0);
    return {vertical, 1, vertical, 0};
}

bool SidebarRowChrome::isDropTargeted(const std::optional<SidebarItem>& dropItem,
                                      const std::optional<SidebarItem>& dragTargetItem) {
    // Two empty values are no match, so a row without a page stays plain when nothing is dragged.
    return dropItem && dragTargetItem && *dropItem == *dragTargetItem;
}

bool SidebarRowChrome::isEmphasised(bool windowActive, bool followsColumnFocus, bool sidebarHasFocus) {
    return windowActive && (!followsColumnFocus || sidebarHasFocus);
}

double SidebarRowChrome::selectionOpacity(bool emphasised, bool increasedContrast) {
    if (emphasised)
        return increasedContrast ? 0.40 : 0.25;
    return increasedContrast ? 0.25 : 0.14;
}

QColor SidebarRowChrome::washColor(bool isSelected, bool isDropTargeted, bool emphasised,
                                   bool increasedContrast, const QPalette& palette) {
    return washColor(isSelected, isDropTargeted, emphasised, increasedContrast,
                     SystemInks::resolve(SystemInk::accent, palette));
}

QColor SidebarRowChrome::washColor(bool isSelected, bool isDropTargeted, bool emphasised,
                                   bool increasedContrast, const QColor& accent) {
    // Tested before selection, so a selected row under a drag shows 0.25 even where its own wash
    // would be 0.40.
    if (isDropTargeted)
        return SystemInks::withOpacity(accent, 0.25);
    if (!isSelected)
        return Qt::transparent;
    return SystemInks::withOpacity(accent, selectionOpacity(emphasised, increasedContrast));
}

double SidebarRowChrome::gapHeight(std::optional<double> height, RowDensity density) {
    return height.value_or(density == RowDensity::compact ? 9 : 13);
}

} // namespace vorlenk
