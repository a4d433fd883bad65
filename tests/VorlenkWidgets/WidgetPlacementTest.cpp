#include "VorlenkWidgets/WidgetPlacement.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// A screen in device pixels, the desktop's scale, and the panel along its bottom (device pixels too).
struct Screen {
    QSize pixels;
    double scale;
    int panel;
};

// "1280x800 at 2", for a failure's trace.
std::string nameOf(const Screen& screen) {
    return QStringLiteral("%1x%2 at %3")
        .arg(screen.pixels.width())
        .arg(screen.pixels.height())
        .arg(screen.scale)
        .toStdString();
}

// The screen's room for windows as Qt gives it, in logical pixels.
QRect roomOf(const Screen& screen) {
    const QSize logical = (QSizeF(screen.pixels) / screen.scale).toSize();
    return {0, 0, logical.width(), logical.height() - int(screen.panel / screen.scale)};
}

const std::vector<Screen> screens{
    {{1280, 800}, 1, 32},    {{1920, 1080}, 1, 40}, {{2880, 1800}, 2, 64},
    {{2560, 1440}, 1.5, 48}, {{1280, 800}, 2, 32},  {{3840, 2160}, 2, 0},
};

// Every widget, at its first place and in every size it comes in, shows whole within the screen's room
// at every scale: that is where the person looks for it, and where a drag can reach it.
TEST(WidgetPlacementTest, EveryWidgetInEverySizeShowsWithinTheScreenAtEveryScale) {
    for (const Screen& screen : screens) {
        const QRect room = roomOf(screen);
        for (const WidgetKind kind : allWidgetKinds) {
            for (const WidgetFamily family : WidgetKindInfo::of(kind).families) {
                SCOPED_TRACE(QStringLiteral("%1x%2 at %3, %4 %5")
                                 .arg(screen.pixels.width())
                                 .arg(screen.pixels.height())
                                 .arg(screen.scale)
                                 .arg(WidgetKindInfo::toRaw(kind), toRaw(family))
                                 .toStdString());
                WidgetPlacement placement = WidgetPlacement::fallback(kind, room);
                placement.family = family;
                const QRect frame = placement.frameWithin(room);
                EXPECT_EQ(frame.size(), widgetSize(family).toSize());
                // Whole where it fits; from the room's edge where it is wider or taller than the room.
                if (frame.width() <= room.width())
                    EXPECT_TRUE(frame.left() >= room.left() && frame.right() <= room.right()) << frame.x();
                else
                    EXPECT_EQ(frame.left(), room.left());
                if (frame.height() <= room.height())
                    EXPECT_TRUE(frame.top() >= room.top() && frame.bottom() <= room.bottom()) << frame.y();
                else
                    EXPECT_EQ(frame.top(), room.top());
            }
        }
    }
}

// A place stored on a bigger screen or at a smaller scale (right of or below this screen's room, or
// before its top left) shows moved just far enough in, and stays stored as it was.
TEST(WidgetPlacementTest, APlaceOffTheScreenShowsMovedJustFarEnoughIn) {
    const QRect room = roomOf({{2880, 1800}, 2, 64});
    ASSERT_EQ(room, QRect(0, 0, 1440, 868));
    struct Case {
        QPoint stored;
        WidgetFamily family;
        QPoint shown;
    };
    for (const Case& each : std::vector<Case>{
             {{16, 574}, WidgetFamily::large, {16, 868 - 364}},
             {{1300, 40}, WidgetFamily::medium, {1440 - 364, 40}},
             {{3000, 2000}, WidgetFamily::extraLarge, {1440 - 752, 868 - 364}},
             {{-200, -50}, WidgetFamily::small, {0, 0}},
             {{100, 100}, WidgetFamily::small, {100, 100}},
         }) {
        SCOPED_TRACE(each.stored.x());
        const WidgetPlacement placement{WidgetKind::summary, each.family, each.stored, true};
        EXPECT_EQ(placement.frameWithin(room), QRect(each.shown, widgetSize(each.family).toSize()));
        EXPECT_EQ(placement.position, each.stored);
    }
}

// The first places, on a short screen, go on in a further column rather than past its bottom, and no
// two overlap where the room holds them all.
TEST(WidgetPlacementTest, FirstPlacesStartAFurtherColumnOnAShortScreen) {
    for (const Screen& screen : screens) {
        const QRect room = roomOf(screen);
        SCOPED_TRACE(nameOf(screen));
        std::vector<QRect> frames;
        for (const WidgetKind kind : allWidgetKinds) {
            const WidgetPlacement placement = WidgetPlacement::fallback(kind, room);
            if (!placement.shown)
                continue;
            frames.push_back(QRect(placement.position, widgetSize(placement.family).toSize()));
        }
        bool allFit = true;
        for (const QRect& frame : frames)
            allFit = allFit && room.contains(frame);
        if (!allFit)
            continue;
        for (size_t i = 0; i < frames.size(); ++i)
            for (size_t j = i + 1; j < frames.size(); ++j)
                EXPECT_FALSE(frames[i].intersects(frames[j])) << i << " " << j;
    }
    // At twice the scale on a 1800-pixel screen the Summary comes up in a second column, not cut off.
    const WidgetPlacement summary =
        WidgetPlacement::fallback(WidgetKind::summary, roomOf({{2880, 1800}, 2, 64}));
    EXPECT_EQ(summary.position, QPoint(16 + 364 + 16, 16));
}

// On every screen no two first places overlap, and each shown one lies whole within the room: a room too
// small for all four (a 1280 × 800 screen at twice the scale) shows those it holds side by side, and the
// one it has no place for starts hidden, to be added from the widgets' list, instead of over another.
TEST(WidgetPlacementTest, FirstPlacesNeverOverlapAndOneWithoutRoomStartsHidden) {
    for (const Screen& screen : screens) {
        const QRect room = roomOf(screen);
        SCOPED_TRACE(nameOf(screen));
        const std::vector<WidgetPlacement> placements = WidgetPlacement::firstPlaces(room);
        ASSERT_EQ(placements.size(), allWidgetKinds.size());
        EXPECT_TRUE(placements.front().shown);
        std::vector<QRect> frames;
        for (const WidgetPlacement& placement : placements) {
            EXPECT_EQ(placement.family, WidgetKindInfo::of(placement.kind).families.front());
            EXPECT_EQ(WidgetPlacement::fallback(placement.kind, room), placement);
            if (!placement.shown)
                continue;
            const QRect frame(placement.position, widgetSize(placement.family).toSize());
            EXPECT_TRUE(room.contains(frame)) << WidgetKindInfo::toRaw(placement.kind).toStdString();
            EXPECT_EQ(placement.frameWithin(room), frame);
            frames.push_back(frame);
        }
        for (size_t i = 0; i < frames.size(); ++i)
            for (size_t j = i + 1; j < frames.size(); ++j)
                EXPECT_FALSE(frames[i].intersects(frames[j])) << i << " " << j;
    }
    struct Case {
        Screen screen;
        std::vector<bool> shown;
    };
    for (const Case& each : std::vector<Case>{
             {{{1280, 800}, 2, 32}, {true, true, true, false}},
             {{{1280, 800}, 1, 32}, {true, true, true, true}},
             {{{2880, 1800}, 2, 64}, {true, true, true, true}},
         }) {
        SCOPED_TRACE(each.screen.scale);
        std::vector<bool> shown;
        for (const WidgetPlacement& placement : WidgetPlacement::firstPlaces(roomOf(each.screen)))
            shown.push_back(placement.shown);
        EXPECT_EQ(shown, each.shown);
    }
    // There the Inbox goes under Today and the Forecast beside the Inbox, below Today.
    const std::vector<WidgetPlacement> small = WidgetPlacement::firstPlaces(roomOf({{1280, 800}, 2, 32}));
    EXPECT_EQ(small[0].position, QPoint(16, 16));
    EXPECT_EQ(small[1].position, QPoint(16, 16 + 170 + 16));
    EXPECT_EQ(small[2].position, QPoint(16 + 170 + 16, 16 + 170 + 16));
}

// The widgets' settings of a first start hold the first places, the hidden one among them, and a widget
// the person added back keeps showing at the next start.
TEST(WidgetPlacementTest, ALoadWithNothingStoredGivesTheFirstPlacesAndAStoredShowHolds) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QSettings settings(folder.filePath(QStringLiteral("widgets.conf")), QSettings::IniFormat);
    const QRect room = roomOf({{1280, 800}, 2, 32});
    EXPECT_EQ(WidgetPlacement::load(settings, room), WidgetPlacement::firstPlaces(room));
    WidgetPlacement summary = WidgetPlacement::firstPlaces(room).back();
    ASSERT_EQ(summary.kind, WidgetKind::summary);
    ASSERT_FALSE(summary.shown);
    summary.shown = true;
    summary.save(settings);
    EXPECT_TRUE(WidgetPlacement::load(settings, room).back().shown);
}

} // namespace
} // namespace vorlenk::test
