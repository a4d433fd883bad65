/*
 * Checks layout and appearance rules through tables: a row holds the inputs and the exact result,
 * and a loop hands the inputs to the rule and compares. The rules work on plain sizes, rectangles,
 * states and palettes, so no widget or window is created. PresenceBinding is the exception in
 * form, driven step by step through two closures over local state. The strong-border test also
 * writes the current DisplayAccessibility, which the style reads, and puts the defaults back
 * before it goes on.
 */
#include "VorlenkUI/Design/Appearance/AppearancePalette.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/FlatControl.h"
#include "VorlenkUI/Design/FlowLayout.h"
#include "VorlenkUI/Design/Picker/PickerPlacement.h"
#include "VorlenkUI/Design/Picker/PickerSurfaceControls.h"
#include "VorlenkUI/Design/Picker/PickerSurfaceStyle.h"
#include "VorlenkUI/Design/PlatformMoveDirection.h"
#include "VorlenkUI/Design/PresenceBinding.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using Arrangement = FlowLayout::Arrangement;

TEST(FlowLayout, WrapsWhenTheNextChildWouldPassTheWidth) {
    struct Case {
        const char* name;
        std::vector<QSizeF> sizes;
        double width;
        Arrangement result;
    };
    // In the first row the second child starts at 40 + 6 = 46 and ends at 86. A third at 92 would
    // end at 132, past 100, so it opens a new line at y = 20 + 6 = 26, and the whole takes 86 by
    // 46. A child that is too wide for any line stays whole, and the reported width grows to 150
    // with it.
    const Case cases[] = {
        {"three of 40 in 100", {{40, 20}, {40, 20}, {40, 20}}, 100, {{{0, 0}, {46, 0}, {0, 26}}, {86, 46}}},
        {"a wide first child overflows", {{150, 20}, {10, 20}}, 100, {{{0, 0}, {0, 26}}, {150, 46}}},
        {"ending exactly at the width stays", {{40, 20}, {54, 20}}, 100, {{{0, 0}, {46, 0}}, {100, 20}}},
        {"a tall chip pushes only lines below",
         {{40, 20}, {40, 50}, {40, 10}, {40, 10}},
         100,
         {{{0, 0}, {46, 0}, {0, 56}, {46, 56}}, {86, 66}}},
        {"unlimited keeps one line",
         {{40, 20}, {400, 20}},
         FlowLayout::unlimited,
         {{{0, 0}, {46, 0}}, {446, 20}}},
        {"no children", {}, 100, {{}, {0, 0}}},
    };
    // The 6 is the gap both between neighbours and between lines. A line is as high as its tallest
    // child: the chip of 50 puts the next line at 50 + 6 = 56, and that line's 10 makes the total
    // 66.
    const FlowLayout layout{6};
    for (const Case& c : cases)
        EXPECT_EQ(layout.arrange(c.sizes, c.width), c.result) << c.name;
}

TEST(PresenceBinding, DismissesOnlyWhatIsStillShown) {
    bool shown = true;
    int dismissals = 0;
    // The first closure answers whether the thing is shown, the second takes it away. The state
    // stays with the caller, here in the local flag.
    const PresenceBinding binding{[&] { return shown; },
                                  [&] {
                                      ++dismissals;
                                      // The getter reads this flag, so clearing it here is what
                                      // lets get() answer false at the end.
                                      shown = false;
                                  }};
    EXPECT_TRUE(binding.get());
    // Setting true presents nothing and must not reach the dismissing closure.
    binding.set(true);
    EXPECT_EQ(dismissals, 0);
    binding.set(false);
    EXPECT_EQ(dismissals, 1);
    // By now the flag is false, so a repeated dismissal is dropped and the count stays at 1.
    binding.set(false);
    EXPECT_EQ(dismissals, 1);
    EXPECT_FALSE(binding.get());
}

TEST(PlatformMoveDirection, OnlyTheFourArrows) {
    EXPECT_EQ(moveDirection(Qt::Key_Up), PlatformMoveDirection::up);
    EXPECT_EQ(moveDirection(Qt::Key_Down), PlatformMoveDirection::down);
    EXPECT_EQ(moveDirection(Qt::Key_Left), PlatformMoveDirection::left);
    EXPECT_EQ(moveDirection(Qt::Key_Right), PlatformMoveDirection::right);
    // Any direction, even the first in the enumeration, counts as a result; other keys give an
    // empty one, which is what tests false here.
    EXPECT_FALSE(moveDirection(Qt::Key_PageDown));
    EXPECT_FALSE(moveDirection(Qt::Key_Home));
}

TEST(FlatControl, AppearanceByState) {
    using Role = FlatControl::Role;
    using F = FlatControl::Foreground;
    using S = FlatControl::Surface;
    constexpr auto neutral = S::Kind::neutral;
    constexpr auto accent = S::Kind::accent;
    struct Case {
        Role role;
        bool on, pressed, hovered, enabled;
        FlatControl::Appearance appearance;
    };
    // The rows follow the order of precedence. Disabled comes first: no surface and 0.45 opacity,
    // whatever else is set, with the ink chosen by role. Then on: accent ink over an accent wash
    // of 0.28 pressed, 0.22 hovered or 0.15 at rest. Then off: a neutral wash of 0.12 pressed,
    // 0.07 hovered or none at rest. Pressed wins over hovered, and a plain control that is off
    // turns from secondary to primary ink once it is hovered.
    const Case cases[] = {
        {Role::action, false, true, true, false, {F::accent, std::nullopt, 0.45}},
        {Role::plain, true, true, true, false, {F::secondary, std::nullopt, 0.45}},
        {Role::select, true, false, false, false, {F::primary, std::nullopt, 0.45}},
        {Role::plain, true, true, true, true, {F::accent, S{accent, 0.28}, 1}},
        {Role::select, true, false, true, true, {F::accent, S{accent, 0.22}, 1}},
        {Role::action, true, false, false, true, {F::accent, S{accent, 0.15}, 1}},
        {Role::plain, false, false, false, true, {F::secondary, std::nullopt, 1}},
        {Role::plain, false, false, true, true, {F::primary, S{neutral, 0.07}, 1}},
        {Role::plain, false, true, true, true, {F::primary, S{neutral, 0.12}, 1}},
        {Role::select, false, false, false, true, {F::primary, std::nullopt, 1}},
        {Role::select, false, false, true, true, {F::primary, S{neutral, 0.07}, 1}},
        {Role::select, false, true, false, true, {F::primary, S{neutral, 0.12}, 1}},
        {Role::action, false, false, false, true, {F::accent, std::nullopt, 1}},
        {Role::action, false, true, false, true, {F::accent, S{neutral, 0.12}, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlatControl::appearance(c.role, c.on, c.pressed, c.hovered, c.enabled), c.appearance)
            << int(c.role) << c.on << c.pressed << c.hovered << c.enabled;
    }
}

TEST(FlatControl, Colours) {
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    palette.setColor(QPalette::Highlight, QColor(0, 100, 200));
    // No surface becomes a fully transparent colour, so a caller can paint the result without a
    // special case.
    EXPECT_EQ(FlatControl::surfaceColor(std::nullopt, palette).alpha(), 0);
    const QColor wash =
        FlatControl::surfaceColor(FlatControl::Surface{FlatControl::Surface::Kind::accent, 0.28}, palette);
    // rgb() leaves the alpha out, so this compares the hue alone; the strength is checked on its
    // own below.
    EXPECT_EQ(wash.rgb(), QColor(0, 100, 200).rgb());
    // QColor keeps alpha as an integer, so 0.28 does not come back exactly and needs a tolerance.
    EXPECT_NEAR(wash.alphaF(), 0.28, 0.01);
    EXPECT_EQ(FlatControl::foregroundColor(FlatControl::Foreground::accent, palette), QColor(0, 100, 200));
    EXPECT_NEAR(FlatControl::foregroundColor(FlatControl::Foreground::secondary, palette).alphaF(), 0.55,
                0.01);
}

using Edge = PickerPlacement::Edge;

TEST(PickerPlacement, BesideTheControlFlippedAndClamped) {
    const QRectF window(0, 0, 800, 600);
    struct Case {
        const char* name;
        Edge edge;
        QRectF anchor;
        QSizeF size;
        QPointF origin;
    };
    // The surface stands 6 from the control: below, y = 100 + 20 + 6 = 126. When the wanted side
    // lacks room the opposite one is tried: from 526 a height of 150 would end at 676, past 600,
    // so it goes above at 500 - 6 - 150 = 344. Then come the sides across, right before left: 100
    // + 80 + 6 = 186, or 650 - 6 - 200 = 444. With no side left, it goes below and is clamped, 600
    // - 400 = 200.
    const Case cases[] = {
        {"below with room", Edge::bottom, {100, 100, 80, 20}, {200, 150}, {100, 126}},
        {"above near the lower edge", Edge::bottom, {100, 500, 80, 20}, {200, 150}, {100, 344}},
        {"no room above or below: beside on the right, clamped to the bottom",
         Edge::bottom,
         {100, 250, 80, 20},
         {200, 400},
         {186, 200}},
        {"no room above, below or right: on the left", Edge::top, {650, 250, 80, 20}, {200, 400}, {444, 200}},
        {"no room on any side: below, clamped to the bottom",
         Edge::bottom,
         {300, 250, 80, 20},
         {500, 400},
         {300, 200}},
        {"no room left or right: below", Edge::trailing, {300, 100, 80, 20}, {500, 150}, {300, 126}},
        {"top with room above", Edge::top, {100, 300, 80, 20}, {200, 150}, {100, 144}},
        {"top near the upper edge flips below", Edge::top, {100, 50, 80, 20}, {200, 150}, {100, 76}},
        {"trailing with room", Edge::trailing, {100, 100, 80, 20}, {200, 150}, {186, 100}},
        {"trailing at the right edge flips left", Edge::trailing, {700, 100, 80, 20}, {200, 150}, {494, 100}},
        {"leading with room", Edge::leading, {400, 100, 80, 20}, {200, 150}, {194, 100}},
        {"leading at the left edge flips right", Edge::leading, {50, 100, 80, 20}, {200, 150}, {136, 100}},
        {"clamped from the right edge", Edge::bottom, {700, 100, 80, 20}, {200, 150}, {600, 126}},
        {"tops aligned, clamped at the bottom", Edge::trailing, {100, 550, 80, 20}, {200, 150}, {186, 450}},
        {"wider than the window sticks to its left", Edge::bottom, {300, 100, 80, 20}, {1000, 150}, {0, 126}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickerPlacement::origin(c.edge, c.anchor, c.size, window), c.origin) << c.name;
    // A surface with no width or no height gets no origin at all, rather than a point at which
    // nothing would show.
    EXPECT_FALSE(PickerPlacement::origin(Edge::bottom, {0, 0, 10, 10}, {0, 20}, window));
    EXPECT_FALSE(PickerPlacement::origin(Edge::bottom, {0, 0, 10, 10}, {20, 0}, window));
}

TEST(PickerPlacement, ASurfaceLargerThanTheWindowIsCutToItAndScrollsToWhatTakesTheKeyboard) {
    const QRectF window(0, 0, 800, 600);
    // Width and height are cut independently: the side that fits keeps its length.
    EXPECT_EQ(PickerPlacement::fitted({1000, 150}, window), QSizeF(800, 150));
    EXPECT_EQ(PickerPlacement::fitted({200, 700}, window), QSizeF(200, 600));
    EXPECT_EQ(PickerPlacement::fitted({200, 150}, window), QSizeF(200, 150));
    // Cut to the window's height, it opens beside the control and reaches from the top to the bottom.
    EXPECT_EQ(PickerPlacement::origin(Edge::bottom, {100, 100, 80, 20}, {200, 700}, window), QPointF(186, 0));

    const QRectF area(0, 0, 720, 400);
    struct Centred {
        const char* name;
        QSizeF size;
        std::optional<QRectF> frame;
    };
    // The left edge is (720 - 332) / 2 = 194. The top is 56 as long as the surface ends inside: 56
    // + 380 = 436 passes 400, so it moves up to 400 - 380 = 20. A height of 500 is first cut to
    // 400, which leaves 0 for the top.
    const Centred centred[] = {
        {"with room below", {332, 200}, QRectF(194, 56, 332, 200)},
        {"moved up to end inside", {332, 380}, QRectF(194, 20, 332, 380)},
        {"taller than the area: cut to it", {332, 500}, QRectF(194, 0, 332, 400)},
        {"wider than the area: cut to it", {900, 100}, QRectF(0, 56, 720, 100)},
        {"of no size", {0, 100}, std::nullopt},
    };
    for (const Centred& c : centred)
        EXPECT_EQ(PickerPlacement::centred(c.size, area, 56), c.frame) << c.name;

    struct Reveal {
        const char* name;
        double offset;
        double top;
        double bottom;
        double revealed;
    };
    // A view 100 high over content 300 high.
    const Reveal reveals[] = {
        {"below the view: scrolled up to its bottom", 0, 150, 170, 70},
        {"above the view: scrolled down to its top", 100, 50, 70, 50},
        {"in view: left where it is", 40, 60, 90, 40},
        {"taller than the view: its top", 0, 120, 260, 120},
        {"near the end: no further than the content", 0, 280, 300, 200},
    };
    // The offset moves no more than is needed: for 150 to 170 in a view of 100 it becomes 170 -
    // 100 = 70. Something 140 high cannot fit, so its top wins, at 120. The offset ends at 300 -
    // 100 = 200, where the content's end meets the view's.
    for (const Reveal& c : reveals)
        EXPECT_DOUBLE_EQ(PickerPlacement::revealed(c.offset, 100, 300, c.top, c.bottom), c.revealed)
            << c.name;
    // Here the furthest offset would be 80 - 100 = -20; zero is the floor, so the old 50 is
    // dropped.
    EXPECT_DOUBLE_EQ(PickerPlacement::revealed(50, 100, 80, 0, 10), 0) << "content shorter than the view";
}

TEST(PickerSurfaceStyle, StrongBorderWhenTheDesktopAsksForLessTransparencyOrMoreContrast) {
    const std::pair<DisplayAccessibility, bool> cases[] = {
        {{}, false},
        {{.reduceMotion = true}, false},
        {{.reduceTransparency = true}, true},
        {{.increaseContrast = true}, true},
    };
    // The settings are set anew for each row because opaque() takes no argument and reads the
    // current ones. Reduced motion alone must leave the answer false.
    for (const auto& [settings, opaque] : cases) {
        DisplayAccessibility::setCurrent(settings);
        EXPECT_EQ(PickerSurfaceStyle::opaque(), opaque);
    }
    // The current settings outlive the test, so the last row's contrast would otherwise reach the
    // tests that run after it.
    DisplayAccessibility::setCurrent({});
    const QPalette palette = AppearancePalette::light();
    // The strength is passed in here, so both borders can be compared under the default settings.
    EXPECT_NEAR(PickerSurfaceStyle::border(palette, true).alphaF(), 0.4, 0.01);
    EXPECT_NEAR(PickerSurfaceStyle::border(palette, false).alphaF(), 0.12, 0.01);
}

// The surface is drawn in the window's appearance, opaque: its ground is the palette's raised ground and
// its strokes and washes are the palette's text ink, dark on light and light on dark.
TEST(PickerSurfaceStyle, FollowsTheWindowsAppearanceAndIsOpaque) {
    const struct {
        const char* name;
        QPalette palette;
        bool darkGround;
    } cases[] = {{"light", AppearancePalette::light(), false}, {"dark", AppearancePalette::dark(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor ground = PickerSurfaceStyle::ground(c.palette);
        EXPECT_EQ(ground.alphaF(), 1);
        EXPECT_EQ(ground, c.palette.color(QPalette::Base));
        // Lightness below one half is what counts as dark, which would catch the two palettes
        // being swapped.
        EXPECT_EQ(ground.lightnessF() < 0.5, c.darkGround);
        for (const QColor& wash :
             {PickerSurfaceStyle::stroke(c.palette), PickerSurfaceStyle::hoverFill(c.palette),
              PickerSurfaceStyle::fieldFill(c.palette)}) {
            // The three washes share the text ink and differ from it by alpha, kept under one half
            // so that the ground still shows through.
            EXPECT_EQ(wash.rgb(), c.palette.color(QPalette::WindowText).rgb());
            EXPECT_LT(wash.alphaF(), 0.5);
        }
    }
}

TEST(PickerSurfaceControls, PressedWinsAndOnlyTheChipDims) {
    using Kind = PickerSurfaceControls::Kind;
    const QPalette palette = AppearancePalette::dark();
    struct Case {
        Kind kind;
        bool pressed, hovered;
        QColor fill;
    };
    // At rest the chip alone has a fill; a row and a tile are transparent until they are hovered
    // or pressed.
    const Case cases[] = {
        {Kind::chip, true, true, PickerSurfaceStyle::pressedFill(palette)},
        {Kind::chip, false, true, PickerSurfaceStyle::hoverFill(palette)},
        {Kind::chip, false, false, PickerSurfaceStyle::fieldFill(palette)},
        {Kind::flatRow, true, false, PickerSurfaceStyle::pressedFill(palette)},
        {Kind::flatRow, false, true, PickerSurfaceStyle::hoverFill(palette)},
        {Kind::flatRow, false, false, Qt::transparent},
        {Kind::tile, true, true, PickerSurfaceStyle::pressedFill(palette)},
        {Kind::tile, false, false, Qt::transparent},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickerSurfaceControls::fill(c.kind, c.pressed, c.hovered, palette), c.fill);
    EXPECT_EQ(PickerSurfaceControls::opacity(Kind::chip, false), 0.4);
    EXPECT_EQ(PickerSurfaceControls::opacity(Kind::chip, true), 1);
    EXPECT_EQ(PickerSurfaceControls::opacity(Kind::flatRow, false), 1);
    EXPECT_EQ(PickerSurfaceControls::opacity(Kind::tile, false), 1);
}

// Tiles of 4 padding and 4 apart: 4 titles of 70 need 4 * 78 + 3 * 4 = 324.
TEST(PickerSurfaceControls, TilesGoFewerARowWhenTheirTitlesWouldRunTogether) {
    struct Case {
        const char* name;
        std::vector<double> titles;
        double room;
        int columns;
    };
    // The widest title sets the width of all columns, and the count is halved, rounding up, until
    // the row fits. At 323 four columns need 324, so two are used, although three would fit in 3 *
    // 78 + 2 * 4 = 242. Three titles in 200 go to two columns, 2 * 78 + 4 = 160. The count ends at
    // 1, even for a title wider than the room or for no titles.
    const Case cases[] = {
        {"all fit", {70, 50, 60, 40}, 324, 4},
        {"a point short", {70, 50, 60, 40}, 323, 2},
        {"the widest sets every column", {20, 20, 20, 90}, 300, 2},
        {"halves again", {150, 10, 10, 10}, 200, 1},
        {"an odd count rounds up", {70, 70, 70}, 200, 2},
        {"one", {500}, 100, 1},
        {"none", {}, 100, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickerSurfaceControls::tileColumns(c.titles, c.room), c.columns) << c.name;
}

} // namespace
} // namespace vorlenk
