#include "VorlenkUI/Navigation/Motion/RowsBelowShift.h"

#include "VorlenkUI/Navigation/Motion/EditorCardLayer.h"
#include "VorlenkUI/Navigation/Motion/EditorReveal.h"
#include "VorlenkUI/Navigation/Motion/FrameTicker.h"
#include "support/EventLoop.h"
#include "support/SignalCount.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <vector>

namespace vorlenk {
namespace {

// A list of rows as laid out: each row's top and height, all with views standing at their places, a
// visible window and the row the editor's anchor sits in.
class LaidOutRows : public RowsBelowTable {
public:
    std::vector<double> heights;
    QRectF visible{0, 0, 300, 1000};
    int anchorRow = 0;
    const QObject* anchor = nullptr;

    int rowCount() const override { return int(heights.size()); }
    QRectF rowRect(int row) const override {
        double top = 0;
        for (int i = 0; i < row; ++i)
            top += heights[size_t(i)];
        return {0, top, 300, heights[size_t(row)]};
    }
    QRectF visibleRect() const override { return visible; }
    std::pair<int, int> rowsIn(double top, double bottom) const override {
        int first = 0;
        while (first < rowCount() && rowRect(first).bottom() <= top)
            ++first;
        int last = first;
        while (last < rowCount() && rowRect(last).top() < bottom)
            ++last;
        return {first, last - first};
    }
    std::optional<int> rowOf(const QObject* view) const override {
        return view == anchor ? std::optional(anchorRow) : std::nullopt;
    }
    // Rows from this one on have no view yet: the list has not laid them out.
    int viewsBelow = 1 << 20;

    std::optional<QString> rowKey(int row) const override {
        if (row >= viewsBelow)
            return std::nullopt;
        return QStringLiteral("r%1").arg(row);
    }
    std::optional<double> rowViewY(int row) const override { return rowRect(row).top(); }
    void scrollTo(double y) override { visible.moveTop(y); }
};

// Ten rows of 38 points; the editor opens in row 2 and the list has already grown it to 238.
class RowsBelow : public ::testing::Test {
protected:
    double now = 10;
    LaidOutRows rows;
    QObject anchor;
    RowsBelowShift shift{QStringLiteral("vorlenk.rowsBelowShift.t")};
    bool reduce = false;

    void SetUp() override {
        rows.heights = std::vector<double>(10, 38);
        rows.heights[2] = 238;
        rows.anchorRow = 2;
        rows.anchor = &anchor;
        shift.setMediaTime([this] { return now; });
        shift.setReducesMotion([this] { return reduce; });
        shift.setTicking(false);
        shift.setAnchor(&anchor, &rows);
        shift.setCollapsedHeight(38);
        shift.reveal().setStart(38);
        shift.reveal().setSize({300, 238});
        shift.reveal().attach(&anchor);
    }
    void openLeg() {
        shift.setPhase(RowsBelowShift::Phase::opening);
        shift.setLeg(RevealTimeline{0, 1, now, 0.55, MotionCurve{0.25, 1, 0.5, 1}});
        shift.startLink();
    }
    void closeLeg() {
        const double from = shift.openness();
        shift.setPhase(RowsBelowShift::Phase::closing);
        shift.setLeg(RevealTimeline{from, 0, now, 0.36, MotionCurve::easeOut()});
        shift.startLink();
    }
    void frameAt(double time) {
        now = time;
        shift.step(true, true);
    }
    double offset(int row) const { return rows.offsetAt(QStringLiteral("r%1").arg(row), now); }
};

TEST(FrameTickerTest, RunsItsBodyEachFrameWhileStarted) {
    int frames = 0;
    FrameTicker ticker([&] { ++frames; });
    ticker.tick();
    ticker.tick();
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(ticker.isRunning());
    ticker.start();
    EXPECT_TRUE(ticker.isRunning());
    EXPECT_TRUE(test::waitUntil([&] { return frames >= 4; }));
    ticker.stop();
    EXPECT_FALSE(ticker.isRunning());
}

TEST_F(RowsBelow, RowsBelowTravelWithTheOpeningLegAndRestWhereTheListPutsThem) {
    shift.hold();
    EXPECT_EQ(shift.phase(), RowsBelowShift::Phase::held);
    // Held: the rows below stand where they stood before the row grew.
    for (int row = 3; row < 10; ++row)
        EXPECT_DOUBLE_EQ(offset(row), -200) << row;
    EXPECT_DOUBLE_EQ(offset(1), 0);
    openLeg();
    struct Case {
        double at;
        double openness;
    };
    for (const Case& c : std::vector<Case>{{0.1375, 0.6886}, {0.275, 0.9341}, {0.4125, 0.9939}}) {
        frameAt(10 + c.at);
        EXPECT_NEAR(shift.openness(), c.openness, 1e-4) << c.at;
        EXPECT_NEAR(shift.clock().openness(), c.openness, 1e-3) << c.at;
        EXPECT_NEAR(offset(3), -200 + 200 * c.openness, 0.02) << c.at;
        EXPECT_NEAR(offset(9), -200 + 200 * c.openness, 0.02) << c.at;
        EXPECT_EQ(shift.phase(), RowsBelowShift::Phase::opening);
    }
    // The first frame at the leg's end finds every row caught up.
    frameAt(10.55);
    EXPECT_EQ(shift.phase(), RowsBelowShift::Phase::open);
    EXPECT_EQ(shift.clock().openness(), 1);
    EXPECT_FALSE(shift.isLinked());
    EXPECT_FALSE(rows.isPlaced(QStringLiteral("r3")));
    EXPECT_EQ(offset(3), 0);
    // The reveal shows the settled editor: nothing masked, nothing carried.
    EXPECT_FALSE(shift.reveal().masked());
    EXPECT_EQ(shift.reveal().openness(), 1);
}

TEST_F(RowsBelow, ALegEndsOnlyOnceTheRowsCaughtUpOrSoonAfterItsEnd) {
    openLeg();
    frameAt(10.2);
    const double shownNow = shift.openness() * 200;
    EXPECT_NEAR(offset(3), -200 + shownNow, 1e-9);
    // Closing: the row stays 238 tall past the leg's end, so the leg waits, at most 0.6 s.
    now = 11;
    shift.step(true, true);
    ASSERT_EQ(shift.phase(), RowsBelowShift::Phase::open);
    closeLeg();
    frameAt(11.2);
    EXPECT_EQ(shift.phase(), RowsBelowShift::Phase::closing);
    EXPECT_LT(offset(3), 0);
    frameAt(11.5);
    EXPECT_EQ(shift.phase(), RowsBelowShift::Phase::closing) << "the row has not collapsed";
    frameAt(11.97);
    EXPECT_EQ(shift.phase(), RowsBelowShift::Phase::finished);
    EXPECT_TRUE(shift.clock().landed());
    EXPECT_EQ(shift.clock().openness(), 0);
}

TEST_F(RowsBelow, AClosingLegFinishesAsSoonAsTheRowCollapsed) {
    now = 11;
    shift.setPhase(RowsBelowShift::Phase::open);
    closeLeg();
    frameAt(11.18);
    EXPECT_NEAR(offset(3), -200 + 200 * shift.openness(), 1e-9);
    // The list collapses the row before the leg ends: the rows below are drawn from where they stood
    // below the open editor, travelling up with the rest of the leg.
    rows.heights[2] = 38;
    frameAt(11.2);
    EXPECT_GT(shift.openness(), 0.01);
    EXPECT_NEAR(offset(3), 200 * shift.openness(), 1e-9);
    EXPECT_EQ(shift.phase(), RowsBelowShift::Phase::closing);
    frameAt(11.361);
    EXPECT_EQ(shift.phase(), RowsBelowShift::Phase::finished);
    EXPECT_FALSE(rows.isPlaced(QStringLiteral("r3")));
}

TEST_F(RowsBelow, TurningBackStartsFromTheOpennessReached) {
    openLeg();
    frameAt(10.1375);
    const double reached = shift.openness();
    const double before = offset(4);
    closeLeg();
    EXPECT_NEAR(shift.leg()->from, reached, 1e-12);
    shift.step(true, true);
    EXPECT_NEAR(offset(4), before, 1e-6) << "no jump";
}

TEST_F(RowsBelow, HoldingWithoutAnOpeningLegDeclaresTheEditorOpenAfterWards) {
    shift.hold();
    frameAt(10.5);
    EXPECT_EQ(shift.phase(), RowsBelowShift::Phase::held);
    frameAt(10.61);
    EXPECT_EQ(shift.phase(), RowsBelowShift::Phase::open);
    EXPECT_EQ(shift.clock().openness(), 1);
}

TEST_F(RowsBelow, ReducedMotionShowsTheOpenEditorAtOnce) {
    reduce = true;
    shift.hold();
    EXPECT_EQ(shift.phase(), RowsBelowShift::Phase::idle);
    EXPECT_FALSE(shift.isLinked());
    EXPECT_FALSE(shift.reveal().masked());
    EXPECT_TRUE(shift.reveal().shown());
    EXPECT_EQ(shift.reveal().openness(), 1);
    EXPECT_FALSE(rows.isPlaced(QStringLiteral("r3")));
}

TEST_F(RowsBelow, RowsTravellingIntoSightAreDrawnFromTheBandBelow) {
    // Rows 0 to 5 are visible (0 to 400); the band reaches 200 points further, past row 9's top.
    rows.visible = QRectF(0, 0, 300, 400);
    openLeg();
    EXPECT_EQ(rows.drawnBelow(), 200);
    QList<int> inBand = shift.bandRows().keys();
    std::sort(inBand.begin(), inBand.end());
    EXPECT_EQ(inBand, (QList<int>{6, 7, 8, 9}));
    frameAt(10.275);
    EXPECT_NEAR(offset(7), -200 + 200 * shift.openness(), 1e-9);
    // Scrolled so row 6 is in sight: it is shifted as a visible row, no longer from the band.
    rows.visible.moveTop(40);
    frameAt(10.3);
    EXPECT_FALSE(shift.bandRows().contains(6));
    EXPECT_TRUE(shift.bandRows().contains(7));
    EXPECT_TRUE(rows.isPlaced(QStringLiteral("r6")));
    frameAt(10.6);
    EXPECT_TRUE(shift.bandRows().isEmpty());
    EXPECT_TRUE(test::waitUntil([&] { return rows.drawnBelow() == 0; }));
}

// A band row the list has not drawn yet is asked for again while the leg runs, and no more once it ended
// with the editor open: the window comes to rest.
TEST_F(RowsBelow, ABandRowTheListNeverDrawsIsAskedForOnlyWhileTheLegRuns) {
    rows.visible = QRectF(0, 0, 300, 400);
    rows.viewsBelow = 8;
    openLeg();
    EXPECT_TRUE(shift.hasPendingBandRetry());
    QCoreApplication::processEvents();
    EXPECT_TRUE(shift.hasPendingBandRetry()) << "asked again while the leg runs";
    frameAt(10.55);
    ASSERT_EQ(shift.phase(), RowsBelowShift::Phase::open);
    EXPECT_FALSE(shift.isLinked());
    EXPECT_TRUE(test::waitUntil([&] { return !shift.hasPendingBandRetry(); }, 5000));
    EXPECT_TRUE(test::waitUntil([&] { return rows.drawnBelow() == 0; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(shift.hasPendingBandRetry());
}

TEST_F(RowsBelow, TheListScrollsToKeepTheGrowingEditorInSight) {
    rows.visible = QRectF(0, 40, 300, 200);
    openLeg();
    frameAt(10.275);
    // The editor's bottom and 8 points below it come into sight, but its top stays 8 points under the
    // top edge: row 2 starts at 76, so the list scrolls at most to 68.
    EXPECT_DOUBLE_EQ(rows.visible.top(), 68);
}

TEST_F(RowsBelow, AnotherShiftIsResteppedAndDragAndDropStandsAside) {
    EXPECT_FALSE(RowsBelowShift::isAnyActive());
    LaidOutRows others;
    others.heights = rows.heights;
    others.anchorRow = 2;
    QObject otherAnchor;
    others.anchor = &otherAnchor;
    RowsBelowShift other(QStringLiteral("vorlenk.rowsBelowShift.u"));
    other.setMediaTime([this] { return now; });
    other.setTicking(false);
    other.setAnchor(&otherAnchor, &others);
    other.setCollapsedHeight(38);
    other.setPhase(RowsBelowShift::Phase::closing);
    other.setLeg(RevealTimeline{1, 0, now, 0.36, MotionCurve::easeOut()});
    other.startLink();
    EXPECT_TRUE(RowsBelowShift::isAnyActive());
    const int framesBefore = others.frame();
    shift.hold();
    EXPECT_GT(others.frame(), framesBefore);
    other.stopLink();
    shift.stopLink();
    EXPECT_FALSE(RowsBelowShift::isAnyActive());
}

TEST_F(RowsBelow, CancellingTakesEveryOffsetAway) {
    test::SignalCount movingChanges(&rows, &RowsBelowTable::movingChanged);
    openLeg();
    frameAt(10.1);
    EXPECT_TRUE(rows.isPlaced(QStringLiteral("r3")));
    EXPECT_TRUE(rows.moving());
    shift.stopLink();
    shift.resetReveal();
    EXPECT_FALSE(rows.isPlaced(QStringLiteral("r3")));
    // The list's own easing comes back once, when the last row is let go.
    EXPECT_FALSE(rows.moving());
    EXPECT_EQ(movingChanges.count(), 2);
    EXPECT_FALSE(shift.leg().has_value());
    EXPECT_EQ(shift.reveal().openness(), 0);
}

TEST_F(RowsBelow, TheMotionLogLineNamesTheRowsBelow) {
    shift.hold();
    EXPECT_EQ(
        shift.logLine(),
        QStringLiteral("vorlenk.rowsBelowShift.t held row 2 y 76 h 238 collapsed 38 extra 200 moved 200 "
                       "shown 0 | 3:m314/v314/d114 4:m352/v352/d152 5:m390/v390/d190 6:m428/v428/d228"));
    rows.anchorRow = 9;
    rows.heights[9] = 238;
    rows.heights[2] = 38;
    shift.step(false, false);
    EXPECT_TRUE(shift.logLine().endsWith(QStringLiteral("moved 200 shown 0 | ")));
}

TEST(EditorRevealTest, WhatTheRevealShowsAtAnOpenness) {
    EditorReveal reveal;
    QObject anchor;
    reveal.setStart(38);
    reveal.setSize({300, 238});
    reveal.setStyle({7, {7, -7}, {12, -2}, true});
    reveal.setTimeline(RevealTimeline{0, 0, 0, 0, MotionCurve::linear()});
    reveal.attach(&anchor);
    ASSERT_TRUE(reveal.shown());
    // Held: the collapsed row's height, the detail and soft edge invisible, the content carried.
    EXPECT_EQ(reveal.revealedHeight(), 38);
    EXPECT_EQ(reveal.detailOpacity(), 0);
    EXPECT_EQ(reveal.featherHeight(), 0);
    EXPECT_EQ(reveal.carryX(), 0);
    EXPECT_EQ(reveal.carryY(), -7);
    struct Case {
        double openness;
        double height;
        double cardX;
        double cardHeight;
    };
    for (const Case& c :
         std::vector<Case>{{0, 38, -12, 38}, {0.5, 138, -6.75, 38 + 0.5 * 196}, {1, 238, -5, 234}}) {
        EXPECT_NEAR(reveal.revealedHeightAt(c.openness), c.height, 1e-9) << c.openness;
        EXPECT_NEAR(reveal.cardFrame(c.openness).x(), c.cardX, 1e-9) << c.openness;
        EXPECT_NEAR(reveal.cardFrame(c.openness).height(), c.cardHeight, 1e-9) << c.openness;
    }
    EXPECT_NEAR(reveal.cardFrame(1).width(), 300 - 14 + 24, 1e-9);
    EXPECT_EQ(reveal.cardFrame(1).y(), 2);
    // A start above the content's height shows the start all along.
    reveal.setStart(300);
    reveal.setTimeline(RevealTimeline{0, 1, 0, 0.55, MotionCurve{0.25, 1, 0.5, 1}});
    reveal.refresh();
    reveal.advance(0.2);
    EXPECT_EQ(reveal.revealedHeight(), 300);
    // Settled open: nothing masked or carried, the card stays.
    reveal.setTimeline(RevealTimeline{1, 1, 1, 0, MotionCurve::linear()});
    reveal.refresh();
    EXPECT_FALSE(reveal.masked());
    EXPECT_EQ(reveal.carryX(), 0);
    EXPECT_EQ(reveal.cardOpacity(), 1);
    reveal.detach();
    EXPECT_FALSE(reveal.shown());
}

TEST(EditorRevealTest, ARefreshWithNothingNewAnnouncesNothing) {
    EditorReveal reveal;
    QObject anchor;
    int changes = 0;
    QObject::connect(&reveal, &EditorReveal::changed, [&] { ++changes; });
    reveal.setSize({300, 238});
    reveal.setTimeline(RevealTimeline{0, 0, 0, 0, MotionCurve::linear()});
    reveal.attach(&anchor);
    reveal.refresh();
    EXPECT_EQ(changes, 1);
    reveal.setDark(true);
    reveal.refresh();
    EXPECT_EQ(changes, 2) << "a change of appearance redraws";
}

TEST(EditorCardLayerTest, ShadowsFadesAndColours) {
    EXPECT_EQ(EditorCardLayer::card(), (EditorCardLayer::Shadow{3, 2, 1, 0.18F, 0.5F}));
    EXPECT_EQ(EditorCardLayer::nearShadow(), (EditorCardLayer::Shadow{1.5, 1, 0, 0.08F, 0.35F}));
    EXPECT_FLOAT_EQ(EditorCardLayer::shadowOpacity(EditorCardLayer::card(), true), 0.5F);
    EXPECT_FLOAT_EQ(EditorCardLayer::shadowOpacity(EditorCardLayer::nearShadow(), false), 0.08F);
    EXPECT_DOUBLE_EQ(EditorCardLayer::fade(0.5), 0.75);
    EXPECT_DOUBLE_EQ(EditorCardLayer::fade(2.0 / 3), 1);
    for (double openness : {0.0, 0.5, 1.0}) {
        EXPECT_EQ(EditorCardLayer::shadowRadius(EditorCardLayer::card(), openness, 0), 0);
        EXPECT_EQ(EditorCardLayer::shadowOffset(EditorCardLayer::nearShadow(), openness, 0), 0);
    }
    EXPECT_DOUBLE_EQ(EditorCardLayer::shadowRadius(EditorCardLayer::card(), 1, 1), 3);
    EXPECT_DOUBLE_EQ(EditorCardLayer::shadowOffset(EditorCardLayer::card(), 0.5, 1), 1.5);
    EXPECT_EQ(EditorCardLayer::shadowRect(EditorCardLayer::card(), QRectF(0, 0, 100, 40)),
              QRectF(1, 1, 98, 38));
    EXPECT_EQ(EditorCardLayer::shadowCornerRadius(EditorCardLayer::card()), 7);

    const QColor accent(0, 0, 255);
    const auto light = EditorCardLayer::palette(false, Qt::white, accent, QColor(0, 0, 0, 51), Qt::white);
    EXPECT_EQ(light.background, QColor(Qt::white));
    // Base 20 % towards black, then 25 % towards the accent.
    EXPECT_NEAR(light.border.redF(), 0.8 * 0.75, 1e-3);
    EXPECT_NEAR(light.border.blueF(), 0.8 * 0.75 + 0.25, 1e-3);
    EXPECT_NEAR(light.shadow.blueF(), 0.45, 1e-3);
    const auto dark = EditorCardLayer::palette(true, QColor(), QColor(), QColor(), QColor(100, 100, 100));
    EXPECT_EQ(dark.background, QColor(Qt::white)) << "fallback base";
    EXPECT_NEAR(dark.shadow.redF(), 100 / 255.0 * 0.7 * 0.75, 1e-3);
}

} // namespace
} // namespace vorlenk
