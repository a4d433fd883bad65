#pragma once

#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Design/Type/FontSpec.h"
#include "VorlenkUI/Model/SidebarItem.h"

#include <QColor>
#include <QPalette>
#include <optional>

namespace vorlenk {

// The metrics and the selection wash of a sidebar row. A row is at least 18 points tall, 28 (24
// compact) unless given a height, with its content centred by equal top and bottom insets. The wash
// is a rounded rectangle (radius 5) inset 8 points at each side: the drop highlight while a drag hovers
// the row's page, else the accent when selected, stronger when emphasised and with increased contrast.
struct SidebarRowChrome {
    struct Insets {
        double top, leading, bottom, trailing;
        bool operator==(const Insets&) const = default;
    };

    static constexpr double contentHeight = 18;
    static constexpr double washInset = 8;
    static constexpr double washCornerRadius = 5;
    static constexpr double labelSpacing = 6;
    static constexpr double iconSize = 16;

    // The sidebar's row font: the system font at 15 points.
    static FontSpec titleFont();
    static double rowHeight(std::optional<double> height, RowDensity density);
    static Insets insets(std::optional<double> height, RowDensity density);

    // Whether a drag hovers this row: the row stands for a page and the drag's current target is the
    // sidebar case carrying the same page.
    static bool isDropTargeted(const std::optional<SidebarItem>& dropItem,
                               const std::optional<SidebarItem>& dragTargetItem);
    // Emphasised in an active window when the wash does not follow column focus, or when the sidebar
    // holds keyboard focus.
    static bool isEmphasised(bool windowActive, bool followsColumnFocus, bool sidebarHasFocus);
    // The wash's opacity of the accent: 0.25 / 0.14 standard, 0.40 / 0.25 increased contrast.
    static double selectionOpacity(bool emphasised, bool increasedContrast);
    // Clear, the drop highlight (accent at 0.25), or the selection wash.
    static QColor washColor(bool isSelected, bool isDropTargeted, bool emphasised, bool increasedContrast,
                            const QPalette& palette);
    // The same with the accent given, as a view's palette holds it.
    static QColor washColor(bool isSelected, bool isDropTargeted, bool emphasised, bool increasedContrast,
                            const QColor& accent);

    // The leading indent of a nested row and its guide line: 1 point wide at 8.5 points, reaching 5 (3
    // compact) points beyond the row at top and bottom so the guides of consecutive rows meet.
    static constexpr double nestedIndent = 14;
    static constexpr double guideOffset = 8.5;
    static double guideOverhang(RowDensity density) { return density == RowDensity::compact ? 3 : 5; }
    // A spacer row between groups: 13 (9 compact) unless given.
    static double gapHeight(std::optional<double> height, RowDensity density);
    // The sidebar list's least row height, so gap rows can be short: 4 (2 compact).
    static double listMinimumRowHeight(RowDensity density) { return density == RowDensity::compact ? 2 : 4; }
};

} // namespace vorlenk
