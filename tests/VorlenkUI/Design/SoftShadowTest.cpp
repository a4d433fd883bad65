#include "VorlenkUI/Design/Shadow/SoftShadowItem.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

int alphaAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y));
}

// The drag card's shadow: full strength under the card's middle, nothing at the image's corners, a soft
// edge that fades over the blur, and the whole shape moved down by its offset.
TEST(SoftShadow, IsSoftAtTheCardsEdgesAndLiesLowerByItsOffset) {
    const SoftShadowItem::Shape shape; // 8 pt corners, 4 pt blur, 6 pt inset, 1 pt down, black at 20 %
    const QImage image = SoftShadowItem::render(QSizeF(120, 40), 1, shape);
    ASSERT_EQ(image.size(), QSize(120, 40));
    EXPECT_NEAR(alphaAt(image, 60, 20), 51, 2);
    EXPECT_EQ(alphaAt(image, 0, 0), 0);
    EXPECT_EQ(alphaAt(image, 119, 39), 0);
    // Across the left edge (x = 6) the shadow climbs from nothing to full.
    const int outside = alphaAt(image, 1, 20);
    const int edge = alphaAt(image, 6, 20);
    const int inside = alphaAt(image, 11, 20);
    EXPECT_LT(outside, edge);
    EXPECT_LT(edge, inside);
    EXPECT_GT(edge, 10);
    EXPECT_LT(edge, 45);
    // The card spans y 7 to 35 once moved down: the rows as far above its top as below its bottom match,
    // and the shadow reaches further below the unmoved card than above it.
    EXPECT_NEAR(alphaAt(image, 60, 5), alphaAt(image, 60, 36), 2);
    EXPECT_GT(alphaAt(image, 60, 35), alphaAt(image, 60, 5));
}

TEST(SoftShadow, RendersAtTheScreensScaleAndInItsColour) {
    SoftShadowItem::Shape shape;
    shape.color = QColor(255, 0, 0, 255);
    const QImage image = SoftShadowItem::render(QSizeF(60, 30), 2, shape);
    EXPECT_EQ(image.size(), QSize(120, 60));
    EXPECT_EQ(image.devicePixelRatio(), 2);
    const QColor middle = QColor::fromRgba(image.pixel(60, 30));
    EXPECT_EQ(middle.alpha(), 255);
    EXPECT_EQ(middle.red(), 255);
    EXPECT_EQ(middle.green(), 0);
}

} // namespace
} // namespace vorlenk
