#pragma once

namespace vorlenk {

// How far a list scrolls on each frame while a dragged row is held near its top or bottom edge, so a drag
// reaches rows out of sight: nothing outside the edge bands, then faster the deeper the pointer goes into
// a band, at full speed on the edge and past it. The list never scrolls past its content.
struct DragEdgeScroll {
    // The band along each edge, in pixels, at most a quarter of the list's height.
    static constexpr double band = 48;
    // The most one frame scrolls, in pixels.
    static constexpr double fastest = 20;
    // One frame of the scroll, in milliseconds.
    static constexpr int frameMs = 16;

    struct View {
        // The pointer's height in the list, from its top edge.
        double pointerY = 0;
        double height = 0;
        // Where the list's content stands and how far it reaches.
        double contentY = 0;
        double originY = 0;
        double contentHeight = 0;
    };

    // The change of `contentY` for one frame: negative up, positive down, 0 when the pointer is not in a
    // band or the list is already at that end.
    static double step(const View& view);
};

} // namespace vorlenk
