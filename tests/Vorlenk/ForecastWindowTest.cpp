#include "VorlenkCore/Lists/Agenda/FolderCalendarSource.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/Contrast.h"
#include "support/EventLoop.h"
#include "support/Eventually.h"
#include "support/WindowDriver.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineF>
#include <QPalette>
#include <QQuickItem>
#include <algorithm>
#include <cmath>
#include <functional>

namespace vorlenk::test {
namespace {

// The real main window on the offscreen platform over the fixture workspace, on its Forecast page, with
// calendar events from a real iCalendar file. Saturday 1 June 2024: "Send the invoice" is due on Monday
// and "Book the vet" on Tuesday; the calendar holds "Team lunch" on Monday and "Concert" on Thursday. Each
// step leaves a light and a dark picture in the build tree's "screens" folder.
class ForecastWindowTest : public ShellFixture {
public:
    PageBuildQueue queue;
    std::unique_ptr<CalendarSettingsStore> calendarSettings;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            TaskItem invoice = task("6b0f4c1e-0000-4000-8000-000000000050");
            invoice.title = QStringLiteral("Send the invoice");
            invoice.isAnytime = true;
            invoice.dueDate = DayDate{2024, 6, 3};
            put(invoice);
            TaskItem vet = task("6b0f4c1e-0000-4000-8000-000000000051");
            vet.title = QStringLiteral("Book the vet");
            vet.isAnytime = true;
            vet.dueDate = DayDate{2024, 6, 4};
            put(vet);
        });
        ASSERT_TRUE(waitUntil(
            [&] { return store.task(ID<TaskItem>("6b0f4c1e-0000-4000-8000-000000000051")).has_value(); }));
        const QString folder = dir.file(QStringLiteral("calendars"));
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(QStringLiteral("family.ics")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nX-WR-CALNAME:Family\r\n"
                   "COLOR:#34A853\r\n"
                   "BEGIN:VEVENT\r\nUID:lunch\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:Team lunch\r\n"
                   "DTSTART:20240603T100000Z\r\nDTEND:20240603T110000Z\r\nLOCATION:Canteen\r\n"
                   "DESCRIPTION:Menu at https://example.com/menu\\nBring the slides.\r\nEND:VEVENT\r\n"
                   "BEGIN:VEVENT\r\nUID:concert\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:Concert\r\n"
                   "DTSTART:20240606T180000Z\r\nDTEND:20240606T200000Z\r\nEND:VEVENT\r\n"
                   "END:VCALENDAR\r\n");
        file.close();
        calendarSettings = std::make_unique<CalendarSettingsStore>(defaults);
        calendarSettings->setEnabled(true);
        stores.reset();
        AppStores::Services services{store, handler, notifications, defaults, {}, calendar, clock};
        services.calendarSettings = calendarSettings.get();
        services.calendarSource = std::make_shared<FolderCalendarSource>(folder, calendar);
        stores = std::make_unique<AppStores>(std::move(services));
        window = std::make_unique<MainWindow>(*stores, PageKeeping{true, 12, true}, queue);
        // Tall enough for the whole sidebar column.
        window->window()->resize(1000, 820);
        window->show();
        ASSERT_TRUE(waitUntil([&] { return window->window()->isExposed(); }));
    }
    void TearDown() override {
        window.reset();
        stores.reset();
        QGuiApplication::setPalette(QPalette());
    }

    QQuickItem* item(const QString& name) { return WindowDriver::waitFor(window->window(), name); }
    void click(const QString& name) {
        QQuickItem* target = WindowDriver::waitAtRest(window->window(), name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        WindowDriver::click(window->window(), target);
    }
    void screens(const QString& name) { WindowDriver::screens(window->window(), name); }
    QString title() { return window->model().windowTitle(); }

    struct ShownText {
        QString text;
        QColor color;
        // What it is drawn on: the sheet, or the button that holds it.
        QColor ground;
    };
    // Every shown text under `root` (labels, rich texts, button titles) with its colour and ground.
    static void texts(QQuickItem* root, const QColor& ground, QList<ShownText>& out) {
        if (!root || !root->isVisible())
            return;
        QColor under = ground;
        if (root->inherits("QQuickAbstractButton"))
            if (auto* panel = root->property("background").value<QQuickItem*>())
                under = panel->property("color").value<QColor>();
        if (root->inherits("QQuickText") || root->inherits("QQuickTextEdit")) {
            const QString text = root->property("text").toString();
            if (!text.isEmpty())
                out.append({text, root->property("color").value<QColor>(), under});
        }
        for (QQuickItem* child : root->childItems())
            texts(child, under, out);
    }
};

TEST_F(ForecastWindowTest, TheForecastShowsDatedTasksWithTheirDaysEventsAndPicksDays) {
    click(QStringLiteral("view-switcher-forecast"));
    ASSERT_EQ(stores->navigation().shownView(), AppView::forecast);
    ForecastPage& page = window->model().forecastPage();
    EXPECT_TRUE(waitUntil([&] { return title() == QStringLiteral("Next 14 Days"); }))
        << title().toStdString();
    // The calendar's events join their days: Monday with its task, Thursday on its own.
    EXPECT_TRUE(waitUntil([&] { return page.items().size() == 3; }));
    QStringList sections;
    for (const AgendaSectionItem& item : page.items())
        sections << item.section->id;
    EXPECT_EQ(sections, (QStringList{"day:2024-06-03", "day:2024-06-04", "events-day:2024-06-06"}));
    ASSERT_NE(item(QStringLiteral("calendar-event-lunch")), nullptr);
    ASSERT_NE(item(QStringLiteral("forecast-timeline-event-2024-06-06")), nullptr);
    ASSERT_NE(item(QStringLiteral("forecast-calendar-event-2024-06-03")), nullptr);
    screens(QStringLiteral("forecast-window"));

    // The past: nothing is overdue.
    click(QStringLiteral("forecast-past"));
    EXPECT_EQ(stores->forecast().mode(), ForecastMode::past);
    EXPECT_TRUE(waitUntil([&] { return title() == QStringLiteral("Past"); }));
    QQuickItem* empty = item(QStringLiteral("forecast-empty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(waitUntil([&] { return empty->isVisible(); }));
    screens(QStringLiteral("forecast-past"));
    click(QStringLiteral("forecast-past"));
    EXPECT_EQ(stores->forecast().mode(), ForecastMode::window);

    // A day on the month calendar, then Clear.
    click(QStringLiteral("forecast-calendar-day-2024-06-04"));
    EXPECT_EQ(stores->forecast().window(), ForecastWindow::day(DayDate{2024, 6, 4}));
    EXPECT_TRUE(waitUntil([&] { return title() == QStringLiteral("4 Jun"); })) << title().toStdString();
    EXPECT_TRUE(waitUntil([&] { return page.items().size() == 1; }));
    screens(QStringLiteral("forecast-day"));
    click(QStringLiteral("forecast-calendar-clear"));
    EXPECT_EQ(stores->forecast().window(), ForecastWindow::interval(ForecastInterval::next14));

    // A day on the strip, then Extend by 1 Week from a preset.
    click(QStringLiteral("forecast-timeline-day-2024-06-06"));
    EXPECT_EQ(stores->forecast().window(), ForecastWindow::day(DayDate{2024, 6, 6}));
    click(QStringLiteral("forecast-interval-thisWeek"));
    EXPECT_EQ(stores->forecast().window(), ForecastWindow::interval(ForecastInterval::thisWeek));
    click(QStringLiteral("forecast-extend"));
    EXPECT_EQ(stores->forecast().window(), ForecastWindow::interval(ForecastInterval::thisWeek, 1));
    EXPECT_TRUE(waitUntil([&] { return title() == QStringLiteral("27 May \u2013 9 Jun"); }))
        << title().toStdString();
    // Kept across launches.
    EXPECT_EQ(ForecastStore(defaults).window(), ForecastWindow::interval(ForecastInterval::thisWeek, 1));
    screens(QStringLiteral("forecast-extended"));
}

// A click on the sidebar's toggle leaves the keyboard where it was: Down then moves the selection in the
// forecast instead of scrolling the sidebar.
TEST_F(ForecastWindowTest, TheSidebarsToggleLeavesTheArrowKeysWithTheList) {
    click(QStringLiteral("view-switcher-forecast"));
    ASSERT_EQ(stores->navigation().shownView(), AppView::forecast);
    const ID<TaskItem> invoice("6b0f4c1e-0000-4000-8000-000000000050");
    const ID<TaskItem> vet("6b0f4c1e-0000-4000-8000-000000000051");
    click(QStringLiteral("line-") + invoice.rawValue.toString());
    ASSERT_TRUE(
        waitUntil([&] { return stores->navigation().selectedTaskIds() == QSet<ID<TaskItem>>{invoice}; }));
    click(QStringLiteral("forecast-plot-toggle"));
    ASSERT_TRUE(waitUntil([&] { return stores->forecast().placement() == ForecastPlacement::startOrDue; }));
    QQuickItem* sidebar = item(QStringLiteral("forecast-sidebar"));
    ASSERT_NE(sidebar, nullptr);
    QObject* scrolled = sidebar->property("contentItem").value<QObject*>();
    ASSERT_NE(scrolled, nullptr);
    EXPECT_FALSE(sidebar->hasActiveFocus());
    WindowDriver::key(window->window(), Qt::Key_Down);
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == QSet<ID<TaskItem>>{vet}; }));
    EXPECT_EQ(scrolled->property("contentY").toDouble(), 0.0);
}

// A row dragged onto a day of the strip takes that day as the date the forecast places it by: its start
// while starts are shown as well, else its deadline. A start put after the task's deadline is told of.
TEST_F(ForecastWindowTest, ARowDraggedOntoADayOfTheStripTakesThatDay) {
    click(QStringLiteral("view-switcher-forecast"));
    ASSERT_EQ(stores->navigation().shownView(), AppView::forecast);
    const ID<TaskItem> vet("6b0f4c1e-0000-4000-8000-000000000051");
    const struct {
        ForecastPlacement placement;
        DayDate day;
        std::function<bool(const TaskItem&)> took;
        QString notice;
    } drops[] = {
        {ForecastPlacement::due, DayDate{2024, 6, 10},
         [](const TaskItem& t) {
             return t.dueDate == DayDate{2024, 6, 10} && !t.startDate;
         },
         QString()},
        {ForecastPlacement::startOrDue, DayDate{2024, 6, 12},
         [](const TaskItem& t) {
             return t.startDate == DayDate{2024, 6, 12} && t.dueDate == DayDate{2024, 6, 10};
         },
         QStringLiteral("“Book the vet” now starts after its deadline")},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(toRaw(drop.placement).toStdString());
        stores->actions().setStatusToast(std::nullopt);
        stores->forecast().setPlacement(drop.placement);
        QQuickItem* row =
            WindowDriver::waitAtRest(window->window(), QStringLiteral("line-") + vet.rawValue.toString());
        const QString dayName = QStringLiteral("forecast-timeline-day-") + drop.day.description();
        QQuickItem* day = WindowDriver::waitAtRest(window->window(), dayName);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(day, nullptr);
        const QPointF start = WindowDriver::centre(row);
        const QPointF end = WindowDriver::centre(day);
        QQuickWindow* w = window->window();
        WindowDriver::mouse(w, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // Steps of 4 points at most: the row takes the drag before the list could take it as a scroll.
        const int steps = std::max(12, int(QLineF(start, end).length() / 4));
        for (int step = 1; step <= steps; ++step) {
            WindowDriver::mouse(w, QEvent::MouseMove, start + (end - start) * (double(step) / steps),
                                Qt::LeftButton, Qt::NoButton);
            settle(5);
        }
        // The day under the pointer is highlighted while the row is over it.
        ForecastTimelineStripModel& strip = window->model().forecastPage().strip();
        EXPECT_TRUE(waitUntil([&] { return strip.dropIndex() >= 0; }));
        EXPECT_EQ(strip.days()[size_t(std::max(strip.dropIndex(), 0))], drop.day);
        screens(QStringLiteral("forecast-strip-drop-") + toRaw(drop.placement));
        WindowDriver::mouse(w, QEvent::MouseButtonRelease, end, Qt::NoButton, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return drop.took(*store.task(vet)); }));
        EXPECT_EQ(strip.dropIndex(), -1) << "the highlight goes with the drop";
        EXPECT_EQ(store.task(ID<TaskItem>("6b0f4c1e-0000-4000-8000-000000000050"))->dueDate,
                  (DayDate{2024, 6, 3}))
            << "only the dragged row moves";
        const std::optional<StatusToastMessage>& notice = stores->actions().statusToast();
        EXPECT_EQ(notice ? notice->text : QString(), drop.notice);
        if (!drop.notice.isEmpty()) {
            QQuickItem* toast = WindowDriver::waitFor(window->window(), QStringLiteral("status-toast"));
            ASSERT_NE(toast, nullptr);
            EXPECT_TRUE(waitUntil([&] { return toast->isVisible(); }));
            screens(QStringLiteral("forecast-strip-drop-notice"));
        }
    }
}

TEST_F(ForecastWindowTest, AClickOnAnEventRowOpensItsSheetAndEscapeClosesIt) {
    click(QStringLiteral("view-switcher-forecast"));
    ForecastPage& page = window->model().forecastPage();
    ASSERT_TRUE(waitUntil([&] { return page.items().size() == 3; }));
    CalendarEventSheetModel& sheet = page.eventSheet();
    click(QStringLiteral("calendar-event-lunch"));
    ASSERT_TRUE(waitUntil([&] { return sheet.shown(); }));
    EXPECT_EQ(sheet.eventTitle(), QStringLiteral("Team lunch"));
    EXPECT_EQ(sheet.calendarTitle(), QStringLiteral("Family"));
    EXPECT_EQ(sheet.calendarColor(), QColor(QStringLiteral("#34A853")));
    // The sheet is a popup over the window; its summary stands for it.
    QQuickItem* shown = item(QStringLiteral("calendar-event-summary"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(waitUntil([&] { return shown->isVisible(); }));
    QObject* popup = window->window()->findChild<QObject*>(QStringLiteral("calendar-event-sheet"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(waitUntil([&] { return popup->property("opened").toBool(); }));
    // Each date line is its own text; the location and the notes show, the notes with their link.
    for (const QString& line : sheet.dateLines())
        EXPECT_NE(item(line), nullptr) << line.toStdString();
    QQuickItem* notes = item(QStringLiteral("calendar-event-notes"));
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->isVisible());
    EXPECT_TRUE(
        notes->property("text").toString().contains(QStringLiteral("<a href=\"https://example.com/menu\">")));
    EXPECT_TRUE(item(QStringLiteral("calendar-event-location"))->isVisible());
    screens(QStringLiteral("forecast-event-sheet"));

    // Every text of the open sheet stands out from it, in the light palette and after a switch to the dark
    // one, the notes' link included.
    QQuickItem* ground = popup->property("background").value<QQuickItem*>();
    ASSERT_NE(ground, nullptr);
    for (const bool dark : {false, true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QGuiApplication::setPalette(dark ? WindowDriver::darkPalette() : QPalette());
        EXPECT_EVENTUALLY_EQ(ground->property("color").value<QColor>(),
                             QGuiApplication::palette().color(QPalette::Window));
        const QColor sheetColor = ground->property("color").value<QColor>();
        QList<ShownText> shownTexts;
        texts(popup->property("header").value<QQuickItem*>(), sheetColor, shownTexts);
        texts(popup->property("contentItem").value<QQuickItem*>(), sheetColor, shownTexts);
        QStringList read;
        for (const ShownText& shownText : shownTexts) {
            read << shownText.text;
            EXPECT_GE(contrast(shownText.color, shownText.ground), 3.0)
                << shownText.text.left(40).toStdString() << " in " << shownText.color.name().toStdString()
                << " on " << shownText.ground.name().toStdString();
        }
        // The Done button is drawn in the palette of the moment, like the sheet.
        const QColor doneGround = item(QStringLiteral("calendar-event-done"))
                                      ->property("background")
                                      .value<QQuickItem*>()
                                      ->property("color")
                                      .value<QColor>();
        EXPECT_EQ(luminance(doneGround) < 0.2, dark) << doneGround.name().toStdString();
        for (const char* expected : {"Event", "Done", "Team lunch", "Family", "Canteen"})
            EXPECT_TRUE(read.filter(QString::fromUtf8(expected)).size() > 0) << expected;
        const QColor link = CalendarEventSheetModel::linkColor(QGuiApplication::palette());
        EXPECT_TRUE(notes->property("text").toString().contains(link.name())) << link.name().toStdString();
        EXPECT_GE(contrast(link, sheetColor), 3.0);
    }

    WindowDriver::key(window->window(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !sheet.shown(); }));
    EXPECT_TRUE(waitUntil([&] { return !popup->property("visible").toBool(); }));

    // Done closes it too, and a second event opens with its own texts.
    click(QStringLiteral("calendar-event-concert"));
    ASSERT_TRUE(waitUntil([&] { return sheet.shown() && popup->property("opened").toBool(); }));
    EXPECT_EQ(sheet.eventTitle(), QStringLiteral("Concert"));
    EXPECT_FALSE(sheet.showsLocation());
    EXPECT_FALSE(sheet.showsNotes());
    EXPECT_FALSE(item(QStringLiteral("calendar-event-location"))->isVisible());
    screens(QStringLiteral("forecast-event-sheet-plain"));
    click(QStringLiteral("calendar-event-done"));
    EXPECT_TRUE(waitUntil([&] { return !sheet.shown() && !popup->property("visible").toBool(); }));
}

// The Forecast page shows the window's list filters in its own filter bar: they narrow its days' tasks
// as they narrow a list page, and Clear Filters there shows every task again.
TEST_F(ForecastWindowTest, TheFilterBarShowsAndClearsTheFiltersThatNarrowTheForecast) {
    const QString invoice = QStringLiteral("line-6b0f4c1e-0000-4000-8000-000000000050");
    ListFilters flagged;
    flagged.flaggedOnly = true;
    stores->navigation().setFilters(flagged);
    click(QStringLiteral("view-switcher-forecast"));
    ASSERT_EQ(stores->navigation().shownView(), AppView::forecast);
    ForecastPage& page = window->model().forecastPage();
    ASSERT_NE(page.filterBar(), nullptr);
    QQuickItem* content = item(QStringLiteral("forecast-content"));
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* bar = WindowDriver::find(content, QStringLiteral("filters-toolbar"));
        return bar != nullptr && bar->isVisible();
    }));
    EXPECT_TRUE(page.filterBar()->flaggedOn());
    EXPECT_TRUE(waitUntil([&] {
        return WindowDriver::find(window->window()->contentItem(), invoice) == nullptr;
    })) << "no task of the fixture is flagged";
    screens(QStringLiteral("forecast-filtered"));

    // The list pages keep bars of their own: the Forecast's is the one in its content.
    const auto press = [&](const char* name) {
        QQuickItem* target = WindowDriver::find(content, QString::fromLatin1(name));
        ASSERT_NE(target, nullptr) << name;
        WindowDriver::click(window->window(), target);
    };
    press("filter-clear");
    EXPECT_EQ(stores->navigation().filters(), ListFilters::none());
    EXPECT_TRUE(waitUntil([&] { return item(invoice) != nullptr; }));
    EXPECT_FALSE(page.filterBar()->flaggedOn());

    // The Flagged toggle of the bar narrows it again; a focused area narrows it as every page.
    press("filter-flagged");
    EXPECT_TRUE(stores->navigation().filters().flaggedOnly);
    EXPECT_TRUE(
        waitUntil([&] { return WindowDriver::find(window->window()->contentItem(), invoice) == nullptr; }));
    EXPECT_EQ(ForecastPage::pageFilters(stores->navigation()), stores->navigation().filters());
}

// In a window too short for the whole sidebar column (the smallest the window allows, and one a little
// taller) the sidebar shows its scroll bar, the wheel over the month calendar scrolls it down to Future,
// and from its first control Down steps through every row to the last period, which scrolls into sight
// and is chosen with Return; the sidebar keeps the keyboard all the while.
TEST_F(ForecastWindowTest, AShortSidebarReachesItsLastPeriodByTheWheelAndByKeys) {
    const QSize smallest(window->model().minimumWidth(), window->model().minimumHeight());
    ulong wheelTime = 1000;
    for (const QSize size : {smallest, QSize(780, 595)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        window->window()->resize(size);
        ASSERT_TRUE(waitUntil([&] { return window->window()->size() == size; }));
        click(QStringLiteral("view-switcher-forecast"));
        ASSERT_EQ(stores->navigation().shownView(), AppView::forecast);
        stores->forecast().selectInterval(ForecastInterval::next14);
        QQuickItem* sidebar = item(QStringLiteral("forecast-sidebar"));
        ASSERT_NE(sidebar, nullptr);
        auto* scroller = sidebar->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(scroller, nullptr);
        scroller->setProperty("contentY", 0.0);
        const QString lastName = QStringLiteral("forecast-interval-") + toRaw(allForecastIntervals.back());
        QQuickItem* last = WindowDriver::waitAtRest(window->window(), lastName);
        QQuickItem* future = WindowDriver::waitAtRest(window->window(), QStringLiteral("forecast-future"));
        ASSERT_NE(last, nullptr);
        ASSERT_NE(future, nullptr);
        // Whether the row stands wholly inside the sidebar's visible height.
        const auto inSight = [&](QQuickItem* row) {
            const QRectF at = row->mapRectToItem(sidebar, QRectF(0, 0, row->width(), row->height()));
            return at.top() >= 0 && at.bottom() <= sidebar->height();
        };
        ASSERT_FALSE(inSight(future));
        QQuickItem* bar = nullptr;
        const std::function<void(QQuickItem*)> findBar = [&](QQuickItem* at) {
            for (QQuickItem* child : at->childItems()) {
                if (child->inherits("QQuickScrollBar") &&
                    child->property("orientation").toInt() == Qt::Vertical)
                    bar = child;
                findBar(child);
            }
        };
        findBar(sidebar);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_GT(bar->width(), 0);
        EXPECT_LT(bar->property("size").toDouble(), 1.0);
        screens(QStringLiteral("forecast-sidebar-short-%1").arg(size.height()));

        // The wheel over the calendar scrolls the sidebar; more of it, at the same place, brings Future up.
        QQuickItem* month = item(QStringLiteral("forecast-calendar"));
        ASSERT_NE(month, nullptr);
        const QPointF over = WindowDriver::centre(month);
        const auto wheelDown = [&] {
            // A mouse's ticks come apart in time.
            wheelTime += 100;
            WindowDriver::wheel(window->window(), over, QPoint(0, -120), wheelTime);
        };
        wheelDown();
        EXPECT_TRUE(waitUntil([&] { return scroller->property("contentY").toDouble() > 0; }));
        for (int tick = 0; tick < 40 && !inSight(future); ++tick) {
            wheelDown();
            // A wheel's scroll moves on with the frames.
            WindowDriver::nextFrame(window->window());
        }
        EXPECT_TRUE(waitUntil([&] { return inSight(future); }));

        // From the top by keys. The rows are made anew for each choice, so they are looked up by name.
        scroller->setProperty("contentY", 0.0);
        // The window hands the keyboard to the sidebar column as "h" or a click does.
        window->model().forecastSidebar().columnFocus()->setFocused(true);
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem* focused = window->window()->activeFocusItem();
            return focused && sidebar->isAncestorOf(focused);
        }));
        const auto focusedName = [&] {
            QQuickItem* focused = window->window()->activeFocusItem();
            return focused ? focused->objectName() : QString();
        };
        for (int step = 0; step < 40 && focusedName() != lastName; ++step) {
            WindowDriver::key(window->window(), Qt::Key_Down);
            ASSERT_TRUE(postedEventsRun());
        }
        ASSERT_EQ(focusedName(), lastName);
        EXPECT_TRUE(waitUntil([&] { return inSight(window->window()->activeFocusItem()); }));
        WindowDriver::key(window->window(), Qt::Key_Return);
        EXPECT_TRUE(waitUntil(
            [&] { return stores->forecast().highlightedInterval() == allForecastIntervals.back(); }));
        EXPECT_TRUE(window->model().forecastSidebar().columnFocus()->isFocused());
        // The keyboard stays on the period just chosen.
        EXPECT_TRUE(waitUntil([&] { return focusedName() == lastName; }));
        // Down at the foot stays on Future, the sidebar's last control, in sight.
        for (int step = 0; step < 4; ++step) {
            WindowDriver::key(window->window(), Qt::Key_Down);
            ASSERT_TRUE(postedEventsRun());
        }
        EXPECT_EQ(focusedName(), QStringLiteral("forecast-future"));
        EXPECT_TRUE(window->model().forecastSidebar().columnFocus()->isFocused());
        EXPECT_TRUE(waitUntil([&] { return inSight(future); }));
        screens(QStringLiteral("forecast-sidebar-short-%1-keys").arg(size.height()));
    }
}

} // namespace
} // namespace vorlenk::test
