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
        {"done disc between steps", with([](auto& p) { p.doneShown = 0.3; })},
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
        if (c.picture.onStep() != c.picture)
            EXPECT_NE(image.cacheKey(), c.picture.image().cacheKey()) << "a frame between steps was kept";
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
// store while it does: a frame between steps is never kept, one on a step is drawn once for every ring
// that eases alike, and the looks kept stay bounded however many of them were asked for.
TEST(CompletionRingPictureTest, TheStoreKeepsOnlyFramesOnStepsAndStaysBounded) {
    CompletionRingPicture look = plainRing();
    look.appearance.completion = 0.25;
    const QImage first = look.image();
    for (int frame = 1; frame < 200; ++frame) {
        SCOPED_TRACE(frame);
        CompletionRingPicture passing = look;
        passing.doneShown = frame / 200.0;
        const CompletionRingPicture stepped = passing.onStep();
        EXPECT_NEAR(stepped.doneShown, passing.doneShown, 0.5 / CompletionRingPicture::passingSteps);
        EXPECT_EQ(stepped.appearance.completion, 0.25) << "the arc left its step";
        EXPECT_EQ(stepped.onStep(), stepped);
        EXPECT_EQ(stepped.image(), drawnAfresh(stepped));
        EXPECT_EQ(stepped.image().cacheKey(), stepped.image().cacheKey())
            << "a frame on a step is drawn again";
        if (stepped != passing) {
            EXPECT_EQ(passing.image(), drawnAfresh(passing));
            EXPECT_NE(passing.image().cacheKey(), passing.image().cacheKey())
                << "a frame between steps was kept";
        }
    }
    EXPECT_EQ(first.cacheKey(), look.image().cacheKey()) << "the look left the store";

    for (int i = 0; i < 2000; ++i) {
        CompletionRingPicture progress = plainRing();
        progress.appearance.completion = i / 2000.0;
        progress.image();
        EXPECT_LE(CompletionRingPicture::keptImages(), 512);
    }
}

// A ring at rest keeps its exact arc (a project's share done, say); only one whose done disc is on its way
// moves, disc and arc alike, to the nearest step.
TEST(CompletionRingPictureTest, OnlyARingOnItsWayMovesToAStep) {
    struct Case {
        const char* name;
        double completion;
        double doneShown;
        double steppedCompletion;
        double steppedDoneShown;
    };
    const double step = 1.0 / CompletionRingPicture::passingSteps;
    const Case cases[] = {
        {"at rest", 3.0 / 7, 0, 3.0 / 7, 0},
        {"done", 3.0 / 7, 1, 3.0 / 7, 1},
        {"disc coming in", 3.0 / 7, 0.3, 21 * step, 14 * step},
        {"disc all but in", 1, 0.995, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompletionRingPicture picture = plainRing();
        picture.appearance.completion = c.completion;
        picture.doneShown = c.doneShown;
        const CompletionRingPicture stepped = picture.onStep();
        EXPECT_DOUBLE_EQ(stepped.appearance.completion, c.steppedCompletion);
        EXPECT_DOUBLE_EQ(stepped.doneShown, c.steppedDoneShown);
    }
}

TEST(CompletionRingPictureTest, ARingWithoutRoomDrawsNothing) {
    CompletionRingPicture picture = plainRing();
    picture.size = QSizeF(0, 20);
    EXPECT_TRUE(picture.image().isNull());
}

} // namespace
} // namespace vorlenk::test
