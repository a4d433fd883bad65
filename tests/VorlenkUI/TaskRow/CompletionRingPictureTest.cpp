#include "VorlenkUI/TaskRow/CompletionRingPicture.h"

#include <QImage>
#include <QPainter>
#include <QtMath>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

CompletionRingPicture plainRing() {
    CompletionRingPicture picture;
    picture.ink = Qt::black;
    picture.size = QSizeF(20, 20);
    return picture;
}

// The ring drawn afresh, as the store would draw it the first time.
QImage drawnAfresh(const CompletionRingPicture& picture) {
    QImage image(QSize(qCeil(picture.size.width() * picture.devicePixelRatio),
                       qCeil(picture.size.height() * picture.devicePixelRatio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(picture.devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.paint(painter);
    return image;
}

// Rings that differ in any one thing they show are drawn apart, each as it looks when drawn afresh,
// however many alike rings were asked for before: a ring must never show another's kept image.
TEST(CompletionRingPictureTest, EachLookIsDrawnForItselfAndAlikeRingsShareOneImage) {
    struct Case {
        const char* name;
        CompletionRingPicture picture;
    };
    const auto with = [](auto change) {
        CompletionRingPicture picture = plainRing();
        change(picture);
        return picture;
    };
    const Case cases[] = {
        {"plain", plainRing()},
        {"overdue", with([](auto& p) { p.appearance.state = RingState::overdue; })},
        {"flagged", with([](auto& p) { p.appearance.isFlagged = true; })},
        {"someday", with([](auto& p) { p.appearance.isSomeday = true; })},
        {"today badge", with([](auto& p) { p.appearance.badge = RingBadge::today; })},
        {"waiting badge", with([](auto& p) { p.appearance.badge = RingBadge::waiting; })},
        {"half done", with([](auto& p) { p.appearance.completion = 0.5; })},
        {"done disc", with([](auto& p) { p.doneShown = 1; })},
        {"done disc coming in", with([](auto& p) { p.doneShown = 0.5; })},
        {"light ink", with([](auto& p) { p.ink = Qt::white; })},
        {"compact", with([](auto& p) { p.size = QSizeF(18, 18); })},
        {"twice the pixels", with([](auto& p) { p.devicePixelRatio = 2; })},
    };
    // Asked once, so that every later asking could come from the store.
    for (const Case& c : cases)
        c.picture.image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = c.picture.image();
        EXPECT_EQ(image, drawnAfresh(c.picture));
        EXPECT_EQ(image.devicePixelRatio(), c.picture.devicePixelRatio);
        if (c.picture.doneShown > 0 && c.picture.doneShown < 1)
            EXPECT_NE(image.cacheKey(), c.picture.image().cacheKey()) << "a passing frame was kept";
        else
            EXPECT_EQ(image.cacheKey(), c.picture.image().cacheKey()) << "an alike ring is drawn again";
        for (const Case& other : cases) {
            if (&other == &c)
                continue;
            EXPECT_NE(image, other.picture.image()) << "looks like " << other.name;
        }
    }
}

// A done disc coming in runs through a new picture every frame, and a long list's looks must stay in the
// store while it does; the looks kept stay bounded however many of them were asked for.
TEST(CompletionRingPictureTest, TheStoreKeepsNoPassingFrameAndStaysBounded) {
    CompletionRingPicture look = plainRing();
    look.appearance.completion = 0.25;
    look.image();
    const qsizetype kept = CompletionRingPicture::keptImages();
    for (int frame = 1; frame < 200; ++frame) {
        CompletionRingPicture passing = look;
        passing.doneShown = frame / 200.0;
        EXPECT_EQ(passing.image(), drawnAfresh(passing));
    }
    EXPECT_EQ(CompletionRingPicture::keptImages(), kept);
    const QImage first = look.image();
    EXPECT_EQ(first.cacheKey(), look.image().cacheKey()) << "the look left the store";

    for (int i = 0; i < 2000; ++i) {
        CompletionRingPicture progress = plainRing();
        progress.appearance.completion = i / 2000.0;
        progress.image();
        EXPECT_LE(CompletionRingPicture::keptImages(), 512);
    }
}

TEST(CompletionRingPictureTest, ARingWithoutRoomDrawsNothing) {
    CompletionRingPicture picture = plainRing();
    picture.size = QSizeF(0, 20);
    EXPECT_TRUE(picture.image().isNull());
}

} // namespace
} // namespace vorlenk::test
