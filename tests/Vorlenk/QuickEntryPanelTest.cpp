/*
 * Runs the quick-entry controller with its real panel and checks both sides of it: the model's
 * text, destination and focus token, and the items drawn in the panel. Input is sent as Qt mouse
 * and key events to the panel's window or its field, and results are read from the model, the
 * store's snapshot, the saved defaults or a grabbed picture. Showing, hiding and layout are waited
 * for, as they may finish after the call that starts them. Where a test claims that no task was
 * added, it first lets the store catch up with the database.
 */
#include "PartWindow.h"
#include "VorlenkUI/Shell/QuickEntry/QuickEntryController.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/Eventually.h"
#include "support/FrameFit.h"
#include "support/StoreCaughtUp.h"
#include "support/WindowDriver.h"

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>

namespace vorlenk::test {
namespace {

// The real quick-entry panel on the offscreen platform over the fixture workspace.
class QuickEntryPanelTest : public ShellFixture {
public:
    std::unique_ptr<QuickEntryController> controller;
    // Stands in for whether the application is in front. It starts false, so a test that does not
    // set it acts as if another application were.
    bool active = false;

    void SetUp() override {
        ShellFixture::SetUp();
        // Built after the base class's setup, since it takes its actions from the stores and
        // shares the fixture's defaults, where the tests later look for the saved frame.
        controller =
            std::make_unique<QuickEntryController>(stores->actions(), stores->actions().creation(), defaults);
        // The hook captures the fixture and not the value, so a test can change active after setup
        // and the controller sees it the next time it asks.
        controller->isApplicationActive = [this] { return active; };
    }

    // Searches depth first and returns the first match, the item itself included. It follows
    // visual children only, so an item that has not been created yet gives null; tests wait for
    // such items before clicking.
    static QQuickItem* find(QQuickItem* item, const QString& name) {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(child, name))
                return found;
        return nullptr;
    }
    QQuickItem* item(const QString& name) { return find(controller->panel()->contentItem(), name); }
    void click(const QString& name) { click(item(name), name); }
    // Clicks the centre of the item. The panel's scene position is passed as the global one too,
    // which is enough for a click but not for a drag. A null target fails and leaves only this
    // helper.
    void click(QQuickItem* target, const QString& name) {
        ASSERT_NE(target, nullptr) << name.toStdString();
        const QPointF point = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QGuiApplication::sendEvent(controller->panel(), &press);
        // The button list of a mouse event is the state after it, so the release names the left
        // button as its cause but reports none held.
        QMouseEvent release(QEvent::MouseButtonRelease, point, point, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QGuiApplication::sendEvent(controller->panel(), &release);
        settle(50);
    }
    void screen(const QString& name) {
        settle(100);
        const QImage image = controller->panel()->grabWindow();
        ASSERT_FALSE(image.isNull());
        // The grabbed image is measured in device pixels, so this equality also relies on a device
        // pixel ratio of 1.
        EXPECT_EQ(image.width(), QuickEntryPlacement::width);
        const QString folder = QStringLiteral(VORLENK_SCREENS_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(folder + u'/' + name + QStringLiteral(".png")));
    }
    // Returns a copy of the first task with exactly this title from the current snapshot, so the
    // result stays valid when the store moves on.
    std::optional<TaskItem> taskTitled(const QString& title) {
        for (const TaskItem& task : store.snapshot().tasks)
            if (task.title == title)
                return task;
        return std::nullopt;
    }
};

TEST_F(QuickEntryPanelTest, OverAnotherApplicationItCapturesIntoTheInboxAndClosesAfterAdding) {
    // A project page is selected on purpose: with active still false it must not become the
    // destination.
    stores->navigation().select(SidebarItem::project(garden));
    EXPECT_FALSE(controller->isVisible());
    controller->show();
    ASSERT_TRUE(waitUntil([&] { return controller->isVisible(); }));
    EXPECT_EQ(controller->model().destinationTitle(), QStringLiteral("Inbox"));
    QQuickItem* add = item(QStringLiteral("quick-entry-add"));
    ASSERT_NE(add, nullptr);
    // Add is off while there is no text, and comes on once the model's text has reached the
    // bindings.
    EXPECT_FALSE(add->isEnabled());

    controller->model().setText(QStringLiteral("Call the plumber #home"));
    EXPECT_TRUE(waitUntil([&] { return add->isEnabled(); }));
    EXPECT_EQ(item(QStringLiteral("quick-entry-field"))->property("text").toString(),
              QStringLiteral("Call the plumber #home"));
    screen(QStringLiteral("20-quick-entry"));
    // A frameless panel: its own hairline frame runs round the edge, darker than the ground inside.
    {
        // Compares the top row of pixels with the one four rows further in, both at the middle of
        // the width, then checks that the left edge has the same colour as the top.
        const QImage image = controller->panel()->grabWindow();
        const QColor edge = image.pixelColor(image.width() / 2, 0);
        const QColor inside = image.pixelColor(image.width() / 2, 4);
        EXPECT_LT(edge.lightness(), inside.lightness())
            << "edge " << edge.name().toStdString() << ", inside " << inside.name().toStdString();
        EXPECT_EQ(image.pixelColor(0, image.height() / 2), edge);
    }

    // The task is looked up right after this, so the click runs inside published(). The title is
    // searched without "#home", which is taken out of it as a tag.
    published([&] { click(QStringLiteral("quick-entry-add")); });
    const auto created = taskTitled(QStringLiteral("Call the plumber"));
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->isInInbox);
    EXPECT_TRUE(waitUntil([&] { return !controller->isVisible(); }));
    EXPECT_EQ(controller->model().text(), QString());
    // Its place is kept for the next time.
    const auto stored = defaults->stringValue(QuickEntryController::frameKey);
    ASSERT_TRUE(stored);
    // It is not enough that something was stored: the text must also parse back into a frame, as
    // the next opening depends on it.
    EXPECT_TRUE(QuickEntryPlacement::frameFromText(*stored).has_value());
}

TEST_F(QuickEntryPanelTest, InFrontItCapturesIntoThePageOnScreenAndEscapeClosesWithoutAdding) {
    active = true;
    stores->navigation().select(SidebarItem::project(garden));
    // The three arguments are destination, text and notes. With no destination given and the
    // application in front, the selected page decides, here Garden.
    controller->show(std::nullopt, QStringLiteral("Buy bulbs"), std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return controller->isVisible(); }));
    EXPECT_EQ(controller->model().destinationTitle(), QStringLiteral("Garden"));
    // The token is a counter, so the test keeps its value and expects exactly one more after the
    // second show().
    const int focus = controller->model().focusToken();
    // Shown again while visible: the text stays and the field takes the keyboard again.
    controller->show(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(controller->model().text(), QStringLiteral("Buy bulbs"));
    EXPECT_EQ(controller->model().focusToken(), focus + 1);

    // Escape closes without adding and keeps the draft for the next opening; a prefill replaces it.
    controller->model().setText(QStringLiteral("Buy bulbs and"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QGuiApplication::sendEvent(controller->panel(), &escape);
    EXPECT_TRUE(waitUntil([&] { return !controller->isVisible(); }));
    // Whatever was written is in the store once it has caught up with the file.
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_FALSE(taskTitled(QStringLiteral("Buy bulbs and")));
    controller->show();
    ASSERT_TRUE(waitUntil([&] { return controller->isVisible(); }));
    EXPECT_EQ(controller->model().text(), QStringLiteral("Buy bulbs and"));
    EXPECT_EQ(item(QStringLiteral("quick-entry-field"))->property("text").toString(),
              QStringLiteral("Buy bulbs and"));
    // The panel is still visible with the old draft here, so this shows that a prefill replaces
    // text even without a hide in between.
    controller->show(std::nullopt, QStringLiteral("Plant tulips"), std::nullopt);
    EXPECT_EQ(controller->model().text(), QStringLiteral("Plant tulips"));
    controller->hide();
    ASSERT_TRUE(waitUntil([&] { return !controller->isVisible(); }));

    controller->toggle();
    EXPECT_TRUE(waitUntil([&] { return controller->isVisible(); }));
    controller->toggle();
    EXPECT_TRUE(waitUntil([&] { return !controller->isVisible(); }));
}

// The frameless panel is dragged by its background: a press that travels a few points moves it, and
// where it is left is the place saved as it hides and the one it opens at next, even while the place
// it was put at is still kept against the window manager's late moves.
TEST_F(QuickEntryPanelTest, DraggingTheBackgroundMovesThePanelAndItOpensWhereItWasLeft) {
    controller->show();
    QQuickWindow* panel = controller->panel();
    // Being visible is not enough for this test: the panel must be exposed before it can draw the
    // frame waited for next.
    ASSERT_TRUE(waitUntil([&] { return controller->isVisible() && panel->isExposed(); }));
    // Drawn once, its drag area is laid out where a press finds it.
    ASSERT_TRUE(WindowDriver::nextFrame(panel));
    const QPoint before = panel->position();
    // The background under the controls leaves the panel the height of its content.
    QQuickItem* field = item(QStringLiteral("quick-entry-field"));
    ASSERT_NE(field, nullptr);
    EXPECT_LE(field->mapToScene(QPointF(0, field->height())).y(), panel->height() - 12);
    QQuickItem* area = item(QStringLiteral("quick-entry-drag-area"));
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isVisible());
    // The pane's padding beside the field's top-left corner is background.
    const QPointF local = area->mapToScene(QPointF(4, 4));
    const QPointF pressedAt = panel->mapToGlobal(local);
    // Takes global positions and works out the local one from where the panel is now, as a window
    // system would. If the panel has followed by (18, 24), a pointer at (36, 48) from the press is
    // only (18, 24) from it within the panel.
    const auto send = [&](QEvent::Type type, QPointF global, Qt::MouseButtons buttons) {
        const QPointF at = global - QPointF(panel->position());
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, global, button, buttons, Qt::NoModifier);
        QGuiApplication::sendEvent(panel, &event);
    };
    send(QEvent::MouseButtonPress, pressedAt, Qt::LeftButton);
    // A travel of (3, 2) has to stay under the drag threshold, so that a slightly shaky press does
    // not shift the panel.
    send(QEvent::MouseMove, pressedAt + QPointF(3, 2), Qt::LeftButton);
    EXPECT_EQ(panel->position(), before) << "a press that barely travels moves nothing";
    const QPoint offset(36, 48);
    // Two moves, the first past the threshold. The end position must be the start plus the full
    // (36, 48): the distance used up by the threshold is not lost.
    send(QEvent::MouseMove, pressedAt + QPointF(18, 24), Qt::LeftButton);
    send(QEvent::MouseMove, pressedAt + QPointF(offset), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, pressedAt + QPointF(offset), Qt::NoButton);
    EXPECT_EVENTUALLY_EQ(panel->position(), before + offset);
    EXPECT_TRUE(controller->isVisible()) << "a drag is no click that closes anything";

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QGuiApplication::sendEvent(panel, &escape);
    ASSERT_TRUE(waitUntil([&] { return !controller->isVisible(); }));
    const std::optional<QString> saved = defaults->stringValue(QuickEntryController::frameKey);
    ASSERT_TRUE(saved);
    // Reads the place back from the saved text, so the check covers what the next opening will use
    // and not only where the window is now.
    const std::optional<QRect> frame = QuickEntryPlacement::frameFromText(*saved);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->topLeft(), before + offset) << saved->toStdString();
    controller->show();
    ASSERT_TRUE(waitUntil([&] { return controller->isVisible(); }));
    EXPECT_EQ(panel->position(), before + offset);
    controller->hide();
}

// The page the window shows is the panel's destination only while the window is on screen: closed or
// minimised, the page it last showed is out of sight and the task goes to the Inbox, even while the
// program itself is in front (its tray menu, the panel just closed).
TEST_F(QuickEntryPanelTest, WithTheMainWindowClosedOrMinimisedItCapturesIntoTheInbox) {
    // Declared before the main window, which is given it, so it is destroyed after the window on
    // leaving the test.
    PageBuildQueue queue;
    auto main = std::make_unique<MainWindow>(*stores, PageKeeping{true, 12, true}, queue);
    controller->setMainWindow(main->window());
    active = true;
    stores->navigation().select(SidebarItem::project(garden));
    // The rows build on each other and must run in this order: each takes the window as the row
    // before left it, and the last destroys it, after which no row may touch it.
    const struct {
        const char* name;
        std::function<void()> window;
        const char* destination;
    } cases[] = {
        {"not shown yet", [] {}, "Inbox"},
        {"on screen",
         [&] {
             main->show();
             // Waits for exposure, as show() alone does not put the window on screen at once. A
             // failure here leaves only the lambda, and the row's own checks still run.
             ASSERT_TRUE(waitUntil([&] { return main->window()->isExposed(); }));
         },
         "Garden"},
        {"minimised", [&] { main->window()->showMinimized(); }, "Inbox"},
        {"closed",
         [&] {
             // The row before left the window minimised; it is brought back first so that this row
             // tests closing alone.
             main->window()->showNormal();
             main->window()->close();
             ASSERT_TRUE(waitUntil([&] { return !main->window()->isVisible(); }));
         },
         "Inbox"},
        {"gone", [&] { main.reset(); }, "Inbox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.window();
        controller->show();
        ASSERT_TRUE(waitUntil([&] { return controller->isVisible(); }));
        EXPECT_EQ(controller->model().destinationTitle(), QString::fromUtf8(c.destination));
        // Hidden again after each row, so that the next show() is a new opening and chooses its
        // destination from the window's new state.
        controller->hide();
        ASSERT_TRUE(waitUntil([&] { return !controller->isVisible(); }));
    }
}

TEST_F(QuickEntryPanelTest, ControlReturnAddsAndKeepsThePanelOpenForTheNext) {
    // A destination with a box and no project, given outright, so neither the selected page nor
    // the Inbox is used; the summary below therefore ends in Someday.
    controller->show(CaptureDestination{std::nullopt, CaptureBox::someday}, QStringLiteral("Learn the banjo"),
                     std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return controller->isVisible(); }));
    QQuickItem* field = item(QStringLiteral("quick-entry-field"));
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    const int focus = controller->model().focusToken();
    published([&] {
        // Sent straight to the field, with Control held. Control is what keeps the panel open;
        // adding with the button closes it, as the first test shows.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
        QGuiApplication::sendEvent(field, &press);
    });
    ASSERT_TRUE(taskTitled(QStringLiteral("Learn the banjo")));
    EXPECT_TRUE(controller->isVisible());
    EXPECT_EQ(controller->model().text(), QString());
    // One step of the token for one commit: the emptied field asks for the keyboard again, ready
    // for the next task.
    EXPECT_EQ(controller->model().focusToken(), focus + 1);
    EXPECT_EQ(controller->model().lastCommitSummary(), QStringLiteral("Added Learn the banjo to Someday"));
    QQuickItem* alert = item(QStringLiteral("quick-entry-announcement"));
    ASSERT_NE(alert, nullptr);
    // Asks through the accessibility interface, as a screen reader would, so the role and the
    // spoken name are checked and not just the item's text.
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(alert);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->role(), QAccessible::AlertMessage);
    EXPECT_EQ(told->text(QAccessible::Name), QStringLiteral("Added Learn the banjo to Someday"));
    EXPECT_TRUE(alert->isVisible());
    // Return in the emptied field adds nothing and leaves the panel open.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QGuiApplication::sendEvent(field, &again);
    // A closing could still be queued and a write still on its way, so both are given time before
    // the panel is found to be open.
    ASSERT_TRUE(postedEventsRun());
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_TRUE(controller->isVisible());
    controller->hide();
}

TEST_F(QuickEntryPanelTest, TheFieldGrowsWithItsLinesUpToEightThenScrollsAndShowsThePlaceholderWhileEmpty) {
    controller->show();
    ASSERT_TRUE(waitUntil([&] { return controller->isVisible(); }));
    QQuickItem* field = item(QStringLiteral("quick-entry-field"));
    QQuickItem* scroll = item(QStringLiteral("quick-entry-field-scroll"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(field->property("placeholderText").toString(),
              QStringLiteral("New task — #tag, @project, tomorrow, (notes)"));
    // Nothing has been added in this test yet, so there must be nothing to announce.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(item(QStringLiteral("quick-entry-announcement")))
                  ->text(QAccessible::Name),
              QString());
    // The field's height once a frame has passed without changing it: the text is laid out on the frame.
    const auto laidOutHeight = [&] {
        double last = -1;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
        // returns a double.
        EXPECT_TRUE(waitUntil([&] {
            WindowDriver::nextFrame(controller->panel());
            return std::exchange(last, scroll->height()) == scroll->height();
        }));
        return scroll->height();
    };
    // Entry n - 1 holds the height for n lines: heights[0] is one line and heights[7] eight, the
    // most the field grows to.
    std::vector<double> heights;
    for (int lines = 1; lines <= 11; ++lines) {
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << QStringLiteral("Line %1").arg(i);
        controller->model().setText(text.join(u'\n'));
        heights.push_back(laidOutHeight());
    }
    // An empty field must be as tall as one with a single line, so the panel does not jump at the
    // first letter.
    const double empty = [&] {
        controller->model().setText(QString());
        return laidOutHeight();
    }();
    EXPECT_DOUBLE_EQ(heights[0], empty);
    // The height one more line adds, taken from the second line. The steps up to the eighth may
    // differ from it by one point for rounding; from the ninth on there must be no step at all.
    const double line = heights[1] - heights[0];
    EXPECT_GT(line, 10);
    for (int lines = 2; lines <= 8; ++lines)
        EXPECT_NEAR(heights[lines - 1] - heights[lines - 2], line, 1.0) << lines;
    for (int lines = 9; lines <= 11; ++lines)
        EXPECT_DOUBLE_EQ(heights[lines - 1], heights[7]) << lines;
    // A trailing line break already counts as the next line.
    controller->model().setText(QStringLiteral("One\n"));
    EXPECT_NEAR(laidOutHeight(), heights[1], 1.0);
    // Twelve repeats, each ending in a line break, go well past the eight visible lines, so the
    // picture shows a field that scrolls.
    controller->model().setText(QStringLiteral("A long first line\n").repeated(12));
    settle(50);
    screen(QStringLiteral("20-quick-entry-eight-lines"));
    controller->hide();
}

TEST_F(QuickEntryPanelTest, TheSplitChipTurnsPrefilledNotesIntoAnOutline) {
    // Text and notes are prefilled apart. The notes are not part of the text until the chip is
    // clicked, which joins them below the title, one line each.
    controller->show(std::nullopt, QStringLiteral("Trip"), QStringLiteral("Book train\nPack"));
    ASSERT_TRUE(waitUntil([&] { return controller->isVisible(); }));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("quick-entry-chip-split")) != nullptr; }));
    click(QStringLiteral("quick-entry-chip-split"));
    EXPECT_EQ(controller->model().text(), QStringLiteral("Trip\nBook train\nPack"));
    EXPECT_FALSE(controller->model().hasPrefillNotes());
    // The outline chip is awaited because it appears only after the split has changed the text,
    // and chips are found by name once they exist.
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("quick-entry-chip-outline")) != nullptr; }));
    // Other chips are no buttons: a click on one changes nothing.
    click(QStringLiteral("quick-entry-chip-outline"));
    EXPECT_EQ(controller->model().text(), QStringLiteral("Trip\nBook train\nPack"));
    controller->hide();
}

// The chips, the ambiguity hint and the open destination picker, pictured in both appearances; a pick
// from the list becomes the destination and closes the list.
TEST_F(QuickEntryPanelTest, ChipsHintAndDestinationPickerInLightAndDark) {
    // Gives both projects a distinct id and rank from one counter: the id uses 40, then the rank
    // uses 40 and steps it on, so the second project gets 41 for both.
    int n = 40;
    // Both names begin with "An", so "@an" in the text below fits each of them as well as the word
    // anytime, and the hint must list all three.
    for (const char* name : {"Anniversary party", "Annual review"}) {
        Project made =
            project(QStringLiteral("6b0f4c1e-0000-4000-8000-0000000000%1").arg(n).toUtf8().constData());
        made.name = QString::fromUtf8(name);
        made.order = vorlenk::test::rank(QStringLiteral("0|c%1").arg(n++).toUtf8().constData());
        published([&] { put(made); });
    }
    // The palette belongs to the whole application, so the one in force is kept here and put back
    // after both appearances are done.
    const QPalette before = QGuiApplication::palette();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QGuiApplication::setPalette(PartWindow::palette(dark));
        // One line that fills every kind of feedback at once: an ambiguous place, a tag, dates for
        // the when chip and a bracketed note for the notes chip.
        controller->show(std::nullopt, QStringLiteral("Plan the party @an #family d:3 june 20 june (cake)"),
                         std::nullopt);
        ASSERT_TRUE(waitUntil([&] { return controller->isVisible(); }));
        QQuickItem* feedback = item(QStringLiteral("quick-entry-feedback"));
        ASSERT_NE(feedback, nullptr);
        QQuickItem* hint = item(QStringLiteral("quick-entry-chip-hint"));
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(controller->model().ambiguityHint(),
                  QStringLiteral("@an could be Anniversary party, Annual review, anytime"));
        EXPECT_TRUE(item(QStringLiteral("quick-entry-chip-when")));
        EXPECT_TRUE(item(QStringLiteral("quick-entry-chip-notes")));
        // The chips sit between the field and the destination row, never over either.
        QQuickItem* field = item(QStringLiteral("quick-entry-field-scroll"));
        QQuickItem* destination = item(QStringLiteral("quick-entry-destination"));
        const QRectF chipsRect =
            feedback->mapRectToScene(QRectF(0, 0, feedback->width(), feedback->height()));
        EXPECT_GE(chipsRect.top(),
                  field->mapRectToScene(QRectF(0, 0, field->width(), field->height())).bottom());
        EXPECT_LE(chipsRect.bottom(), destination->mapToScene(QPointF(0, 0)).y());
        EXPECT_GT(feedback->height(), 0);
        // The panel shows its field, chips, hint and destination whole, in the face the run draws with.
        EXPECT_EQ(FrameFit::pastFrame(controller->panel()), "") << FrameFit::drawnFamily().toStdString();
        screen(dark ? QStringLiteral("21-quick-entry-chips-dark")
                    : QStringLiteral("21-quick-entry-chips-light"));

        // Taken before the click, as the open list is expected to add to this height. Afterwards
        // the list's bottom edge must still lie within the panel.
        const int heightBefore = controller->panel()->height();
        click(QStringLiteral("quick-entry-destination"));
        QQuickItem* list = item(QStringLiteral("quick-entry-destination-list"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(waitUntil([&] { return list->isVisible() && list->height() > 0; }));
        // The panel grows to hold the open list.
        EXPECT_TRUE(waitUntil([&] { return controller->panel()->height() > heightBefore; }));
        const QRectF listRect = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        EXPECT_LE(listRect.bottom(), controller->panel()->height());
        EXPECT_EQ(FrameFit::pastFrame(controller->panel()), "") << FrameFit::drawnFamily().toStdString();
        screen(dark ? QStringLiteral("22-quick-entry-picker-dark")
                    : QStringLiteral("22-quick-entry-picker-light"));

        ASSERT_NE(controller->destinationPicker(), nullptr);
        // Kitchen is expected in the last row. Checking its title first makes a change in the
        // list's order fail here and not as a wrong pick further down.
        const int kitchenRow = controller->destinationPicker()->rowCount() - 1;
        EXPECT_EQ(controller->destinationPicker()->data(controller->destinationPicker()->index(kitchenRow),
                                                        PickerList::TitleRole),
                  QStringLiteral("Kitchen"));
        // Uses the overload that takes an item, since rows share one object name and are told
        // apart by index. The text passed along only labels a failure.
        click(WindowDriver::findRow(list, QStringLiteral("picker-entry"), kitchenRow),
              QStringLiteral("Kitchen"));
        EXPECT_EQ(controller->model().pickedDestination(),
                  (CaptureDestination{CaptureLocation::project(kitchen, home), std::nullopt}));
        EXPECT_TRUE(waitUntil([&] { return !list->isVisible(); }));
        EXPECT_EQ(destination->property("text").toString(), QStringLiteral("Kitchen"));
        // Hides the panel so that the dark round starts from a fresh opening, with its own prefill
        // and a closed list.
        controller->hide();
        ASSERT_TRUE(waitUntil([&] { return !controller->isVisible(); }));
    }
    QGuiApplication::setPalette(before);
}

TEST_F(QuickEntryPanelTest, ALongDestinationListGetsAFilterFieldThatTakesTheKeys) {
    const QPalette before = QGuiApplication::palette();
    controller->show();
    ASSERT_TRUE(waitUntil([&] { return controller->isVisible(); }));
    click(QStringLiteral("quick-entry-destination"));
    PickerList* picker = controller->destinationPicker();
    ASSERT_NE(picker, nullptr);
    QQuickItem* filter = nullptr;
    // The filter field is created only once the list opens, so its pointer is filled in by the
    // poll.
    ASSERT_TRUE(waitUntil([&] { return (filter = item(QStringLiteral("picker-filter"))) != nullptr; }));
    // The fixture's lists, areas and projects are more than eight.
    ASSERT_TRUE(picker->showsFilter());
    // The field has to take the keyboard by itself: the test never gives it focus, and the keys
    // below go to the panel.
    EXPECT_TRUE(waitUntil([&] { return filter->isVisible() && filter->hasActiveFocus(); }));
    EXPECT_EQ(filter->property("placeholderText").toString(), QStringLiteral("Filter"));
    for (const bool dark : {false, true}) {
        QGuiApplication::setPalette(PartWindow::palette(dark));
        screen(dark ? QStringLiteral("23-quick-entry-picker-filter-dark")
                    : QStringLiteral("23-quick-entry-picker-filter-light"));
    }
    // Typing filters and highlights the first match; Return picks it.
    for (const QChar c : QStringLiteral("kitch")) {
        // Turns a lower-case letter into its key code: "k" is 10 after "a", giving Key_A + 10,
        // which is Key_K. This works for a to z only. The letter is also carried as text, which is
        // what a text field inserts.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (c.unicode() - u'a'), Qt::NoModifier, QString(c));
        QGuiApplication::sendEvent(controller->panel(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + (c.unicode() - u'a'), Qt::NoModifier, QString(c));
        QGuiApplication::sendEvent(controller->panel(), &release);
    }
    EXPECT_TRUE(waitUntil([&] { return picker->query() == QStringLiteral("kitch"); }));
    // Only Kitchen contains "kitch", so one row is left. It must be highlighted already, because
    // Return is pressed without any arrow key before it.
    EXPECT_EQ(picker->rowCount(), 1);
    EXPECT_EQ(picker->highlightedIndex(), 0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QGuiApplication::sendEvent(controller->panel(), &enter);
    // Return goes to the panel like the letters, so this also shows that the focused filter passes
    // the pick on to the model.
    EXPECT_TRUE(waitUntil([&] {
        return controller->model().pickedDestination() ==
               CaptureDestination{CaptureLocation::project(kitchen, home), std::nullopt};
    }));
    QGuiApplication::setPalette(before);
}

// Tab leaves the title for the destination and then Add, and Shift+Tab comes back the same way; the
// title gets no tab typed into it.
TEST_F(QuickEntryPanelTest, TabGoesFromTheTitleToTheDestinationAndAddAndBack) {
    controller->show(CaptureDestination{std::nullopt, CaptureBox::someday}, QStringLiteral("Learn the banjo"),
                     std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return controller->isVisible(); }));
    QQuickItem* field = item(QStringLiteral("quick-entry-field"));
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    // The steps are one walk, each starting from the focus the last one left. Shift+Tab is given
    // as Key_Backtab with Shift held, the form in which Qt reports it.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* focused;
    } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, "quick-entry-destination"},
        {Qt::Key_Tab, Qt::NoModifier, "quick-entry-add"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "quick-entry-destination"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "quick-entry-field"},
    };
    for (const auto& step : steps) {
        QKeyEvent press(QEvent::KeyPress, step.key, step.modifiers);
        // Sent to the window, which hands the key to the item that has focus; the field itself
        // must let Tab through for the first step to work.
        QGuiApplication::sendEvent(controller->panel(), &press);
        QKeyEvent release(QEvent::KeyRelease, step.key, step.modifiers);
        QGuiApplication::sendEvent(controller->panel(), &release);
        QQuickItem* focused = controller->panel()->activeFocusItem();
        ASSERT_NE(focused, nullptr) << step.focused;
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(step.focused));
    }
    // A tab taken as input by the title would show up here as a changed text.
    EXPECT_EQ(controller->model().text(), QStringLiteral("Learn the banjo"));
    controller->hide();
}

} // namespace
} // namespace vorlenk::test
