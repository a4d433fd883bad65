#pragma once

namespace vorlenk {

// The content column of a page (task lists, collections, tags, logbook, trash): it keeps at most 1008
// points of width at the window's leading side, and its bars are pinned to the top edge while the page
// scrolls under them.
struct ContentColumnChrome {
    static constexpr double maxWidth = 1008;

    // The column's width in a content area `available` points wide.
    static double width(double available) { return available < maxWidth ? available : maxWidth; }
};

} // namespace vorlenk
