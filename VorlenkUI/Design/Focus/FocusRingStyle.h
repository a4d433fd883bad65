#pragma once

#include <QRectF>
#include <optional>

namespace vorlenk {

// The keyboard's ring around the control that holds it: a 2-point line in the accent, 1 point clear of
// the control's edge and rounded as the control is, drawn whole inside the window and the views that
// clip the control, and shown only when the keyboard took the control there (a Tab, a shortcut, a key
// that opened what holds it), never for a click. Lists, menus and popups mark their own current row, and
// an item can say it draws its own focus; those get no ring.
struct FocusRingStyle {
    // The line's width and how far its outer edge stands off the control's edge.
    static constexpr double lineWidth = 2;
    static constexpr double outset = 3;
    // For a control that draws no rounded background of its own.
    static constexpr double defaultRadius = 4;

    // What the window knows of the item that holds the keyboard.
    struct Holder {
        // Tab can reach it.
        bool takesTab = false;
        // An editable text field or area, which a program may focus without Tab reaching it.
        bool editsText = false;
        // A list, a menu, a popup or an item that said it draws its own focus.
        bool marksItself = false;
        // Shown: visible and not wholly transparent.
        bool onScreen = false;
        bool operator==(const Holder&) const = default;
    };

    struct Frame {
        QRectF rect;
        double radius = 0;
        bool operator==(const Frame&) const = default;
    };

    // Whether the holder shows the ring; `byKeyboard` says the keyboard brought it there.
    static bool rings(const Holder& holder, bool byKeyboard);
    // The ring around a control at `control` whose corners are rounded by `controlRadius`, within
    // `bounds` (the window cut by every view that clips the control), on whole points; a ring that would
    // cross those bounds is pulled in to lie along them. None for a control of no size or wholly outside.
    static std::optional<Frame> frame(const QRectF& control, double controlRadius, const QRectF& bounds);
};

} // namespace vorlenk
