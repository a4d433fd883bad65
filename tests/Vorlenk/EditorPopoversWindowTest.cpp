#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleSpec.h"
#include "VorlenkUI/Design/Appearance/AppearancePalette.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/ButtonFit.h"
#include "support/EventLoop.h"
#include "support/FrameFit.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriver.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QQuickItem>
#include <cmath>

namespace vorlenk::test {
namespace {

// The real main window on the offscreen platform over the fixture workspace: the Task menu's When…,
// Deadline… and Repeat… open their popovers on the selected task, which are driven through the view;
// the workspace rows are checked after each.
class EditorPopoversWindow : public MainWindowFixture {
public:
    QLocale previousLocale;
    static inline const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};

    void SetUp() override {
        previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ShellFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
        // The command acts on the selection of the page on screen.
        stores->navigation().showList(GtdList::inbox);
        stores->navigation().setSelectedTaskIds({bank});
    }
    void TearDown() override {
        window.reset();
        QLocale::setDefault(previousLocale);
    }

    // The window's root item: the popups' overlay lies below it too.
    QQuickItem* root() const {
        QQuickItem* content = window->window()->contentItem();
        return content->parentItem() ? content->parentItem() : content;
    }
    QQuickItem* item(const QString& name) {
        QQuickItem* found = nullptr;
        waitUntil([&] { return (found = WindowDriver::findVisible(root(), name)) != nullptr; });
        return found;
    }
    bool gone(const QString& name) {
        return waitUntil([&] { return WindowDriver::findVisible(root(), name) == nullptr; });
    }
    void click(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        WindowDriver::waitAtRest(target);
        WindowDriver::click(window->window(), target);
    }
    void type(const QString& text) {
        for (const QChar c : text)
            WindowDriver::key(window->window(), c.isSpace() ? Qt::Key_Space : Qt::Key(c.toUpper().unicode()),
                              Qt::NoModifier, QString(c));
        settle(30);
    }
    void screen(const QString& name) { WindowDriver::screen(window->window(), name); }
    // A Task menu command, and its popover's content made for the window.
    bool trigger(const char* command) {
        if (!window->model().menuBar().commands().trigger(QString::fromUtf8(command)))
            return false;
        return waitUntil([&] { return popoverOpen() && !window->model().editorPopovers().kind().isEmpty(); });
    }
    bool popoverOpen() { return stores->navigation().presentation().activePopover().has_value(); }
    // Opens a Task menu command's popover and waits until its content has come to rest: the popover's
    // frame, or none when it did not open.
    const QQuickItem* openedFrame(const char* command, const char* content) {
        if (!trigger(command)) {
            ADD_FAILURE() << command << " opened no popover";
            return nullptr;
        }
        QQuickItem* shown = item(QString::fromLatin1(content));
        if (!shown) {
            ADD_FAILURE() << content << " is not shown";
            return nullptr;
        }
        WindowDriver::waitAtRest(shown);
        return FrameFit::popupOf(shown);
    }
    // The rule of the selected task's series, if it repeats.
    std::optional<QString> seriesRule() {
        const std::optional<TaskItem> task = store.task(bank);
        const std::optional<TaskItem> series = task ? store.seriesTemplate(*task) : std::nullopt;
        if (!series || !series->rare->recurrence)
            return std::nullopt;
        return series->rare->recurrence->rruleString;
    }
};

// The editor's popovers: the Task menu command that opens each and the item its content is.
const struct EditorPopoverCase {
    const char* command;
    const char* content;
} editorPopovers[] = {
    {"when", "when-popover"}, {"deadline", "deadline-popover"}, {"repeatTask", "recurrence-editor"}};

TEST_F(EditorPopoversWindow, WhenTypedInWordsSetsTheStartDateAndThePresetsAndCalendarWork) {
    ASSERT_TRUE(trigger("when"));
    ASSERT_NE(item(QStringLiteral("when-popover")), nullptr);
    ASSERT_NE(item(QStringLiteral("preset-tomorrow")), nullptr);
    ASSERT_NE(item(QStringLiteral("date-calendar")), nullptr);
    // Typing starts at once in the field; unreadable text shows its message and Return keeps it open.
    QQuickItem* field = item(QStringLiteral("date-field"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
    type(QStringLiteral("xyz"));
    ASSERT_NE(item(QStringLiteral("date-invalid")), nullptr);
    WindowDriver::key(window->window(), Qt::Key_Return);
    EXPECT_TRUE(popoverOpen());
    screen(QStringLiteral("popovers-when-unreadable"));
    for (int i = 0; i < 3; ++i)
        WindowDriver::key(window->window(), Qt::Key_Backspace);
    type(QStringLiteral("fri"));
    ASSERT_NE(item(QStringLiteral("date-suggestion")), nullptr);
    WindowDriver::key(window->window(), Qt::Key_Down);
    screen(QStringLiteral("popovers-when-suggestions"));
    published([&] { WindowDriver::key(window->window(), Qt::Key_Return); });
    EXPECT_EQ(store.task(bank)->startDate, (DayDate{2024, 6, 14}));
    EXPECT_TRUE(gone(QStringLiteral("when-popover")));
    EXPECT_FALSE(popoverOpen());

    // Reopened, the field is empty again; a preset tile writes and closes.
    ASSERT_TRUE(trigger("when"));
    QQuickItem* again = item(QStringLiteral("date-field"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->property("text").toString().isEmpty());
    published([&] { click(QStringLiteral("preset-nextMonth")); });
    EXPECT_EQ(store.task(bank)->startDate, (DayDate{2024, 7, 1}));
    EXPECT_TRUE(gone(QStringLiteral("when-popover")));

    // The calendar opens on the task's month; the next-month button and a day cell pick 10 August.
    ASSERT_TRUE(trigger("when"));
    QQuickItem* title = item(QStringLiteral("date-calendar-title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("July 2024"));
    click(QStringLiteral("date-next-month"));
    EXPECT_TRUE(
        waitUntil([&] { return title->property("text").toString() == QStringLiteral("August 2024"); }));
    screen(QStringLiteral("popovers-when-calendar"));
    QQuickItem* august10 = nullptr;
    waitUntil([&] {
        QList<QQuickItem*> stack{root()};
        while (!stack.isEmpty() && !august10) {
            QQuickItem* next = stack.takeLast();
            if (next->objectName() == QStringLiteral("date-day") &&
                next->property("dayText").toString() == QStringLiteral("2024-08-10"))
                august10 = next;
            stack.append(next->childItems());
        }
        return august10 != nullptr;
    });
    ASSERT_NE(august10, nullptr);
    WindowDriver::waitAtRest(august10);
    published([&] { WindowDriver::click(window->window(), august10); });
    EXPECT_EQ(store.task(bank)->startDate, (DayDate{2024, 8, 10}));
    EXPECT_FALSE(popoverOpen());
}

// Each of the editor's popovers shows what it holds inside its frame, and the frame inside the window,
// in the face the run draws with.
TEST_F(EditorPopoversWindow, EveryPopoverShowsItsContentInsideItsFrame) {
    for (const auto& popover : editorPopovers) {
        SCOPED_TRACE(popover.command);
        const QQuickItem* frame = openedFrame(popover.command, popover.content);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(FrameFit::pastFrame(frame), "") << FrameFit::drawnFamily().toStdString();
        const QRectF placed = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        EXPECT_TRUE(QRectF(QPointF(0, 0), window->window()->size()).contains(placed))
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
        screen(QStringLiteral("popovers-fit-") + QString::fromLatin1(popover.command));
        WindowDriver::key(window->window(), Qt::Key_Escape);
        EXPECT_TRUE(gone(QString::fromLatin1(popover.content)));
    }
}

// Every button of the date and repeat popovers is as wide as its text with its padding, cuts none of it
// and overlaps no other: the preset tiles ("Next Week", "Next Month") and the repeat's kinds ("On a
// schedule") side by side.
TEST_F(EditorPopoversWindow, ThePopoversButtonsHaveRoomForTheirTexts) {
    const struct {
        const char* command;
        const char* content;
        const char* shown;
        // The least room either side of a text: the tiles' padding, a push button's.
        qreal least;
    } popovers[] = {{"when", "when-popover", "preset-nextMonth", 4},
                    {"repeatTask", "recurrence-editor", "repeat-mode", 8}};
    for (const auto& popover : popovers) {
        SCOPED_TRACE(popover.command);
        const QQuickItem* frame = openedFrame(popover.command, popover.content);
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(item(QString::fromLatin1(popover.shown)), nullptr);
        EXPECT_EQ(ButtonFit::cramped(frame, popover.least), "") << FrameFit::drawnFamily().toStdString();
        screen(QStringLiteral("popovers-buttons-") + QString::fromLatin1(popover.command));
        WindowDriver::key(window->window(), Qt::Key_Escape);
        EXPECT_TRUE(gone(QString::fromLatin1(popover.content)));
    }
}

// A popover opened in a light window is a light panel and in a dark one a dark panel, in the window's
// popover layer and under the editor's buttons alike: its ground is opaque, so nothing of the list
// behind shows through, and its text is the window's text.
TEST_F(EditorPopoversWindow, EveryPopoverFollowsTheWindowsAppearanceOpaquely) {
    const struct {
        const char* name;
        QPalette palette;
        bool dark;
    } appearances[] = {{"light", AppearancePalette::light(), false},
                       {"dark", AppearancePalette::dark(), true}};
    for (const bool inEditor : {false, true}) {
        if (inEditor) {
            stores->navigation().setExpandedTaskId(bank);
            QQuickItem* editor = item(QStringLiteral("task-editor"));
            ASSERT_NE(editor, nullptr);
            ASSERT_TRUE(waitUntil([&] { return editor->property("openness").toDouble() == 1; }));
        }
        for (const auto& appearance : appearances) {
            QGuiApplication::setPalette(appearance.palette);
            for (const auto& popover : editorPopovers) {
                const std::string place = inEditor ? "editor" : "layer";
                SCOPED_TRACE(place + " " + appearance.name + " " + popover.command);
                const QQuickItem* frame = openedFrame(popover.command, popover.content);
                ASSERT_NE(frame, nullptr);
                if (const QQuickItem* surface = WindowDriver::find(const_cast<QQuickItem*>(frame),
                                                                   QStringLiteral("picker-surface"))) {
                    EXPECT_EQ(surface->property("color").value<QColor>().alphaF(), 1);
                }
                const QObject* palette = frame->property("palette").value<QObject*>();
                ASSERT_NE(palette, nullptr);
                EXPECT_EQ(palette->property("windowText").value<QColor>(),
                          appearance.palette.color(QPalette::WindowText));
                settle(100);
                const QImage picture = window->window()->grabWindow();
                const QRectF placed = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
                const qreal scale = qreal(picture.width()) / window->window()->width();
                const QColor ground =
                    picture.pixelColor((QPointF(placed.left() + 3, placed.center().y()) * scale).toPoint());
                EXPECT_EQ(ground.lightness() < 128, appearance.dark) << ground.name().toStdString();
                screen(QStringLiteral("popover-%1-%2-%3")
                           .arg(QString::fromStdString(place), QString::fromLatin1(popover.command),
                                QString::fromLatin1(appearance.name)));
                WindowDriver::key(window->window(), Qt::Key_Escape);
                EXPECT_TRUE(waitUntil([&] { return !popoverOpen(); }));
            }
        }
    }
    QGuiApplication::setPalette(QPalette());
}

TEST_F(EditorPopoversWindow, DeadlineClearAndEscapeCloseThePopover) {
    ASSERT_TRUE(trigger("deadline"));
    ASSERT_NE(item(QStringLiteral("deadline-popover")), nullptr);
    EXPECT_EQ(WindowDriver::findVisible(root(), QStringLiteral("preset-today")), nullptr);
    type(QStringLiteral("tomorrow"));
    published([&] { WindowDriver::key(window->window(), Qt::Key_Return); });
    EXPECT_EQ(store.task(bank)->dueDate, (DayDate{2024, 6, 2}));
    ASSERT_TRUE(trigger("deadline"));
    ASSERT_NE(item(QStringLiteral("deadline-popover")), nullptr);
    screen(QStringLiteral("popovers-deadline"));
    published([&] { click(QStringLiteral("date-clear")); });
    EXPECT_EQ(store.task(bank)->dueDate, std::nullopt);
    ASSERT_TRUE(trigger("deadline"));
    ASSERT_NE(item(QStringLiteral("deadline-popover")), nullptr);
    WindowDriver::key(window->window(), Qt::Key_Escape);
    EXPECT_TRUE(gone(QStringLiteral("deadline-popover")));
    EXPECT_FALSE(popoverOpen());
}

TEST_F(EditorPopoversWindow, RepeatMakesTheTaskRepeatThroughTheForm) {
    ASSERT_TRUE(trigger("repeatTask"));
    ASSERT_NE(item(QStringLiteral("recurrence-editor")), nullptr);
    // A new repeat: no Stop repeating, no Delete series….
    EXPECT_EQ(WindowDriver::findVisible(root(), QStringLiteral("repeat-stop")), nullptr);
    // Saturday is on (today's weekday); add Monday.
    click(QStringLiteral("repeat-weekday-MO"));
    QQuickItem* save = item(QStringLiteral("repeat-save"));
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isEnabled());
    screen(QStringLiteral("popovers-repeat-new"));
    // Both weekdays off: the error shows and Save is off.
    click(QStringLiteral("repeat-weekday-MO"));
    click(QStringLiteral("repeat-weekday-SA"));
    ASSERT_NE(item(QStringLiteral("repeat-error")), nullptr);
    EXPECT_FALSE(save->isEnabled());
    screen(QStringLiteral("popovers-repeat-error"));
    click(QStringLiteral("repeat-weekday-MO"));
    EXPECT_TRUE(waitUntil([&] { return save->isEnabled(); }));
    published([&] { click(QStringLiteral("repeat-save")); });
    EXPECT_TRUE(gone(QStringLiteral("recurrence-editor")));
    EXPECT_EQ(seriesRule(), RecurrenceRuleSpec::parse(u"FREQ=WEEKLY;BYDAY=MO").canonical());

    // Opened again on the repeating task, the form edits the series and offers Stop repeating; its Next is
    // the task itself, Monday 3 June, as the series strip marks it.
    ASSERT_TRUE(trigger("repeatTask"));
    ASSERT_NE(item(QStringLiteral("repeat-stop")), nullptr);
    ASSERT_NE(item(QStringLiteral("repeat-next")), nullptr);
    EXPECT_EQ(item(QStringLiteral("repeat-next"))->property("text").toString(), QStringLiteral("3 Jun"));
    screen(QStringLiteral("popovers-repeat-series"));
    click(QStringLiteral("repeat-cancel"));
    EXPECT_TRUE(gone(QStringLiteral("recurrence-editor")));
    EXPECT_FALSE(popoverOpen());
}

// Opened from the keyboard, the form's first control holds the keyboard and shows it, and the arrows act
// on it; Return still saves the form.
TEST_F(EditorPopoversWindow, TheRepeatFormOpensWithItsFirstControlRingedAndTakingTheArrows) {
    ASSERT_TRUE(trigger("repeatTask"));
    QQuickItem* frequency = item(QStringLiteral("repeat-frequency"));
    ASSERT_NE(frequency, nullptr);
    ASSERT_TRUE(waitUntil([&] { return frequency->hasActiveFocus(); }));
    EXPECT_TRUE(frequency->property("visualFocus").toBool());
    const int before = frequency->property("currentIndex").toInt();
    WindowDriver::key(window->window(), Qt::Key_Down);
    EXPECT_TRUE(waitUntil([&] { return frequency->property("currentIndex").toInt() == before + 1; }));
    published([&] { WindowDriver::key(window->window(), Qt::Key_Return); });
    EXPECT_TRUE(gone(QStringLiteral("recurrence-editor")));
    const std::optional<TaskItem> task = store.task(bank);
    ASSERT_TRUE(task);
    EXPECT_TRUE(store.seriesTemplate(*task).has_value());
}

// The weekdays are a keyboard's too: Space turns the day with the focus on or off and the focus stays on
// that day, so Tab goes on to the next one.
TEST_F(EditorPopoversWindow, TheWeekdaysOfARepeatTakeTheKeyboard) {
    ASSERT_TRUE(trigger("repeatTask"));
    ASSERT_NE(item(QStringLiteral("recurrence-editor")), nullptr);
    QQuickItem* monday = item(QStringLiteral("repeat-weekday-MO"));
    ASSERT_NE(monday, nullptr);
    WindowDriver::waitAtRest(monday);
    monday->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([&] { return monday->hasActiveFocus(); }));
    WindowDriver::key(window->window(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(WindowDriver::find(root(), QStringLiteral("repeat-weekday-MO")), monday);
    EXPECT_TRUE(monday->hasActiveFocus());
    WindowDriver::key(window->window(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QQuickItem* tuesday = item(QStringLiteral("repeat-weekday-TU"));
    ASSERT_NE(tuesday, nullptr);
    EXPECT_TRUE(waitUntil([&] { return tuesday->hasActiveFocus(); }));
    WindowDriver::key(window->window(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    published([&] { click(QStringLiteral("repeat-save")); });
    EXPECT_EQ(seriesRule(), RecurrenceRuleSpec::parse(u"FREQ=WEEKLY;BYDAY=MO,TU,SA").canonical());
}

// The schedule button in a row's gutter: the pointer resting at the row's leading edge brings it up, a
// click opens the start-date popover under the button (the window's own layer stays shut), and a day
// typed there sets the start date. Resting further right brings nothing up.
TEST_F(EditorPopoversWindow, TheScheduleButtonInARowsGutterOpensTheStartDatePopoverUnderItself) {
    stores->navigation().setSelectedTaskIds({});
    QQuickItem* line = item(QStringLiteral("line-") + bank.rawValue.toString());
    ASSERT_NE(line, nullptr);
    WindowDriver::waitAtRest(line);
    QQuickItem* row = WindowDriver::find(line, QStringLiteral("task-row"));
    ASSERT_NE(row, nullptr);
    const auto hover = [&](double x) {
        WindowDriver::mouse(window->window(), QEvent::MouseMove,
                            row->mapToScene(QPointF(x, row->height() / 2)), Qt::NoButton, Qt::NoButton);
    };
    // The row makes its button the first time the pointer comes over it.
    EXPECT_EQ(WindowDriver::find(line, QStringLiteral("defer-widget")), nullptr);
    hover(row->width() * 0.5);
    settle(600);
    QQuickItem* button = WindowDriver::find(line, QStringLiteral("defer-widget"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());

    hover(4);
    ASSERT_TRUE(waitUntil([&] { return button->isVisible() && button->opacity() == 1; }));
    const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    const QRectF rowBox = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    EXPECT_EQ(box.right(), rowBox.left() - 8);
    screen(QStringLiteral("popovers-schedule-button"));

    WindowDriver::click(window->window(), button);
    ASSERT_TRUE(popoverOpen());
    EXPECT_EQ(stores->navigation().presentation().activePopover()->anchor,
              EditorPopover::Anchor::gutterButton);
    QQuickItem* field = item(QStringLiteral("date-field"));
    ASSERT_NE(field, nullptr);
    const QRectF fieldBox = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
    EXPECT_GT(fieldBox.top(), box.bottom());
    EXPECT_EQ(WindowDriver::findVisible(root(), QStringLiteral("editor-popover")), nullptr);
    EXPECT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
    screen(QStringLiteral("popovers-schedule-open"));
    type(QStringLiteral("fri"));
    ASSERT_NE(item(QStringLiteral("date-suggestion")), nullptr);
    WindowDriver::key(window->window(), Qt::Key_Down);
    published([&] { WindowDriver::key(window->window(), Qt::Key_Return); });
    EXPECT_EQ(store.task(bank)->startDate, (DayDate{2024, 6, 14}));
    EXPECT_FALSE(popoverOpen());
    EXPECT_TRUE(gone(QStringLiteral("date-field")));
}

} // namespace
} // namespace vorlenk::test
