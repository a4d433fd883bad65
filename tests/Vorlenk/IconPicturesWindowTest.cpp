/*
 * Puts icon items and plain painted references side by side in one window, grabs a single picture
 * of it and compares the two halves pixel by pixel. Each reference takes its icon from the item it
 * is checked against, so the comparison covers how the icon reaches the screen, not which icon was
 * chosen. The picture is grabbed only once the window is exposed and the items are ready. A last
 * row of equal icons is then checked for sharing one image.
 */
#include "VorlenkUI/Design/Icons/PaintedIconItem.h"
#include "VorlenkUI/Design/Icons/SymbolIconItem.h"
#include "VorlenkUI/TaskRow/ProjectRingItem.h"
#include "support/EventLoop.h"

#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vorlenk::test {
namespace {

// The icon drawn the way a painted item of the scene graph draws itself: the pictures the icons share
// must look exactly like it.
class PaintedReference : public QQuickPaintedItem {
public:
    PaintedReference(const PaintedIcon& icon, QQuickItem* parent) : QQuickPaintedItem(parent), icon_(icon) {
        // Painted items start without antialiasing, and the flag decides the painter's render
        // hint; without it the edges would differ from the smooth ones expected here.
        setAntialiasing(true);
    }
    // Draws in the item's own coordinates; the scene graph adds position and rotation afterwards.
    void paint(QPainter* painter) override { icon_.paint(*painter, QRectF(0, 0, width(), height())); }

private:
    // A copy, so the reference doesn't depend on the item it was taken from.
    PaintedIcon icon_;
};

struct Case {
    const char* name;
    QSizeF size;
    std::function<IconPictureItem*(QQuickItem*)> make;
    // Degrees clockwise, as QQuickItem takes them; cases that leave it out stay upright.
    double turn = 0;
};

IconPictureItem* glyph(QQuickItem* parent, const QString& name, const QColor& ink, bool semibold = false) {
    auto* item = new PaintedIconItem(parent);
    item->setGlyph(name);
    item->setInk(ink);
    item->setSemibold(semibold);
    return item;
}

IconPictureItem* ring(QQuickItem* parent, double fraction, bool completed, bool dark) {
    auto* item = new PaintedIconItem(parent);
    item->setRing(true);
    item->setFraction(fraction);
    item->setCompleted(completed);
    item->setDark(dark);
    item->setInk(Qt::black);
    return item;
}

// Each kind of icon item, at whole and fractional places and sizes, turned or not, draws the very pixels a
// painted item drew for the same icon; and icons that look alike show one image between them.
TEST(IconPicturesWindowTest, IconsDrawAsPaintedItemsDidAndAlikeIconsShareOneImage) {
    const QColor blue(0x1E, 0x6F, 0xF2);
    const Case cases[] = {
        {"a symbol",
         {16, 16},
         [](QQuickItem* p) { return glyph(p, QStringLiteral("symbol:tray"), Qt::black); }},
        {"a semibold drawn icon",
         {22, 22},
         [&](QQuickItem* p) { return glyph(p, QStringLiteral("drawn:3"), blue, true); }},
        {"a glyph in a frame between whole points",
         {15.6, 16.3},
         [](QQuickItem* p) { return glyph(p, QStringLiteral("symbol:calendar"), Qt::darkGray); }},
        {"a ring under way", {18, 18}, [](QQuickItem* p) { return ring(p, 0.4, false, false); }},
        {"a done ring on a dark window", {18, 18}, [](QQuickItem* p) { return ring(p, 1, true, true); }},
        {"a system symbol",
         {11, 11},
         [&](QQuickItem* p) {
             auto* item = new SymbolIconItem(p);
             item->setName(QStringLiteral("calendar"));
             item->setColor(blue);
             return item;
         }},
        {"a project ring",
         {14.6, 14.6},
         [](QQuickItem* p) {
             auto* item = new ProjectRingItem(p);
             item->setCompletion(0.5);
             item->setInk(Qt::black);
             return item;
         }},
        {"a turned chevron",
         {11, 11},
         [](QQuickItem* p) { return glyph(p, QStringLiteral("symbol:chevron.right"), Qt::darkGray); },
         90},
        {"a chevron turned the other way",
         {11, 11},
         [](QQuickItem* p) { return glyph(p, QStringLiteral("symbol:chevron.down"), Qt::black); },
         -90},
        {"a glyph part way round",
         {16, 16},
         [](QQuickItem* p) { return glyph(p, QStringLiteral("symbol:tray"), Qt::black); },
         30},
    };
    // A whole number, so a reference keeps its icon's fraction of a point: 10.25 becomes 210.25. A
    // fractional offset would shift the antialiased edges.
    constexpr double referenceOffset = 200;
    constexpr int alike = 12;
    QQuickWindow window;
    window.setColor(Qt::white);
    // Forty points a case and forty for the row of alike icons: ten cases give 440, and that last
    // row spans 410 to 426.
    window.resize(420, 40 * int(std::size(cases)) + 40);
    std::vector<std::pair<IconPictureItem*, QRectF>> shown;
    int row = 0;
    for (const Case& c : cases) {
        // Whole, quarter and half places by turns.
        const QPointF at(10 + (row % 3) * 0.25, 10 + 40 * row + (row % 3) * 0.25);
        IconPictureItem* item = c.make(window.contentItem());
        item->setPosition(at);
        item->setSize(c.size);
        item->setRotation(c.turn);
        auto* reference = new PaintedReference(item->picture().icon, window.contentItem());
        reference->setPosition(at + QPointF(referenceOffset, 0));
        reference->setSize(c.size);
        reference->setRotation(c.turn);
        // The frame before turning, used later to cut the icon out of the picture.
        shown.emplace_back(item, QRectF(at, c.size));
        ++row;
    }
    std::vector<IconPictureItem*> alikeIcons;
    for (int i = 0; i < alike; ++i) {
        IconPictureItem* item = glyph(window.contentItem(), QStringLiteral("symbol:tray"), Qt::black);
        // Whole places, like those of the first case, so that nothing about the position gives
        // these icons a different look.
        item->setPosition(QPointF(10 + 20 * i, 40 * row + 10));
        item->setSize(QSizeF(16, 16));
        alikeIcons.push_back(item);
    }
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
    // An item that paints itself may have no image to wait for, so either state counts as ready.
    // Grabbing earlier could catch icons not yet drawn.
    ASSERT_TRUE(waitUntil([&] {
        return std::ranges::all_of(shown,
                                   [](const auto& s) {
                                       return s.first->paintsItself() || !s.first->shownImage().isNull();
                                   }) &&
               std::ranges::all_of(alikeIcons, [](const auto* i) { return !i->shownImage().isNull(); });
    }));
    const QImage picture = window.grabWindow();
    ASSERT_FALSE(picture.isNull());

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // A turned icon is painted on its own: the scene graph draws a turned image with other edges.
        EXPECT_EQ(shown[i].first->paintsItself(), cases[i].turn != 0);
        const QRectF& frame = shown[i].second;
        // At least a point of margin on each side, to catch stray edge pixels: a frame at 10.25
        // and 22 wide ends at 32.25, and the cut covers pixels 9 to 33.
        const QRect around(int(std::floor(frame.x())) - 1, int(std::floor(frame.y())) - 1,
                           int(std::ceil(frame.width())) + 3, int(std::ceil(frame.height())) + 3);
        const QImage ours = picture.copy(around);
        const QImage painted = picture.copy(around.translated(int(referenceOffset), 0));
        EXPECT_EQ(ours, painted);
        // Two blank cuts would also be equal, so at least one pixel must differ from the white
        // window.
        bool inked = false;
        for (int y = 0; y < ours.height() && !inked; ++y)
            for (int x = 0; x < ours.width() && !inked; ++x)
                inked = ours.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_TRUE(inked) << "the icon drew nothing";
    }
    // Copies of a QImage share its cache key, while images made separately get different keys even
    // when their pixels match.
    QSet<qint64> looks;
    for (const auto* item : alikeIcons)
        looks.insert(item->shownImage().cacheKey());
    EXPECT_EQ(looks.size(), 1) << "alike icons each drew their own image";
    EXPECT_EQ(*looks.begin(), shown[0].first->shownImage().cacheKey()) << "the first row looks the same";
}

} // namespace
} // namespace vorlenk::test
