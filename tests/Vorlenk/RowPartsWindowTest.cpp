/*
 * Builds the small parts of a task row in a window of their own and checks where they are drawn
 * and what a click on them does. Each test runs once light and once dark with fresh models and a
 * fresh PartWindow, so no count or open popover carries over between the passes. Values go into
 * the QML body as required properties of its root, which the body calls `window`; clicks come back
 * as counters on that root or as changes in the C++ models.
 */
#include "PartWindow.h"
#include "VorlenkUI/RowParts/Badges/TaskBadges.h"
#include "VorlenkUI/RowParts/GhostRowModel.h"
#include "VorlenkUI/RowParts/ManualHoverTimers.h"
#include "VorlenkUI/RowParts/RowPartMetrics.h"
#include "VorlenkUI/RowParts/TagChipStyle.h"
#include "VorlenkUI/RowParts/TaskRowPopoversModel.h"

namespace vorlenk::test {
namespace {

// The zone and the day are fixed and handed to the badges, so their dates are measured from 1 June
// 2024 whatever the machine's clock and zone say.
const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
const DayDate today{2024, 6, 1};

// Badges, repeat chip and tag chips over a few tasks, in both appearances.
TEST(RowPartsWindow, BadgesAndChipsShowWhatTheirModelsSay) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QPalette palette = PartWindow::palette(dark);
        TaskBadges full{TaskItem{}, berlin, today};
        // The start date lies two days after `today` and the due date two days before it, so one
        // task carries both a deferral badge and an overdue one.
        full.task.startDate = DayDate{2024, 6, 3};
        full.task.dueDate = DayDate{2024, 5, 30};
        full.task.notes = QStringLiteral("Bring the receipt");
        full.repeatChip = RepeatChipModel{QStringLiteral("Every 2 weeks · until 4 Mar 2025")};
        // The callbacks do nothing because the test counts clicks in QML, through onToggled on the
        // root.
        full.attachments = AttachmentBadge{2, true, [] {}};
        full.notesReveal = RowReveal{false, [] {}};
        // The trailing underscore matters: a local called `today` would hide the day of that name
        // in its own initialiser, which needs it. This group is only drawn for the picture; the
        // checks below are all on `full`.
        TaskBadges today_{TaskItem{}, berlin, today};
        today_.task.dueDate = today;
        today_.repeatChip = RepeatChipModel{};
        QVariantList chips;
        // The tags differ in where their colour comes from: a style class, a colour of its own,
        // and none. The long name is there to put the chip's single line to the test.
        Tag errands;
        errands.name = QStringLiteral("Errands");
        errands.colorStyleClass = QStringLiteral("tag_colour_2");
        Tag custom;
        custom.name = QStringLiteral("A rather long tag name that must stay on one line");
        custom.customColor = QStringLiteral("#3B82F6");
        Tag grey;
        grey.name = QStringLiteral("Someday");
        chips << TagChipStyle::make(errands, false, false, false, palette).toVariant()
              << TagChipStyle::make(custom, false, true, false, palette).toVariant()
              << TagChipStyle::make(grey, true, false, true, palette).toVariant();

        // The three required properties have to be set when the root is created, otherwise QML
        // refuses to create it; each therefore needs an entry of the same name in the list given
        // to PartWindow. The counters start at 0 in each pass, as the window is new each time.
        const QString body = QStringLiteral(R"(
            required property var fullBadges
            required property var todayBadges
            required property var chips
            property int toggles: 0
            property string lastToggle
            property int removals: 0
            Column {
                x: 24; y: 24; spacing: 14
                TaskBadges {
                    objectName: "full"
                    badges: window.fullBadges
                    fontSize: 11
                    onToggled: (kind) => { window.toggles++; window.lastToggle = kind }
                }
                TaskBadges { objectName: "today"; badges: window.todayBadges; fontSize: 10 }
                Row {
                    spacing: 6
                    Repeater {
                        model: window.chips
                        delegate: TagChip {
                            required property var modelData
                            chip: modelData
                            onRemoveClicked: window.removals++
                        }
                    }
                }
            })");
        PartWindow part(body,
                        {{QStringLiteral("fullBadges"), full.entries(palette)},
                         {QStringLiteral("todayBadges"), today_.entries(palette)},
                         {QStringLiteral("chips"), chips}},
                        dark);
        // A body that fails to load ends the test here, before its items are looked up.
        ASSERT_TRUE(part.ok());
        QQuickItem* group = part.item(QStringLiteral("full"));
        ASSERT_NE(group, nullptr);
        for (const char* id :
             {"badge-defer", "badge-due", "badge-repeat", "badge-notes", "badge-attachments"})
            EXPECT_NE(PartWindow::find(group, QString::fromUtf8(id)), nullptr) << id;
        // Nothing of the group overlaps: each badge begins after the one before it ends.
        qreal end = -1;
        // The end starts at -1, so the first badge passes anywhere from the scene's left edge on;
        // from then on each badge is held against the right edge of the one before. The ids must
        // stay in the order in which the badges are drawn.
        for (const char* id :
             {"badge-defer", "badge-due", "badge-repeat", "badge-notes", "badge-attachments"}) {
            QQuickItem* badge = PartWindow::find(group, QString::fromUtf8(id));
            // Boxes are compared in scene coordinates, so the check holds whatever item a badge is
            // nested in.
            const QRectF box = badge->mapRectToScene(QRectF(0, 0, badge->width(), badge->height()));
            EXPECT_GE(box.left(), end) << id;
            EXPECT_GT(box.width(), 0) << id;
            end = box.right();
        }
        // The badge reports its kind, which the root keeps beside the count; the next click can
        // then be told from this one by the count alone.
        part.click(PartWindow::find(group, QStringLiteral("badge-notes")));
        EXPECT_EQ(part.window->property("toggles").toInt(), 1);
        EXPECT_EQ(part.window->property("lastToggle").toString(), QStringLiteral("notes"));
        // The due badge is display only.
        part.click(PartWindow::find(group, QStringLiteral("badge-due")));
        EXPECT_EQ(part.window->property("toggles").toInt(), 1);
        part.click(QStringLiteral("tag-chip-remove"));
        EXPECT_EQ(part.window->property("removals").toInt(), 1);
        // Each appearance has a picture name of its own, so the second pass doesn't overwrite the
        // first.
        part.screen(dark ? QStringLiteral("rowparts-badges-dark") : QStringLiteral("rowparts-badges-light"));
    }
}

// The schedule button of a row: hover reveals it after its delay (fired by the test), a click opens the
// start-date popover below it.
TEST(RowPartsWindow, TheScheduleButtonAppearsInTheGutterAndOpensItsPopover) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Declaration order is also lifetime here: the window is declared last and goes first,
        // then the popovers model it points to, then the store and timers that the model was
        // given.
        ManualHoverTimers timers;
        PresentationStore presentation;
        TaskRowPopoversModel popovers(ID<TaskItem>(QStringLiteral("t1")), presentation, nullptr,
                                      timers.start());
        const QString body = QStringLiteral(R"(
            required property QtObject popovers
            Rectangle {
                objectName: "row"
                x: 60; y: 40; width: 400; height: 36
                color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.05)
                Text { x: 30; anchors.verticalCenter: parent.verticalCenter; text: "Call the bank"; color: palette.windowText }
                TaskRowPopovers {
                    anchors.fill: parent
                    popovers: window.popovers
                    scheduleItem: Text { objectName: "start-date"; text: "Start date"; color: palette.windowText }
                }
            })");
        // The model goes in as a plain QObject pointer, so QML and the test work on the same
        // object and the test can read the hover state straight from it.
        PartWindow part(body, {{QStringLiteral("popovers"), QVariant::fromValue<QObject*>(&popovers)}}, dark);
        ASSERT_TRUE(part.ok());
        QQuickItem* row = part.item(QStringLiteral("row"));
        ASSERT_NE(row, nullptr);
        // The width comes back from the QML side: the popovers item fills the row, which is 400
        // wide.
        EXPECT_EQ(popovers.hover().rowWidth(), 400);
        // Both points are in the row's own coordinates, at half its height of 36. At 300 across,
        // the pointer is too far from the leading edge to arm the button; at 20 it is near enough.
        part.move(row->mapToScene(QPointF(300, 18)));
        EXPECT_EQ(popovers.hover().state(), DeferHoverModel::State::hidden);
        part.move(row->mapToScene(QPointF(20, 18)));
        EXPECT_EQ(popovers.hover().state(), DeferHoverModel::State::arming);
        // Arming ends only when the delay has run out. The test elapses it by hand, so no real
        // time passes and the button can't appear early.
        timers.elapse(DeferHoverModel::showDelay);
        EXPECT_TRUE(popovers.buttonVisible());
        QQuickItem* button = part.item(QStringLiteral("defer-widget"));
        ASSERT_NE(button, nullptr);
        const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        // In the gutter: its trailing edge 8 points left of the row's leading edge.
        EXPECT_EQ(box.right(), 60 - 8);
        part.click(button);
        EXPECT_TRUE(popovers.isScheduleOpen());
        EXPECT_NE(part.item(QStringLiteral("start-date")), nullptr);
        part.screen(dark ? QStringLiteral("rowparts-schedule-dark")
                         : QStringLiteral("rowparts-schedule-light"));
        // The close is read from the presentation store, not from the window, because that is
        // where the popovers model keeps what is open. It may take a few turns of the event loop,
        // hence the wait.
        part.key(Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([&] { return !presentation.activePopover(); }));
    }
}

} // namespace
} // namespace vorlenk::test
