/*
 * Checks how icon pictures turn into images and how those images are shared through a bounded
 * store. A picture is a value made of an icon, a frame size and a pixel ratio, and image() answers
 * for that look, not for the object asking. Sharing is seen through QImage::cacheKey(), which is
 * equal for copies of one image and differs between images drawn separately.
 */
#include "VorlenkUI/Design/Icons/PaintedIconPicture.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The glyph is sized by the frame's shorter side, so a 24 by 16 frame still holds a 16 point glyph
// and differs from the plain tray by its frame alone.
PaintedIconPicture symbol(const QString& name, QSizeF size = QSizeF(16, 16)) {
    return {
        {GlyphImage::make(Glyph::system(name), std::min(size.width(), size.height()), FontWeight::regular),
         Qt::black},
        size};
}

// Icons that differ in any one thing they show are drawn apart, each at its frame's pixels, and an icon
// never shows another's image; icons that look alike are handed one image, however many ask: a list's
// rows and the sidebars share a few looks.
TEST(PaintedIconPictureTest, EachLookIsDrawnForItselfAndAlikeIconsShareOneImage) {
    struct Case {
        const char* name;
        PaintedIconPicture picture;
        QSize pixels;
    };
    // Starts from the plain tray and changes one thing, so a row that wrongly shares an image
    // points at the property that was overlooked.
    const auto with = [](auto change) {
        PaintedIconPicture picture = symbol(QStringLiteral("tray"));
        change(picture);
        return picture;
    };
    const auto ring = [](double completion, bool completed, bool dark) {
        return PaintedIconPicture{{ProjectProgressRing{completion, completed, false, 18}, Qt::black, dark},
                                  QSizeF(18, 18)};
    };
    // The pixels are the frame times the ratio, rounded: 16 * 2 = 32, and 16.4 gives 16. That last
    // frame has as many pixels as the plain tray, yet must still get an image of its own.
    const Case cases[] = {
        {"a symbol", symbol(QStringLiteral("tray")), {16, 16}},
        {"another symbol", symbol(QStringLiteral("calendar")), {16, 16}},
        {"a drawn icon",
         with([](auto& p) {
             p.icon.shape = GlyphImage::make(Glyph::lucide(LucideIcon::star), 16, FontWeight::regular);
         }),
         {16, 16}},
        {"semibold",
         with([](auto& p) {
             p.icon.shape = GlyphImage::make(Glyph::system(QStringLiteral("tray")), 16, FontWeight::semibold);
         }),
         {16, 16}},
        {"another ink", with([](auto& p) { p.icon.ink = QColor(0x1E, 0x6F, 0xF2); }), {16, 16}},
        {"larger", symbol(QStringLiteral("tray"), QSizeF(22, 22)), {22, 22}},
        {"a wide frame", symbol(QStringLiteral("tray"), QSizeF(24, 16)), {24, 16}},
        {"a frame between whole points", symbol(QStringLiteral("tray"), QSizeF(16.4, 16.4)), {16, 16}},
        {"twice the pixels", with([](auto& p) { p.devicePixelRatio = 2; }), {32, 32}},
        {"a third done", ring(1.0 / 3, false, false), {18, 18}},
        {"two thirds done", ring(2.0 / 3, false, false), {18, 18}},
        {"a done project", ring(1, true, false), {18, 18}},
        {"a done project on a dark window", ring(1, true, true), {18, 18}},
    };
    // All looks are drawn once before any is compared, so the checks below meet a store that
    // already holds the others.
    for (const Case& c : cases)
        c.picture.image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = c.picture.image();
        EXPECT_EQ(image.size(), c.pixels);
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(image.cacheKey(), c.picture.image().cacheKey()) << "an alike icon is drawn again";
        // A copy of the picture is another object with the same look, and must be handed the same
        // image.
        EXPECT_EQ(image.cacheKey(), PaintedIconPicture(c.picture).image().cacheKey());
        for (const Case& other : cases) {
            // Compared by address, so a row skips itself but not another row that happens to look
            // alike.
            if (&other == &c)
                continue;
            EXPECT_NE(image.cacheKey(), other.picture.image().cacheKey()) << "shows " << other.name;
        }
    }
}

// A window's many icons leave a bounded store, however many looks pass through it.
TEST(PaintedIconPictureTest, TheStoreStaysBounded) {
    // The 1500 completions are all different, from 0 to 1499 / 1500, nearly three times the 512
    // images allowed, so the store has to let some go.
    for (int i = 0; i < 1500; ++i) {
        PaintedIconPicture progress{{ProjectProgressRing{i / 1500.0, false, false, 18}, Qt::black},
                                    QSizeF(18, 18)};
        EXPECT_FALSE(progress.image().isNull());
        // Checked after each image, since a bound tested at the end could miss a store that grew
        // too large in between.
        EXPECT_LE(PaintedIconPicture::keptImages(), 512);
    }
}

TEST(PaintedIconPictureTest, AFrameWithoutRoomDrawsNothing) {
    // The fractions matter as much as the zeros: 0.4 and 0.3 round to no pixels, and the answer is
    // then a null image.
    for (const QSizeF size : {QSizeF(0, 16), QSizeF(16, 0), QSizeF(0.4, 16), QSizeF(16, 0.3)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        EXPECT_TRUE(symbol(QStringLiteral("tray"), size).image().isNull());
    }
}

} // namespace
} // namespace vorlenk::test
