#include "VorlenkUI/Shell/FirstFrame/FirstFramePictures.h"

#include <gtest/gtest.h>
#include <thread>

namespace vorlenk::test {
namespace {

PaintedIconPicture glyph(Glyph shown, double side, std::optional<FontWeight> weight, QColor ink) {
    GlyphImage image = GlyphImage::make(std::move(shown), side, weight.value_or(FontWeight::regular));
    image.weight = weight;
    return {{image, ink}, QSizeF(side, side)};
}

// Every look of a glyph icon the views draw reads back as the very picture it was written from, so the
// image made ahead is the one its item asks for: an ink at some opacity keeps its sixteen-bit channels, a
// size between whole points and a weight left to the default stay as they were.
TEST(FirstFramePicturesTest, AGlyphPictureReadsBackAsItself) {
    QColor translucent = Qt::black;
    translucent.setAlphaF(0.55f);
    PaintedIconPicture dark = glyph(Glyph::system(QStringLiteral("tray")), 18, FontWeight::medium, Qt::white);
    dark.icon.dark = true;
    PaintedIconPicture wide =
        glyph(Glyph::lucide(LucideIcon::star), 16, FontWeight::bold, QColor(0x1E, 0x6F, 0xF2));
    wide.size = QSizeF(24.5, 16);
    wide.devicePixelRatio = 1.25;
    const PaintedIconPicture cases[] = {
        glyph(Glyph::system(QStringLiteral("calendar")), 20, FontWeight::regular, Qt::black),
        glyph(Glyph::system(QStringLiteral("calendar")), 20.0 / 3, std::nullopt, translucent),
        glyph(Glyph::lucide(LucideIcon::timer), 14, FontWeight::semibold, QColor(0xF5, 0xC5, 0x18)),
        dark,
        wide,
    };
    for (const PaintedIconPicture& picture : cases) {
        const QString text = FirstFramePictures::text(picture);
        SCOPED_TRACE(text.toStdString());
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(FirstFramePictures::parse(text), picture);
    }
}

// A ring is left to the frame, and an ink of another kind than RGB would read back as another colour.
TEST(FirstFramePicturesTest, KeepsNoRingAndNoInkOfAnotherKind) {
    const PaintedIconPicture ring{{ProjectProgressRing{0.5, false, false, 18}, Qt::black}, QSizeF(18, 18)};
    EXPECT_TRUE(FirstFramePictures::text(ring).isEmpty());
    EXPECT_TRUE(FirstFramePictures::texts({ring}).isEmpty());
    const PaintedIconPicture hsl =
        glyph(Glyph::system(QStringLiteral("tray")), 16, FontWeight::regular, QColor::fromHsl(200, 120, 90));
    EXPECT_TRUE(FirstFramePictures::text(hsl).isEmpty());
}

// What was kept is read as it stands in the preferences file: a line that is not one picture of a glyph
// within the bounds of an icon is passed over, whatever it holds.
TEST(FirstFramePicturesTest, ALineThatIsNoPictureIsPassedOver) {
    const QString good = FirstFramePictures::text(
        glyph(Glyph::system(QStringLiteral("tray")), 16, FontWeight::regular, Qt::black));
    ASSERT_TRUE(FirstFramePictures::parse(good));
    const auto replaced = [&](int field, const QString& value) {
        QStringList fields = good.split(u';');
        fields[field] = value;
        return fields.join(u';');
    };
    const struct {
        const char* why;
        QString text;
    } cases[] = {
        {"empty", QString()},
        {"a field short", good.section(u';', 0, 7)},
        {"a field over", good + QStringLiteral(";1")},
        {"no glyph", replaced(0, QStringLiteral("picture:tray"))},
        {"a path for a name", replaced(0, QStringLiteral("symbol:../tray"))},
        {"a symbol the program does not have", replaced(0, QStringLiteral("symbol:no.such.symbol"))},
        {"a negative size", replaced(1, QStringLiteral("-16"))},
        {"a huge size", replaced(1, QStringLiteral("1e9"))},
        {"no number", replaced(1, QStringLiteral("nan"))},
        {"an infinite stroke", replaced(2, QStringLiteral("inf"))},
        {"no such weight", replaced(3, QStringLiteral("99"))},
        {"a weight in words", replaced(3, QStringLiteral("bold"))},
        {"a short ink", replaced(4, QStringLiteral("ffff0000"))},
        {"an ink not in hex", replaced(4, QStringLiteral("ffff00000000zzzz"))},
        {"neither light nor dark", replaced(5, QStringLiteral("2"))},
        {"a huge frame", replaced(6, QStringLiteral("100000"))},
        {"no pixels", replaced(8, QStringLiteral("0"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(FirstFramePictures::parse(c.text));
    }
}

// Drawn ahead on a thread of their own, the pictures kept are the images their items would draw on the
// thread that draws the frame, and are kept in that thread's store (a thread with a store of its own
// here); the lines that are no picture are passed over, and never more than the limit are drawn.
TEST(FirstFramePicturesTest, DrawsTheKeptPicturesOnAThreadOfTheirOwnForTheStoreOfAnother) {
    QStringList texts;
    for (int side = 10; side < 10 + FirstFramePictures::limit + 20; ++side)
        texts.push_back(FirstFramePictures::text(
            glyph(Glyph::lucide(LucideIcon::star), side, FontWeight::regular, Qt::black)));
    texts.insert(1, FirstFramePictures::text(
                        glyph(Glyph::system(QStringLiteral("tray")), 18, FontWeight::medium, Qt::black)));
    texts.insert(2, QStringLiteral("not a picture"));
    std::vector<FirstFramePictures::Drawn> drawn;
    std::thread([&] { drawn = FirstFramePictures::draw(texts); }).join();
    ASSERT_EQ(drawn.size(), size_t(FirstFramePictures::limit - 1));

    qsizetype kept = -1;
    bool same = true;
    std::thread([&] {
        FirstFramePictures::keep(drawn);
        kept = PaintedIconPicture::keptImages();
        for (const FirstFramePictures::Drawn& one : drawn)
            same = same && one.picture.image().cacheKey() == one.image.cacheKey();
    }).join();
    EXPECT_EQ(kept, qsizetype(drawn.size()));
    EXPECT_TRUE(same);

    // Drawn afresh on this thread, each looks the same as the one drawn ahead.
    for (const FirstFramePictures::Drawn& one : std::vector(drawn.begin(), drawn.begin() + 3)) {
        std::optional<QImage> fresh;
        std::thread([&] { fresh = one.picture.image(); }).join();
        EXPECT_EQ(fresh, one.image);
    }
}

} // namespace
} // namespace vorlenk::test
