#include "VorlenkUI/Sidebar/SidebarCountPillPicture.h"

#include "VorlenkUI/Sidebar/SidebarCountPillItem.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

using Segment = SidebarCountPillPicture::Segment;

SidebarCountPillPicture pillOf(QList<Segment> segments) {
    SidebarCountPillPicture picture;
    picture.segments = std::move(segments);
    picture.font.setPixelSize(11);
    return picture;
}

QImage drawnAfresh(const SidebarCountPillPicture& picture) {
    const QSizeF points = picture.size();
    QImage image(QSize(qCeil(points.width() * picture.devicePixelRatio),
                       qCeil(points.height() * picture.devicePixelRatio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(picture.devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.paint(painter);
    return image;
}

// The capsule holds each number with 6 points at its sides and 2 above and below, and a 1-point rule
// between two numbers: the row lays the pill out by this size.
TEST(SidebarCountPillPictureTest, TheCapsuleFitsItsNumbersAndTheRulesBetweenThem) {
    const QFontMetricsF metrics(pillOf({}).font);
    const double height = metrics.height() + 4;
    const struct {
        const char* name;
        QList<Segment> segments;
        QSizeF size;
    } cases[] = {
        {"none", {}, QSizeF(0, 0)},
        {"total", {{"12", "total"}}, {metrics.horizontalAdvance("12") + 12, height}},
        {"overdue and total",
         {{"3", "overdue"}, {"1,234", "total"}},
         {metrics.horizontalAdvance("3") + 12 + 1 + metrics.horizontalAdvance("1,234") + 12, height}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pillOf(c.segments).size(), c.size);
    }
}

// The model's list reads into segments in its order; an entry without a text or kind reads as empty.
TEST(SidebarCountPillPictureTest, TheModelsListReadsInOrder) {
    const QVariantList list{QVariantMap{{"text", "3"}, {"kind", "overdue"}},
                            QVariantMap{{"text", "12"}, {"kind", "total"}}, QVariantMap{}};
    EXPECT_EQ(SidebarCountPillPicture::segmentsOf(list),
              (QList<Segment>{{"3", "overdue"}, {"12", "total"}, {QString(), QString()}}));
}

// Pills that differ in anything they show are drawn apart, each as it looks drawn afresh; alike pills
// share one image.
TEST(SidebarCountPillPictureTest, EachLookIsDrawnForItselfAndAlikePillsShareOneImage) {
    const auto with = [](auto change) {
        SidebarCountPillPicture picture = pillOf({{"5", "total"}});
        change(picture);
        return picture;
    };
    const struct {
        const char* name;
        SidebarCountPillPicture picture;
    } cases[] = {
        {"total", pillOf({{"5", "total"}})},
        {"other number", pillOf({{"6", "total"}})},
        {"overdue", pillOf({{"5", "overdue"}})},
        {"highlight", pillOf({{"5", "highlight"}})},
        {"overdue in front", pillOf({{"1", "overdue"}, {"5", "total"}})},
        {"dark", with([](auto& p) {
             p.base = Qt::black;
             p.ink = Qt::white;
         })},
        {"other accent", with([](auto& p) {
             p.segments = {{"5", "highlight"}};
             p.highlight = Qt::green;
         })},
        {"twice the pixels", with([](auto& p) { p.devicePixelRatio = 2; })},
    };
    for (const auto& c : cases)
        c.picture.image();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = c.picture.image();
        EXPECT_EQ(image, drawnAfresh(c.picture));
        EXPECT_EQ(image.cacheKey(), c.picture.image().cacheKey()) << "an alike pill is drawn again";
        for (const auto& other : cases) {
            if (&other == &c)
                continue;
            EXPECT_NE(image, other.picture.image()) << "looks like " << other.name;
        }
    }
    EXPECT_TRUE(pillOf({}).image().isNull());
}

// The item takes the picture's size for its own, so the row makes room for exactly the capsule, and none
// without segments.
TEST(SidebarCountPillPictureTest, TheItemIsAsLargeAsItsPicture) {
    SidebarCountPillItem item;
    QFont font;
    font.setPixelSize(11);
    item.setFont(font);
    item.setSegments(
        {QVariantMap{{"text", "3"}, {"kind", "overdue"}}, QVariantMap{{"text", "12"}, {"kind", "total"}}});
    const QSizeF size = item.picture().size();
    EXPECT_FALSE(size.isEmpty());
    EXPECT_EQ(QSizeF(item.implicitWidth(), item.implicitHeight()), size);
    item.setSegments({});
    EXPECT_EQ(QSizeF(item.implicitWidth(), item.implicitHeight()), QSizeF(0, 0));
}

} // namespace
} // namespace vorlenk::test
