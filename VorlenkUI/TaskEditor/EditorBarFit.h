#pragma once

#include <vector>

namespace vorlenk {

// How the editor's bar fits the width it is given: each button keeps its whole title while they all fit;
// short of room, the titles that tell the task's own values (its days, its repeat) are cut to a common
// width with an ellipsis, not below 96 points; then the fixed words (When, Deadline, Tags, Options) give
// way to their glyphs, all together, and the told values are cut as far as 48 points; then they too give
// way to their glyphs, the last first. A button left with its glyph keeps its title as its tooltip, and
// no button ever leaves the bar.
struct EditorBarFit {
    static constexpr double comfortableTitle = 96;
    static constexpr double shortestTitle = 48;

    struct Button {
        // The button with its glyph alone, and its title's own width.
        double glyphWidth = 0;
        double titleWidth = 0;
        // The title tells the task's value rather than naming the button.
        bool tellsValue = false;
    };

    // The room each button's title gets: its whole width, a narrower width it is cut to, or 0 for the
    // glyph alone. `fixedWidth` is what the rest of the bar takes (the spacing, the attach control);
    // `titleGap` is added between a glyph and a title.
    static std::vector<double> titleRooms(const std::vector<Button>& buttons, double titleGap,
                                          double fixedWidth, double availableWidth);
    static double width(const std::vector<Button>& buttons, const std::vector<double>& rooms, double titleGap,
                        double fixedWidth);
};

} // namespace vorlenk
