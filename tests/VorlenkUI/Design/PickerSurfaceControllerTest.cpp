#include "VorlenkUI/Design/Picker/PickerSurfaceController.h"

#include "support/SignalCount.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

const QRectF window(0, 0, 800, 600);
const QRectF control(100, 100, 80, 20);

TEST(PickerSurfaceController, ShowsBesideTheControlAndIgnoresASecondPresentation) {
    PickerSurfaceController surface;
    test::SignalCount shown(&surface, &PickerSurfaceController::shownChanged);
    surface.present(PickerPlacement::Edge::bottom, control, window, {200, 150});
    EXPECT_TRUE(surface.shown());
    EXPECT_EQ(surface.origin(), QPointF(100, 126));
    surface.present(PickerPlacement::Edge::top, control, window, {200, 150});
    EXPECT_EQ(surface.origin(), QPointF(100, 126));
    EXPECT_EQ(shown.count(), 1);
}

TEST(PickerSurfaceController, SizeChangesWithinOneTurnPlaceOnceAndKeepTheSideWhileItFits) {
    PickerSurfaceController surface;
    surface.present(PickerPlacement::Edge::bottom, control, window, {200, 150});
    test::SignalCount moves(&surface, &PickerSurfaceController::originChanged);
    surface.contentSizeChanged({200, 300});
    surface.contentSizeChanged({200, 400});
    surface.contentSizeChanged({200, 500});
    EXPECT_EQ(moves.count(), 0);
    QCoreApplication::processEvents();
    // 126 + 500 passes 600 and above has no room: beside the control on the right, clamped to the bottom.
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(surface.origin(), QPointF(186, 100));
    surface.contentSizeChanged({200, 0});
    QCoreApplication::processEvents();
    EXPECT_EQ(moves.count(), 1);
}

TEST(PickerSurfaceController, ClicksEndItAndOnlyTheControlsClickIsSwallowed) {
    struct Case {
        const char* name;
        QPointF point;
        bool inside;
        bool swallowed;
        int dismissals;
    };
    const Case cases[] = {
        {"on the control", {120, 110}, false, true, 1},
        {"elsewhere in the window", {500, 500}, false, false, 1},
        {"inside the surface", {150, 200}, true, false, 0},
    };
    for (const Case& c : cases) {
        PickerSurfaceController surface;
        test::SignalCount dismissals(&surface, &PickerSurfaceController::dismissRequested);
        surface.present(PickerPlacement::Edge::bottom, control, window, {200, 150});
        EXPECT_EQ(surface.mousePressed(c.point, c.inside), c.swallowed) << c.name;
        EXPECT_EQ(dismissals.count(), c.dismissals) << c.name;
    }
}

TEST(PickerSurfaceController, DismissalsWhileHiddenDoNothing) {
    PickerSurfaceController surface;
    test::SignalCount dismissals(&surface, &PickerSurfaceController::dismissRequested);
    surface.requestDismiss();
    EXPECT_FALSE(surface.mousePressed({120, 110}, false));
    EXPECT_EQ(dismissals.count(), 0);
    surface.present(PickerPlacement::Edge::bottom, control, window, {200, 150});
    surface.requestDismiss();
    EXPECT_EQ(dismissals.count(), 1);
    surface.tearDown();
    EXPECT_FALSE(surface.shown());
    surface.requestDismiss();
    EXPECT_EQ(dismissals.count(), 1);
}

TEST(PickerSurfaceController, APlacementQueuedForASurfaceThatIsGoneDoesNothing) {
    auto* surface = new PickerSurfaceController;
    surface->present(PickerPlacement::Edge::bottom, control, window, {200, 150});
    surface->contentSizeChanged({100, 100});
    delete surface;
    QCoreApplication::processEvents();
    SUCCEED();
}

} // namespace
} // namespace vorlenk
