#include "PathText.h"
#include "VorlenkUI/Design/Icons/GlyphImage.h"
#include "VorlenkUI/Design/Icons/LucideIcons.h"
#include "VorlenkUI/Design/Icons/LucideShape.h"
#include "VorlenkUI/Design/Icons/PaintedIcon.h"
#include "VorlenkUI/Design/Icons/SystemSymbols.h"
#include "VorlenkUI/Model/GtdListAppearance.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(LucideIcons, EveryIconDrawsInsideItsBoxFromItsElements) {
    const std::pair<LucideIcon, size_t> counts[] = {
        {LucideIcon::telescope, 7},    {LucideIcon::package, 4},      {LucideIcon::packageOpen, 4},
        {LucideIcon::star, 1},         {LucideIcon::timer, 3},        {LucideIcon::user, 2},
        {LucideIcon::layoutList, 6},   {LucideIcon::tag, 2},          {LucideIcon::calendarClock, 6},
        {LucideIcon::coffee, 4},       {LucideIcon::folderKanban, 4}, {LucideIcon::bookOpen, 2},
        {LucideIcon::brushCleaning, 4}};
    // Ties the table to the list of icons: adding an icon without a row here fails at once instead
    // of leaving it unchecked.
    ASSERT_EQ(std::size(counts), allLucideIcons.size());
    for (const auto& [icon, count] : counts) {
        SCOPED_TRACE(int(icon));
        EXPECT_EQ(LucideIcons::elements(icon).size(), count);
        // These are the bounds of the bare lines, without stroke width. The lower limit of 4
        // catches an icon whose data came out empty or nearly so, the box check one that strays
        // off the grid.
        const QRectF bounds = LucideIcons::path(icon).boundingRect();
        EXPECT_GT(bounds.width(), 4);
        EXPECT_GT(bounds.height(), 4);
        EXPECT_TRUE(QRectF(0, 0, 24, 24).contains(bounds))
            << bounds.x() << ' ' << bounds.y() << ' ' << bounds.width() << ' ' << bounds.height();
    }
}

TEST(LucideIcons, ElementPaths) {
    using E = LucideElement;
    const QPointF points[] = {{1, 2}, {3, 4}, {5, 6}};
    EXPECT_EQ(test::pathText(LucideIcons::elementPath({E::Line{10, 2, 14, 2}})),
              QStringLiteral("M10,2 L14,2"));
    EXPECT_EQ(test::pathText(LucideIcons::elementPath({E::Polyline{points}})),
              QStringLiteral("M1,2 L3,4 L5,6"));
    // A polyline without points must give an empty path, not read a first point that does not
    // exist.
    EXPECT_TRUE(LucideIcons::elementPath({E::Polyline{}}).isEmpty());
    // Centre and radius become a box: 12 ± 8 and 14 ± 8 give 4 to 20 across and 6 to 22 down.
    EXPECT_EQ(LucideIcons::elementPath({E::Circle{12, 14, 8}}).boundingRect(), QRectF(4, 6, 16, 16));
    EXPECT_EQ(LucideIcons::elementPath({E::Rect{3, 14, 7, 7, 1}}).boundingRect(), QRectF(3, 14, 7, 7));
    // Open data stays open; a circle is closed.
    const QPainterPath timer = LucideIcons::path(LucideIcon::timer);
    EXPECT_EQ(timer.elementAt(0).type, QPainterPath::MoveToElement);
    // The first line ends at (14, 2), and the next element already belongs to the second line,
    // which starts at (12, 14). A closing segment back to (10, 2) would sit between them and fail
    // this.
    EXPECT_EQ(QPointF(timer.elementAt(1)), QPointF(14, 2));
    EXPECT_EQ(QPointF(timer.elementAt(2)), QPointF(12, 14));
}

TEST(LucideIcons, StrokeWidthByWeight) {
    // The lightest three weights share 1.5 and the heaviest two share 3; between them the stroke
    // grows by 0.25 per step from regular on.
    const std::pair<FontWeight, double> cases[] = {
        {FontWeight::ultraLight, 1.5}, {FontWeight::thin, 1.5},    {FontWeight::light, 1.5},
        {FontWeight::regular, 2},      {FontWeight::medium, 2.25}, {FontWeight::semibold, 2.5},
        {FontWeight::bold, 2.75},      {FontWeight::heavy, 3},     {FontWeight::black, 3}};
    for (const auto& [weight, width] : cases)
        EXPECT_EQ(LucideIcons::strokeWidth(weight), width);
}

TEST(LucideShape, FitsTheShorterSideAndCentres) {
    const QRectF wide(0, 0, 20, 10);
    const QRectF outline = LucideShape::outline(LucideIcon::timer, wide).boundingRect();
    const QRectF box = LucideIcons::path(LucideIcon::timer).boundingRect();
    // The scale comes from the shorter side, and the grid's centre (12, 12) lands on the frame's
    // centre (10, 5). A grid x therefore maps to 10 + s × (x − 12), which the next checks apply to
    // the left and top edges.
    const double s = 10.0 / 24;
    EXPECT_NEAR(outline.left(), 10 + s * (box.left() - 12), 1e-9);
    EXPECT_NEAR(outline.top(), 5 + s * (box.top() - 12), 1e-9);
    EXPECT_NEAR(outline.width(), s * box.width(), 1e-9);
    // A 20 × 10 frame: the 24-unit box spans x from midX − 5 to midX + 5.
    const QRectF userBox = LucideShape::outline(LucideIcon::user, wide).boundingRect();
    EXPECT_GE(userBox.left(), 5 - 1e-9);
    EXPECT_LE(userBox.right(), 15 + 1e-9);
    // No width: everything collapses to one point.
    const QRectF none = LucideShape::path(LucideIcon::star, 2, QRectF(4, 4, 0, 10)).boundingRect();
    EXPECT_EQ(none.width(), 0);
    EXPECT_EQ(none.height(), 0);
}

TEST(LucideShape, StrokesAreOutlinesWhileTheOutlineFills) {
    // A 240-point frame makes one grid unit 10 points, so the sample at (100, 120) is grid point
    // (10, 12), in the tag's body and away from its lines.
    const QRectF frame(0, 0, 240, 240);
    const QPointF insideTag(100, 120);
    // path() gives the area the stroke covers, so the hollow inside is not part of it. outline()
    // gives the icon's own lines, and filling those covers the inside too.
    EXPECT_FALSE(LucideShape::path(LucideIcon::tag, 2, frame).contains(insideTag));
    EXPECT_TRUE(LucideShape::outline(LucideIcon::tag, frame).contains(insideTag));
    EXPECT_TRUE(LucideShape::outline(LucideIcon::star, frame).contains(QPointF(120, 130)));
    EXPECT_FALSE(LucideShape::path(LucideIcon::star, 2, frame).contains(QPointF(120, 130)));
}

TEST(GlyphImage, TheCallerConventionStrokesBySizeSquared) {
    const GlyphImage medium = GlyphImage::make(Glyph::lucide(LucideIcon::timer), 16, FontWeight::medium);
    // The stored width is already scaled by size, 16 ÷ 24 × 2.25 = 1.5, and LucideShape scales it
    // once more when it builds the path. Dropping either step would make small icons heavier.
    EXPECT_DOUBLE_EQ(medium.strokeWidth, 16.0 / 24 * 2.25);
    // The painted stroke: s × strokeWidth = (16 ÷ 24)² × 2.25 = 1 point.
    const QPainterPath line = LucideShape::path(LucideIcon::timer, medium.strokeWidth, QRectF(0, 0, 16, 16));
    const QRectF topBar = line.boundingRect();
    EXPECT_GT(topBar.height(), 0);
    // At 24 points the scale is 1, so both scalings vanish and the weight's plain width of 2
    // remains.
    const GlyphImage regular = GlyphImage::make(Glyph::lucide(LucideIcon::timer), 24, FontWeight::regular);
    EXPECT_DOUBLE_EQ(regular.strokeWidth, 2);
}

TEST(GlyphImage, PaintsDrawnIconsAndSystemSymbolsInTheirInk) {
    // One glyph of each kind, since drawn icons and system symbols come from different sources but
    // have to end up in the same ink.
    for (const Glyph& glyph : {Glyph::lucide(LucideIcon::star), Glyph::system(QStringLiteral("tray"))}) {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            GlyphImage::make(glyph, 32, FontWeight::regular).paint(painter, QRectF(0, 0, 32, 32), Qt::red);
        }
        int inked = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                inked += qAlpha(image.pixel(x, y)) > 200 && qRed(image.pixel(x, y)) > 200 &&
                         qGreen(image.pixel(x, y)) < 40;
        EXPECT_GT(inked, 20) << SystemSymbols::sfSymbol(glyph).toStdString();
    }
}

TEST(SystemSymbols, EverySymbolTheDesignNamesHasAnOutlineIcon) {
    QStringList names = {QStringLiteral("checkmark"), QStringLiteral("chevron.down")};
    // Adds two names per list: the list's own symbol and the one its appearance glyph falls back
    // to. Duplicates do no harm, as each name is just looked up again.
    for (const GtdList list : allGtdLists)
        names << SystemSymbols::sfSymbol(list) << SystemSymbols::sfSymbol(GtdListAppearance::glyph(list));
    for (const LucideIcon icon : allLucideIcons)
        names << LucideIcons::sfSymbol(icon);
    for (const QString& name : names)
        EXPECT_TRUE(SystemSymbols::resourcePath(name)) << name.toStdString();
    EXPECT_FALSE(SystemSymbols::resourcePath(QStringLiteral("no.such.symbol")));
    // The plain name "tray" does resolve, as it is the inbox's symbol above; the same name with
    // path parts in front must not. A lookup takes symbol names, not paths.
    EXPECT_FALSE(SystemSymbols::resourcePath(QStringLiteral("../symbols/tray")));
    EXPECT_FALSE(SystemSymbols::resourcePath(QString()));
}

TEST(SystemSymbols, FallbackSymbolsAndTheListsOwn) {
    EXPECT_EQ(SystemSymbols::sfSymbol(Glyph::lucide(LucideIcon::telescope)), QStringLiteral("binoculars"));
    EXPECT_EQ(SystemSymbols::sfSymbol(Glyph::system(QStringLiteral("tray"))), QStringLiteral("tray"));
    EXPECT_EQ(LucideIcons::sfSymbol(LucideIcon::package), LucideIcons::sfSymbol(LucideIcon::packageOpen));
    const std::pair<GtdList, const char*> lists[] = {
        {GtdList::inbox, "tray"},       {GtdList::today, "star"},         {GtdList::upcoming, "calendar"},
        {GtdList::anytime, "ellipsis"}, {GtdList::someday, "binoculars"}, {GtdList::waitingFor, "timer"},
        {GtdList::delegated, "person"}};
    for (const auto& [list, symbol] : lists)
        EXPECT_EQ(SystemSymbols::sfSymbol(list), QString::fromUtf8(symbol));
    EXPECT_EQ(GtdListAppearance::glyph(GtdList::someday), Glyph::lucide(LucideIcon::telescope));
}

// The picture of one paint call, on transparent ground.
QImage painted(const std::function<void(QPainter&, const QRectF&)>& paint, int side = 24) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, QRectF(0, 0, side, side));
    return image;
}

TEST(PaintedIconTest, DrawsEachShapeExactlyAsItsOwnPainterDoes) {
    const QColor ink(0x1D, 0x1D, 0x1F);
    const GlyphImage symbol =
        GlyphImage::make(Glyph::system(QStringLiteral("paperclip")), 24, FontWeight::regular);
    const GlyphImage drawn = GlyphImage::make(Glyph::lucide(LucideIcon::star), 20, FontWeight::regular);
    // Pairs an icon with the direct call it has to match. The lambdas capture symbol, drawn and
    // ink by reference, so those are declared first and outlive the table.
    const struct {
        const char* name;
        PaintedIcon icon;
        std::function<void(QPainter&, const QRectF&)> direct;
    } cases[] = {
        {"system symbol",
         {symbol, ink},
         [&](QPainter& p, const QRectF& f) {
             p.setRenderHint(QPainter::Antialiasing);
             SystemSymbols::paint(p, QStringLiteral("paperclip"), f, ink, FontWeight::regular);
         }},
        {"drawn glyph", {drawn, ink}, [&](QPainter& p, const QRectF& f) { drawn.paint(p, f, ink); }},
        {"ring under way",
         {ProjectProgressRing{0.3, false, false, 20}, ink, false},
         [&](QPainter& p, const QRectF& f) {
             // The direct call turns antialiasing on itself because the pictures are compared
             // pixel by pixel: PaintedIcon is given a plain painter and has to reach the same
             // smooth edges on its own.
             p.setRenderHint(QPainter::Antialiasing);
             ProjectProgressRing{0.3, false, false, 20}.paint(p, f, ink, false);
         }},
        {"finished ring, dark",
         {ProjectProgressRing{1, true, false, 20}, Qt::white, true},
         [&](QPainter& p, const QRectF& f) {
             p.setRenderHint(QPainter::Antialiasing);
             ProjectProgressRing{1, true, false, 20}.paint(p, f, Qt::white, true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage mine = painted([&](QPainter& p, const QRectF& f) { c.icon.paint(p, f); });
        EXPECT_EQ(mine, painted(c.direct));
        // Something was drawn.
        EXPECT_NE(mine, painted([](QPainter&, const QRectF&) {}));
    }
    // A default PaintedIcon holds nothing to draw and has to leave the ground untouched.
    EXPECT_EQ(painted([](QPainter& p, const QRectF& f) { PaintedIcon{}.paint(p, f); }),
              painted([](QPainter&, const QRectF&) {}));
}

} // namespace
} // namespace vorlenk
