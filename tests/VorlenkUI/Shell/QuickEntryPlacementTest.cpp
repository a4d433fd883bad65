/*
 * Checks the geometry of the quick entry panel as plain calculations, with no window or real
 * screen involved. The tests cover where the panel opens, when its height changes, how tall its
 * text field grows and how its frame is stored as text. An empty optional stands for "no answer",
 * such as no position, no resize or an unreadable frame.
 */
#include "VorlenkUI/Shell/QuickEntry/QuickEntryPlacement.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using Screen = QuickEntryPlacement::Screen;

// One opening position; the panel height is the same 140 for all cases and is passed in the call.
struct PlaceCase {
    const char* name;
    QPoint pointer;
    std::optional<QRect> stored;
    std::optional<QPoint> topLeft;
};

TEST(QuickEntryPlacement, OpensWhereLeftOnTheScreenUnderThePointerElseCentred) {
    // Two screens side by side; the first has a 30 px panel along its top.
    const std::vector<Screen> screens{{QRect(0, 0, 1920, 1080), QRect(0, 30, 1920, 1050)},
                                      {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)}};
    // The default position is centred across the usable area with its middle a third of the way
    // down. On the first screen x is (1920 - 680) / 2 = 620 and y is 30 + 1050 / 3 - 140 / 2 =
    // 310. A stored frame counts only on the pointer's screen; the one at y = 10 is dropped
    // because usable space starts at 30.
    const std::vector<PlaceCase> cases{
        {"first screen, nothing stored", {100, 100}, std::nullopt, QPoint(620, 30 + 350 - 70)},
        {"second screen, nothing stored", {2000, 500}, std::nullopt, QPoint(1920 + 640 - 340, 341 - 70)},
        {"stored on the screen under the pointer",
         {2000, 500},
         QRect(2100, 200, 680, 160),
         QPoint(2100, 200)},
        {"stored on the other screen", {100, 100}, QRect(2100, 200, 680, 160), QPoint(620, 310)},
        {"stored top centre under the panel strip", {100, 100}, QRect(100, 10, 680, 140), QPoint(620, 310)},
        {"stored with no width", {100, 100}, QRect(100, 100, 0, 140), QPoint(620, 310)},
        {"pointer off every screen uses the first", {-50, -50}, std::nullopt, QPoint(620, 310)},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(QuickEntryPlacement::topLeft(screens, c.pointer, c.stored, 140), c.topLeft) << c.name;
    // With no screens there is nothing to place the panel on, so no position comes back.
    EXPECT_EQ(QuickEntryPlacement::topLeft({}, {0, 0}, std::nullopt, 140), std::nullopt);
}

TEST(QuickEntryPlacement, FitsOnlyChangesOfMoreThanHalfAPixel) {
    // Columns are current height, chrome, content height and the new height, if any. Chrome of 28
    // plus content of 112 makes the current 140, so nothing changes. A negative chrome takes
    // nothing off: 150 stays 150. A difference of exactly 0.5 is still ignored.
    const std::vector<std::tuple<int, int, double, std::optional<int>>> cases{{140, 0, 140.0, std::nullopt},
                                                                              {140, 0, 140.5, std::nullopt},
                                                                              {140, 0, 139.5, std::nullopt},
                                                                              {140, 0, 140.6, 141},
                                                                              {140, 0, 96.0, 96},
                                                                              {140, 28, 112.0, std::nullopt},
                                                                              {140, -5, 150.0, 150}};
    for (const auto& [current, chrome, content, expected] : cases)
        EXPECT_EQ(QuickEntryPlacement::fittedHeight(current, chrome, content), expected) << content;
}

TEST(QuickEntryPlacement, TheFieldGrowsALineAtATimeUpToEightThenScrolls) {
    constexpr double line = 20;
    // text height, field height, scrolls
    const std::vector<std::tuple<double, double, bool>> cases{
        {0, 28, false},    {12, 28, false},   {20, 28, false},  {40, 48, false},
        {160, 168, false}, {161, 168, false}, {162, 168, true}, {400, 168, true},
    };
    for (const auto& [text, height, scrolls] : cases) {
        EXPECT_DOUBLE_EQ(QuickEntryPlacement::fieldHeight(text, line), height) << text;
        EXPECT_EQ(QuickEntryPlacement::fieldScrolls(text, line), scrolls) << text;
    }
}

TEST(QuickEntryPlacement, TheStoredFrameTextReadsBack) {
    // The negative x shows that an origin left of zero survives the round trip, whereas a negative
    // width is refused below.
    const QRect frame(-40, 120, 680, 152);
    EXPECT_EQ(QuickEntryPlacement::frameText(frame), QStringLiteral("{{-40, 120}, {680, 152}}"));
    EXPECT_EQ(QuickEntryPlacement::frameFromText(QuickEntryPlacement::frameText(frame)), frame);
    for (const char* bad : {"", "{{1, 2}, {3}}", "1,2,3,4", "{{a, 2}, {3, 4}}", "{{1, 2}, {-3, 4}}"})
        EXPECT_EQ(QuickEntryPlacement::frameFromText(QString::fromLatin1(bad)), std::nullopt) << bad;
}

} // namespace
} // namespace vorlenk
