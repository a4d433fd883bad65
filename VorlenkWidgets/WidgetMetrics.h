#pragma once

namespace vorlenk {

// The text sizes and line heights the widgets are laid out with. The views take their font sizes from
// here, and the fitting of task lines counts with the same heights, so what is counted is what shows.
struct WidgetMetrics {
    static constexpr double title2Size = 17;
    static constexpr double title3Size = 15;
    static constexpr double headlineSize = 13;
    static constexpr double bodySize = 13;
    static constexpr double calloutSize = 12;
    static constexpr double subheadlineSize = 11;
    static constexpr double footnoteSize = 10;
    static constexpr double captionSize = 10;
    static constexpr double caption2Size = 9;
    static constexpr double bigNumberSize = 44;
    // The padding of every widget's content inside its window.
    static constexpr double padding = 14;

    // A text line is 1.25 of its size, rounded up to whole pixels.
    static double lineHeight(double textSize);
    // A task line: the title line (the ring's height when that is taller), and the context line under
    // it when shown.
    static double taskLineHeight(bool compact, bool showsContext);
};

} // namespace vorlenk
