/*
 * Pins the numbers and colours of small drawing rules: sidebar rows, the progress ring, the area
 * wash, colour swatches, the brand mark and wordmark, the column width and the chrome materials.
 * The tests call a rule with plain values and compare the result, often from a table of cases. Two
 * of them also paint into an image and read pixels back, which holds rules that show up in
 * drawing, such as a cut-out tick. One material test changes the process-wide display settings and
 * has to put them back before it ends.
 */
#include "PathText.h"
#include "VorlenkUI/Design/Appearance/BrandPalette.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/AreaCueWash.h"
#include "VorlenkUI/Design/Chrome/ChromeMaterial.h"
#include "VorlenkUI/Design/ColorSwatch.h"
#include "VorlenkUI/Design/ContentColumnChrome.h"
#include "VorlenkUI/Design/Icons/BrandMark.h"
#include "VorlenkUI/Design/Icons/BrandWordmark.h"
#include "VorlenkUI/Design/Icons/ProjectProgressRing.h"
#include "VorlenkUI/Design/SidebarRowChrome.h"
#include "VorlenkUI/Design/Type/FontSpec.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numbers>

namespace vorlenk {
namespace {

TEST(SidebarRowChrome, HeightsAndInsets) {
    using Insets = SidebarRowChrome::Insets;
    struct Case {
        std::optional<double> height;
        RowDensity density;
        double rowHeight;
        Insets insets;
    };
    // The first and third insets share what the row has beyond its 18-point content: (28 − 18) ÷ 2
    // = 5, (24 − 18) ÷ 2 = 3, (40 − 18) ÷ 2 = 11. A requested height overrides the density, but a
    // request of 16 is raised to 18, so the insets stop at 0 instead of going negative.
    const Case cases[] = {
        {std::nullopt, RowDensity::normal, 28, {5, 1, 5, 0}},
        {std::nullopt, RowDensity::compact, 24, {3, 1, 3, 0}},
        {16, RowDensity::normal, 18, {0, 1, 0, 0}},
        {40, RowDensity::compact, 40, {11, 1, 11, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SidebarRowChrome::rowHeight(c.height, c.density), c.rowHeight);
        EXPECT_EQ(SidebarRowChrome::insets(c.height, c.density), c.insets);
    }
    EXPECT_EQ(SidebarRowChrome::gapHeight(std::nullopt, RowDensity::normal), 13);
    EXPECT_EQ(SidebarRowChrome::gapHeight(std::nullopt, RowDensity::compact), 9);
    // A requested gap is taken as it is, without the 18-point floor that rows have, because a gap
    // holds no content.
    EXPECT_EQ(SidebarRowChrome::gapHeight(2, RowDensity::compact), 2);
    EXPECT_EQ(SidebarRowChrome::listMinimumRowHeight(RowDensity::normal), 4);
    EXPECT_EQ(SidebarRowChrome::guideOverhang(RowDensity::compact), 3);
    // Consecutive nested rows' guides meet: 18 + 2 × 5 = the 28-point row.
    EXPECT_EQ(SidebarRowChrome::contentHeight + 2 * SidebarRowChrome::guideOverhang(RowDensity::normal),
              SidebarRowChrome::rowHeight(std::nullopt, RowDensity::normal));
    EXPECT_EQ(SidebarRowChrome::titleFont(), FontSpec::system(15));
}

TEST(SidebarRowChrome, SelectionAndDropWash) {
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(0, 90, 200));
    struct Case {
        const char* name;
        bool selected, dropTargeted, windowActive, followsFocus, sidebarFocused, increased;
        double alpha;
    };
    // Emphasis needs an active window and, if the selection follows focus, focus in the sidebar; a
    // selection that does not follow focus is emphasised in an active window regardless. Increased
    // contrast moves 0.25 up to 0.40 and 0.14 up to 0.25. A drop target gets 0.25 before selection
    // is looked at: the last row is selected, emphasised and in increased contrast, yet stays at
    // 0.25 instead of 0.40.
    const Case cases[] = {
        {"focused sidebar in a key window", true, false, true, true, true, false, 0.25},
        {"same, increased contrast", true, false, true, true, true, true, 0.40},
        {"focus in the task list", true, false, true, true, false, false, 0.14},
        {"focus in the task list, increased contrast", true, false, true, true, false, true, 0.25},
        {"background window", true, false, false, true, true, false, 0.14},
        {"not following focus", true, false, true, false, false, false, 0.25},
        {"not selected", false, false, true, true, true, false, 0},
        {"dragged over", false, true, false, true, false, false, 0.25},
        {"dragged over while selected", true, true, true, true, true, true, 0.25},
    };
    for (const Case& c : cases) {
        const bool emphasised =
            SidebarRowChrome::isEmphasised(c.windowActive, c.followsFocus, c.sidebarFocused);
        const QColor wash =
            SidebarRowChrome::washColor(c.selected, c.dropTargeted, emphasised, c.increased, palette);
        EXPECT_NEAR(wash.alphaF(), c.alpha, 0.005) << c.name;
        // rgb() leaves the alpha out, so this compares the highlight's hue alone. A wash of alpha
        // 0 paints nothing, and its colour is left open.
        if (c.alpha > 0) {
            EXPECT_EQ(wash.rgb(), QColor(0, 90, 200).rgb()) << c.name;
        }
    }
    const auto today = SidebarItem::list(GtdList::today);
    EXPECT_TRUE(SidebarRowChrome::isDropTargeted(today, today));
    EXPECT_FALSE(SidebarRowChrome::isDropTargeted(today, SidebarItem::list(GtdList::inbox)));
    EXPECT_FALSE(SidebarRowChrome::isDropTargeted(std::nullopt, today));
    EXPECT_FALSE(SidebarRowChrome::isDropTargeted(today, std::nullopt));
    // Equal id text is not enough for a match: the kind of item counts too, so a drag over project
    // "a" must not light up area "a".
    EXPECT_FALSE(SidebarRowChrome::isDropTargeted(SidebarItem::project(ID<Project>("a")),
                                                  SidebarItem::area(ID<Area>("a"))));
}

TEST(ProjectProgressRing, PieTickAndMetrics) {
    const QRectF box(0, 0, 20, 20);
    // A half pie runs from 12 to 6 o'clock on the right side.
    const QRectF half = ProjectProgressRing::pie(0.5, box).boundingRect();
    EXPECT_NEAR(half.left(), 10, 1e-6);
    EXPECT_NEAR(half.right(), 20, 1e-6);
    EXPECT_NEAR(half.height(), 20, 1e-6);
    // The quarter pie covers the upper right of the centre (10, 10). The point (14, 6) lies in it,
    // while its mirror image (6, 6) would be reached only after three quarters of a turn.
    EXPECT_TRUE(ProjectProgressRing::pie(0.25, box).contains(QPointF(14, 6)));
    EXPECT_FALSE(ProjectProgressRing::pie(0.25, box).contains(QPointF(6, 6)));
    EXPECT_EQ(ProjectProgressRing::pie(1, box).boundingRect(), box);
    // Progress above 1 is clamped to a full disc instead of starting a second turn.
    EXPECT_EQ(ProjectProgressRing::pie(1.3, box).boundingRect(), box);
    EXPECT_EQ(test::pathText(ProjectProgressRing::tick(QRectF(0, 0, 24, 24))),
              QStringLiteral("M5,13 L9,17 L19,7"));
    const ProjectProgressRing ring{0.5, false, false, 18};
    EXPECT_EQ(ring.lineWidth(), 1.875);
    // The pie keeps a fixed 1.5 points clear inside the ring's line, so its inset here is 3.375.
    EXPECT_EQ(ring.pieInset(), 1.5 + 1.875);
    EXPECT_EQ(ProjectProgressRing::fill(false, Qt::gray, false), QColor(0x1A, 0x7F, 0x37));
    EXPECT_EQ(ProjectProgressRing::fill(false, Qt::gray, true), QColor(0x9E, 0xCE, 0x6A));
    // With the first argument true the caller's colour wins, even on a dark ground; otherwise the
    // fill is one of two greens chosen by the last argument, and the caller's colour is ignored.
    EXPECT_EQ(ProjectProgressRing::fill(true, Qt::gray, true), QColor(Qt::gray));
}

TEST(ProjectProgressRing, ACompletedProjectShowsTheGroundThroughItsCheckMark) {
    QImage image(36, 36, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        ProjectProgressRing{1, true, false, 36}.paint(painter, QRectF(0, 0, 36, 36), Qt::gray, false);
    }
    // On the mark's stroke (9, 17 on the 24 grid of the centred 0.6 frame) the white ground shows.
    const QPoint onMark(int(36 * 0.2 + 9 * 36 * 0.6 / 24), int(36 * 0.2 + 17 * 36 * 0.6 / 24) - 1);
    EXPECT_EQ(QColor(image.pixel(onMark)), QColor(Qt::white));
    // Beside it the disc is green.
    EXPECT_EQ(QColor(image.pixel(18, 30)), QColor(0x1A, 0x7F, 0x37));
}

TEST(AreaCueWash, FadesOverTwoHundredFortyPoints) {
    EXPECT_EQ(AreaCueWash::opacityAt(0, true), 0.385);
    EXPECT_EQ(AreaCueWash::opacityAt(0, false), 0.28);
    // Halfway down, the wash must have dropped to between 6 % and 17 % of its peak, about 0.017 to
    // 0.048. A straight fade would still stand at 0.14, so these bounds hold the curve's steep
    // start.
    const double middle = AreaCueWash::opacityAt(120, false);
    EXPECT_LT(middle, 0.28 * 0.17);
    EXPECT_GT(middle, 0.28 * 0.06);
    EXPECT_EQ(AreaCueWash::opacityAt(240, false), 0);
    EXPECT_EQ(AreaCueWash::opacityAt(500, false), 0);
    const QGradientStops stops = AreaCueWash::stops(QColor(255, 0, 0), true);
    // A fatal check, because the lines below index into the stops.
    ASSERT_EQ(stops.size(), 6);
    // Stop positions are fractions of the 240-point fade: 0.12 is 28.8 points down, where 62 % of
    // the peak is left, 0.385 × 0.62 ≈ 0.239.
    EXPECT_EQ(stops[1].first, 0.12);
    EXPECT_NEAR(stops[1].second.alphaF(), 0.385 * 0.62, 0.005);
    const AreaCueContext cue{Qt::red, QPointF(0, 0), Qt::white};
    // The result is the cue's origin minus the given position. Seen from a place 80 points further
    // down, the wash began 80 points above, which lets its fade carry on there instead of starting
    // afresh.
    EXPECT_EQ(AreaCueWash::startIn(cue, QPointF(0, 80)), QPointF(0, -80));
}

TEST(ColorSwatch, PaletteAndInks) {
    EXPECT_EQ(ColorSwatch::palette().size(), 40);
    EXPECT_EQ(ColorSwatch::palette().at(10), QStringLiteral("#FCA5A5"));
    // Text that is no colour falls back to a fixed grey instead of an invalid QColor.
    EXPECT_EQ(ColorSwatch::fill(QStringLiteral("nope")), QColor(0x6B, 0x72, 0x80));
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(1, 2, 3));
    // The check mark is black on a light swatch and white on a dark one. If the swatch's text
    // cannot be read as a colour, there is no lightness to judge and the palette's window text is
    // used, hence the unmistakable (1, 2, 3) set above.
    EXPECT_EQ(ColorSwatch::checkmarkInk(QStringLiteral("#FCD34D"), palette), QColor(Qt::black));
    EXPECT_EQ(ColorSwatch::checkmarkInk(QStringLiteral("#1D4ED8"), palette), QColor(Qt::white));
    EXPECT_EQ(ColorSwatch::checkmarkInk(QStringLiteral("nope"), palette), QColor(1, 2, 3));
}

TEST(BrandMark, MarkGeometryAndColours) {
    const QRectF offered(0, 0, 120, 56);
    const QRectF square = BrandMark::square(offered);
    // The square takes the shorter side, 56, and is centred along the longer one: (120 − 56) ÷ 2 =
    // 32. The ring's width is a tenth of that side.
    EXPECT_EQ(square, QRectF(32, 0, 56, 56));
    EXPECT_DOUBLE_EQ(BrandMark::ringWidth(square.width()), 5.6);
    // The ring on a 32-unit box: radius 11 about (16, 16), open at the upper right.
    const QPainterPath ring = BrandMark::ring(QRectF(0, 0, 32, 32));
    EXPECT_NEAR(ring.boundingRect().left(), 5, 1e-3);
    EXPECT_NEAR(ring.boundingRect().bottom(), 27, 1e-3);
    const QPointF start = ring.pointAtPercent(0);
    // Angles are in radians with y pointing down, so negative ones lie above the centre. The arc
    // starts about 12° above 3 o'clock, runs clockwise past 6 and 9 o'clock and ends about 68°
    // above 3 o'clock. Its sweep is 2π − 1.1886 + 0.2098 ≈ 5.304, the divisor used below to turn
    // an angle into a share of the path. The remaining 56° or so are the opening.
    EXPECT_NEAR(start.x(), 16 + 11 * std::cos(-0.2098283117596555), 1e-6);
    EXPECT_NEAR(start.y(), 16 + 11 * std::sin(-0.2098283117596555), 1e-6);
    // The current position is the end of the arc only while the path is left open; closing the
    // ring would break this check.
    const QPointF end = ring.currentPosition();
    EXPECT_NEAR(end.x(), 16 + 11 * std::cos(-1.1886007620999612), 1e-6);
    EXPECT_NEAR(end.y(), 16 + 11 * std::sin(-1.1886007620999612), 1e-6);
    // Through 6 o'clock.
    EXPECT_NEAR(ring.pointAtPercent(0.5 * (std::numbers::pi / 2 + 0.2098283117596555) * 2 / 5.304).y(), 27,
                0.2);
    // The tick breaks out of the opening: its tip lies outside the ring at the upper right.
    const QPainterPath tick = BrandMark::tick(QRectF(0, 0, 32, 32));
    EXPECT_GT(tick.boundingRect().right(), 26.3);
    EXPECT_LT(tick.boundingRect().top(), 7);
    EXPECT_TRUE(tick.contains(QPointF(14.49, 21.41)));
    EXPECT_EQ(BrandPalette::ink().resolve(true), QColor(0xEC, 0xEE, 0xF1));
    EXPECT_EQ(BrandPalette::accent().resolve(true), QColor(0xEA, 0x6B, 0x55));
    EXPECT_EQ(BrandPalette::ink().resolve(false), QColor(0x17, 0x18, 0x1B));
    EXPECT_EQ(BrandPalette::accent().resolve(false), QColor(0xB4, 0x40, 0x2F));
}

// The ink a wordmark picture holds: every pixel drawn at all is that colour (the drawing's own colours
// never show), and how many are drawn.
struct WordmarkInk {
    int drawn = 0;
    // Stays true for a picture with nothing in it, so a caller has to look at the drawn count as
    // well.
    bool onlyInk = true;
};
WordmarkInk wordmarkInk(const QImage& picture, const QColor& ink) {
    WordmarkInk out;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Antialiased edge pixels are skipped: at low alpha the premultiplied format keeps too
            // few colour steps to give the ink back exactly.
            if (pixel.alpha() < 250)
                continue;
            ++out.drawn;
            // One wrong pixel makes this false for good. A difference of 1 per channel is allowed
            // for the rounding between premultiplied and plain colour.
            out.onlyInk = out.onlyInk && std::abs(pixel.red() - ink.red()) <= 1 &&
                          std::abs(pixel.green() - ink.green()) <= 1 &&
                          std::abs(pixel.blue() - ink.blue()) <= 1;
        }
    return out;
}
QImage wordmarkPicture(QSize size, bool dark, QSvgRenderer* drawing) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    BrandWordmark::paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), dark, drawing);
    // Ends the drawing before the picture is handed back, so that no painter is still active on it
    // at the return.
    painter.end();
    return picture;
}

// The program ships its wordmark drawing, drawn in ink whatever colours it holds, kept at 949:357 in
// the space offered; a drawing that is missing or does not read gives way to the next place, and with
// none the name stands in, in the large title style, semibold (the window tests see it drawn in ink).
TEST(BrandWordmark, ShipsItsDrawingInInkAt949To357AndFallsBackToTheName) {
    QSvgRenderer* shipped = BrandWordmark::drawing();
    ASSERT_NE(shipped, nullptr) << "the wordmark drawing ships in the resources";
    EXPECT_NEAR(shipped->viewBoxF().width() / shipped->viewBoxF().height(), BrandWordmark::aspectRatio, 1e-3);
    // Height is the limit here: 40 points tall gives a width of 40 × 949 ÷ 357 ≈ 106.3, centred
    // about x = 200. In the narrow case below width is the limit, and the 357-point drawing is
    // centred in the height of 1000.
    EXPECT_EQ(BrandWordmark::fitted(QRectF(0, 0, 400, 40)),
              QRectF(200 - 20 * BrandWordmark::aspectRatio, 0, 40 * BrandWordmark::aspectRatio, 40));
    const QRectF narrow = BrandWordmark::fitted(QRectF(0, 0, 949, 1000));
    EXPECT_DOUBLE_EQ(narrow.width(), 949);
    EXPECT_NEAR(narrow.height(), 357, 1e-9);
    EXPECT_NEAR(narrow.center().y(), 500, 1e-9);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString unreadable = folder.filePath(QStringLiteral("vorlenk-wordmark.svg"));
    QFile broken(unreadable);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x89PNG not a drawing");
    // Closing flushes the bytes to disk, so the reader meets a file that exists and has content
    // but is no drawing.
    broken.close();
    // The Brand folder is not created, so this path stands for a file that is not there.
    const QString missing = folder.filePath(QStringLiteral("Brand/vorlenk-wordmark.svg"));
    EXPECT_EQ(BrandWordmark::read({missing, unreadable}), nullptr);
    // Candidates are tried in order and failures are passed over. Two bad places before a good one
    // show that neither kind of failure ends the search.
    const std::shared_ptr<QSvgRenderer> next =
        BrandWordmark::read({missing, unreadable, BrandWordmark::resourceCandidates().last()});
    ASSERT_NE(next, nullptr);

    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QColor ink = BrandPalette::ink().resolve(dark);
        const QImage drawn = wordmarkPicture(QSize(320, 40), dark, shipped);
        const WordmarkInk drawnInk = wordmarkInk(drawn, ink);
        EXPECT_TRUE(drawnInk.onlyInk);
        // Guards the check above, which a blank picture would pass too.
        EXPECT_GT(drawnInk.drawn, 600);
        // Nothing outside the fitted rectangle, centred in the offered width.
        const QRectF fit = BrandWordmark::fitted(QRectF(0, 0, 320, 40));
        // The fitted rectangle runs from about x = 106.8 to 213.2. This crop takes columns 0 to
        // 104, leaving a margin for the blurred edge.
        EXPECT_EQ(wordmarkInk(drawn.copy(0, 0, int(fit.left()) - 1, 40), ink).drawn, 0);
        // The crop starts at column 214 and reaches past the picture's right edge. QImage::copy
        // fills the excess with transparent pixels, which the count skips.
        EXPECT_EQ(wordmarkInk(drawn.copy(int(fit.right()) + 1, 0, 320, 40), ink).drawn, 0);
    }
    EXPECT_EQ(BrandWordmark::fallbackText(), QStringLiteral("Vorlenk"));
    EXPECT_EQ(BrandWordmark::fallbackFont(), FontSpec::style(TextStyle::largeTitle, FontWeight::semibold));
    EXPECT_EQ(BrandWordmark::fallbackFont().pointSize, 34);
}

TEST(ContentColumnChrome, KeepsAtMostItsWidthAtTheLeadingSide) {
    // The width is capped at 1008; a narrower space is used whole.
    EXPECT_EQ(ContentColumnChrome::width(1600), 1008);
    EXPECT_EQ(ContentColumnChrome::width(700), 700);
}

// Both materials lift the ground towards white, the bar's less than a floating surface's; the bar lets a
// little through unless the display settings ask for opaque surfaces, which it reads when asked; a
// floating surface, with no blur behind it, never does.
TEST(ChromeMaterial, LiftsTheGroundAndTurnsOpaqueWhenTheDisplayAsks) {
    const QColor light(0xEF, 0xEF, 0xEF);
    const QColor dark(0x2A, 0x2A, 0x2A);
    for (const QColor& ground : {light, dark}) {
        const bool isDark = ground == dark;
        SCOPED_TRACE(isDark ? "dark" : "light");
        const QColor bar = ChromeMaterial::bar(ground, isDark, false);
        const QColor regular = ChromeMaterial::regular(ground, isDark);
        EXPECT_GT(bar.lightnessF(), ground.lightnessF());
        EXPECT_GT(regular.lightnessF(), bar.lightnessF());
        EXPECT_LT(bar.alphaF(), 1.0);
        EXPECT_FLOAT_EQ(regular.alphaF(), 1.0f);
        EXPECT_FLOAT_EQ(ChromeMaterial::bar(ground, isDark, true).alphaF(), 1.0f);
        // The opaque variant may change the alpha but not the colour, so switching the display
        // setting does not shift the bar's tone.
        EXPECT_EQ(ChromeMaterial::bar(ground, isDark, true).rgb(), bar.rgb());
    }
    // A light bar stays lighter than the page, but never white.
    EXPECT_LT(ChromeMaterial::bar(light, false, false).red(), 255);

    const struct {
        DisplayAccessibility settings;
        bool opaque;
        double edge;
    } settings[] = {
        {{}, false, 0.12},
        {{.reduceTransparency = true}, true, 0.12},
        {{.increaseContrast = true}, true, 0.4},
    };
    for (const auto& c : settings) {
        DisplayAccessibility::setCurrent(c.settings);
        EXPECT_EQ(ChromeMaterial::barMaterial(light, false).alphaF() == 1.0f, c.opaque);
        EXPECT_FLOAT_EQ(ChromeMaterial::regularMaterial(light, false).alphaF(), 1.0f);
        EXPECT_NEAR(ChromeMaterial::edge(Qt::black).alphaF(), c.edge, 0.01);
    }
    // Puts the defaults back for the tests that run after this one. The checks above are
    // non-fatal, so a failing one does not skip this line.
    DisplayAccessibility::setCurrent({});
}

TEST(ChromeMaterial, CutsFloatingSurfacesInTheirShapes) {
    const struct {
        const char* shape;
        double width, height, corner, radius;
    } cases[] = {
        {"rectangle", 480, 120, 12, 0}, // the quick-entry panel
        {"rounded", 560, 300, 12, 12},  // the quick-find card
        {"capsule", 240, 36, 12, 18},   // a toast
        {"capsule", 20, 36, 0, 10},     // a capsule taller than wide rounds its shorter side
        {"rounded", 100, 40, -3, 0},    // no negative corner
        {"hexagon", 100, 40, 12, 0},    // an unknown shape is a rectangle
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        EXPECT_DOUBLE_EQ(
            ChromeMaterial::cornerRadius(QString::fromLatin1(c.shape), c.width, c.height, c.corner),
            c.radius);
    }
}

} // namespace
} // namespace vorlenk
