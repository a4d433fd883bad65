/*
 * Holds the two decisions behind the focus ring: whether a control gets one, and which rectangle
 * and corner radius it has. The first depends on flags describing the control and on whether focus
 * came by keyboard. The second is pure geometry and gives no frame when there is nothing sensible
 * to draw.
 */
#include "VorlenkUI/Design/Focus/FocusRingStyle.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using Holder = FocusRingStyle::Holder;
using Frame = FocusRingStyle::Frame;

TEST(FocusRingStyle, OnlyTheKeyboardRingsAShownControlThatTabReachesOrThatEditsText) {
    struct Case {
        const char* name;
        Holder holder;
        bool byKeyboard;
        bool rings;
    };
    // Flags left out are false, so the hidden button is one without onScreen. A ring needs the
    // keyboard, a control on screen that does not mark itself, and either takesTab or editsText.
    const Case cases[] = {
        {"a button tabbed to", {.takesTab = true, .onScreen = true}, true, true},
        {"a button clicked", {.takesTab = true, .onScreen = true}, false, false},
        {"a text field a key opened", {.editsText = true, .onScreen = true}, true, true},
        {"a text field clicked", {.takesTab = true, .editsText = true, .onScreen = true}, false, false},
        {"a list marking its own row",
         {.takesTab = true, .marksItself = true, .onScreen = true},
         true,
         false},
        {"an item drawing its own ring",
         {.editsText = true, .marksItself = true, .onScreen = true},
         true,
         false},
        {"a hidden or faded-out button", {.takesTab = true}, true, false},
        {"a scope the keyboard rests in", {.onScreen = true}, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FocusRingStyle::rings(c.holder, c.byKeyboard), c.rings) << c.name;
}

TEST(FocusRingStyle, TheRingStandsOffTheControlRoundedAsItIsAndStaysWholeInsideItsBounds) {
    const QRectF window(0, 0, 800, 600);
    struct Case {
        const char* name;
        QRectF control;
        double radius;
        QRectF bounds;
        std::optional<Frame> frame;
    };
    // The ring stands 3 points outside the control, and the radius grows by the same 3. Half
    // points move inwards: 97.5 to 183.5 becomes 98 to 183. Clipping comes on top: the rows 47 to
    // 77 cut at 60 leave 17, and the radius 9 is limited to half of that, 8.5. In the last row
    // just 3 points of height remain, too few for a ring.
    const Case cases[] = {
        {"in the open", {100, 50, 80, 24}, 6, window, Frame{{97, 47, 86, 30}, 9}},
        {"on half points, rounded inwards", {100.5, 50.5, 80, 24}, 6, window, Frame{{98, 48, 85, 29}, 9}},
        {"against the window's corner", {0, 0, 80, 24}, 6, window, Frame{{0, 0, 83, 27}, 9}},
        {"cut by a clipping view", {100, 50, 80, 24}, 6, {0, 60, 800, 540}, Frame{{97, 60, 86, 17}, 8.5}},
        {"a square control, round as a pill", {10, 10, 20, 20}, 10, window, Frame{{7, 7, 26, 26}, 13}},
        {"a control without rounding", {10, 10, 40, 20}, 0, window, Frame{{7, 7, 46, 26}, 3}},
        {"wholly outside the bounds", {100, 50, 80, 24}, 6, {0, 200, 800, 400}, std::nullopt},
        {"of no size", {100, 50, 0, 24}, 6, window, std::nullopt},
        {"too thin a sliver to draw", {100, 50, 80, 24}, 6, {0, 73.5, 800, 526.5}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Frame> frame = FocusRingStyle::frame(c.control, c.radius, c.bounds);
        EXPECT_EQ(frame.has_value(), c.frame.has_value()) << c.name;
        // Reads the frames only if both exist; a mismatch has already been reported above.
        if (frame && c.frame) {
            EXPECT_EQ(frame->rect, c.frame->rect) << c.name;
            EXPECT_DOUBLE_EQ(frame->radius, c.frame->radius) << c.name;
        }
    }
}

} // namespace
} // namespace vorlenk
