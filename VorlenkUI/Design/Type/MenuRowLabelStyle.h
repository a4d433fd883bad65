#pragma once

namespace vorlenk {

// The label of an account menu or sync status row: its icon centred in a column of fixed width, then
// the title, so titles line up whatever the icons' widths.
struct MenuRowLabelStyle {
    static constexpr double iconWidth = 20;
    static constexpr double spacing = 6;
};

} // namespace vorlenk
