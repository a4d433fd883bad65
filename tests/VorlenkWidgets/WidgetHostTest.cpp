#include "VorlenkWidgets/WidgetHost.h"

#include "Vorlenk/AppEnvironment.h"
#include "VorlenkCore/Integration/WidgetSnapshotFile.h"
#include "WidgetFixtures.h"
#include "support/EventLoop.h"
#include "support/TempDir.h"
#include "support/WindowDriver.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
const QDateTime morning = QDateTime(QDate(2026, 3, 10), QTime(9, 30), QTimeZone("Europe/Berlin")).toUTC();

// The widget host over a shared folder of the test's own, with its settings in the test's folder and
// the links it opens collected rather than opened.
class WidgetHostTest : public ::testing::Test {
public:
    TempDir dir;
    QString container = dir.file(QStringLiteral("group"));
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(morning);
    QList<QUrl> opened;

    std::unique_ptr<WidgetHost> host(std::optional<QString> shared, std::shared_ptr<const Clock> time) {
        QDir().mkpath(shared.value_or(dir.path()));
        auto settings =
            std::make_unique<QSettings>(dir.file(QStringLiteral("widgets.conf")), QSettings::IniFormat);
        auto made =
            std::make_unique<WidgetHost>(shared, WidgetSnapshotFile::fallbackGroupIdentifier(), time, berlin,
                                         std::move(settings), [this](const QUrl& url) { opened << url; });
        made->start();
        return made;
    }
    std::unique_ptr<WidgetHost> host() { return host(container, clock); }

    // Every widget in every size it comes in, saved as "widget-<kind>-<size>-<name>.png".
    void saveEverySize(WidgetHost& widgets, const QString& name) {
        for (const WidgetKind kind : allWidgetKinds) {
            WidgetView* view = widgets.view(kind);
            ASSERT_NE(view, nullptr);
            for (const WidgetFamily family : WidgetKindInfo::of(kind).families) {
                view->chooseFamily(toRaw(family));
                QQuickWindow* window = widgets.window(kind);
                ASSERT_NE(window, nullptr);
                ASSERT_TRUE(waitUntil([&] { return window->size() == widgetSize(family).toSize(); }));
                settle(50);
                bool saved = false;
                const QImage image = WindowDriver::save(
                    window, QStringLiteral(VORLENK_SCREENS_DIR),
                    QStringLiteral("widget-%1-%2-%3").arg(WidgetKindInfo::toRaw(kind), toRaw(family), name),
                    &saved);
                EXPECT_TRUE(saved) << WidgetKindInfo::toRaw(kind).toStdString() << " "
                                   << toRaw(family).toStdString();
                EXPECT_EQ(image.size(), widgetSize(family).toSize() * window->devicePixelRatio());
            }
        }
    }
};

TEST_F(WidgetHostTest, EveryWidgetInEverySizeFromASnapshotTheSampleAndNone) {
    WidgetSnapshotFile::write(busyDaySnapshot(morning, berlin), *WidgetSnapshotFile::path(container));
    {
        const auto widgets = host();
        EXPECT_TRUE(widgets->isLive());
        ASSERT_EQ(widgets->views().size(), 4u);
        // The next redraw comes when the design review ends.
        EXPECT_EQ(widgets->nextChange(),
                  QDateTime(QDate(2026, 3, 10), QTime(11, 0), QTimeZone("Europe/Berlin")));
        saveEverySize(*widgets, QStringLiteral("fixture"));
        // The Today widget's large size shows all seven lines; the small one as many as fit.
        WidgetView* today = widgets->view(WidgetKind::today);
        const QVariantList lines = today->content().value(QStringLiteral("lines")).toList();
        EXPECT_EQ(today->fitCount(lines, 5, 1000, -1), 7);
    }
    QFile::remove(*WidgetSnapshotFile::path(container));
    {
        const auto widgets = host();
        EXPECT_FALSE(widgets->isLive());
        EXPECT_EQ(widgets->entry().snapshot->todayTasks.front().title, QStringLiteral("Call the bank"));
        saveEverySize(*widgets, QStringLiteral("sample"));
        // The sample's rings do nothing.
        widgets->view(WidgetKind::today)->checkOff(QStringLiteral("sample-1"));
        EXPECT_FALSE(QDir(container + QStringLiteral("/widget-actions/queue")).exists());
    }
    QDir().mkpath(container + QStringLiteral("/widgets"));
    QFile broken(*WidgetSnapshotFile::path(container));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{}");
    broken.close();
    {
        const auto widgets = host();
        EXPECT_EQ(widgets->entry().snapshot, std::nullopt);
        EXPECT_TRUE(
            widgets->view(WidgetKind::inbox)->content().value(QStringLiteral("placeholder")).toBool());
        saveEverySize(*widgets, QStringLiteral("unreadable"));
    }
}

TEST_F(WidgetHostTest, ClicksOpenLinksAndTheSizeAndPlaceAreKept) {
    WidgetSnapshotFile::write(busyDaySnapshot(morning, berlin), *WidgetSnapshotFile::path(container));
    {
        const auto widgets = host();
        QQuickWindow* inbox = widgets->window(WidgetKind::inbox);
        ASSERT_NE(inbox, nullptr);
        QTest::mouseClick(inbox, Qt::LeftButton, {}, QPoint(85, 120));
        ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
        EXPECT_EQ(opened.last(), QUrl(QStringLiteral("vorlenk://open/list/inbox")));

        widgets->view(WidgetKind::summary)->chooseFamily(QStringLiteral("extraLarge"));
        widgets->view(WidgetKind::summary)->chooseFamily(QStringLiteral("small"));
        widgets->window(WidgetKind::forecast)->setPosition(500, 260);
        ASSERT_TRUE(
            waitUntil([&] { return widgets->view(WidgetKind::forecast)->position() == QPoint(500, 260); }));
        widgets->view(WidgetKind::inbox)->hide();
        EXPECT_FALSE(inbox->isVisible());
    }
    const auto again = host();
    EXPECT_EQ(again->view(WidgetKind::summary)->family(), QStringLiteral("extraLarge"));
    EXPECT_EQ(again->window(WidgetKind::summary)->width(), 752);
    EXPECT_EQ(again->window(WidgetKind::forecast)->position(), QPoint(500, 260));
    EXPECT_EQ(again->view(WidgetKind::inbox), nullptr);
}

// The whole path of a check-off: the application writes the snapshot with today's calendar events and
// signals; the widget shows it; a click on a ring queues the check-off and draws it done at once; the
// running application's drain completes the task; the next snapshot no longer lists it.
TEST_F(WidgetHostTest, ACheckOffGoesThroughTheQueueToTheRunningApplication) {
    AppServices::Locations locations{dir.file(QStringLiteral("data")),
                                     dir.file(QStringLiteral("config/defaults.json")),
                                     dir.file(QStringLiteral("config/ephemeral.json"))};
    // An all-day event today, so the rest of the day always holds it.
    const QString calendars = dir.file(QStringLiteral("data/Vorlenk/calendars"));
    QDir().mkpath(calendars);
    QFile ics(calendars + QStringLiteral("/home.ics"));
    ASSERT_TRUE(ics.open(QIODevice::WriteOnly));
    const QDate today = QDate::currentDate();
    ics.write(
        QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\n"
                       "UID:holiday@test\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Bank holiday\r\n"
                       "DTSTART;VALUE=DATE:%1\r\nDTEND;VALUE=DATE:%2\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
            .arg(today.toString(QStringLiteral("yyyyMMdd")),
                 today.addDays(1).toString(QStringLiteral("yyyyMMdd")))
            .toUtf8());
    ics.close();

    const auto app =
        std::make_unique<AppEnvironment>(AppServices::make({QStringLiteral("vorlenk")}, locations));
    ASSERT_TRUE(waitUntil([&] { return app->services().store().snapshotVersion() >= 1; }));
    app->handleArguments(
        {QStringLiteral("vorlenk"), QStringLiteral("vorlenk://add?title=Water%20plants&when=today")});
    ASSERT_TRUE(waitUntil([&] { return app->services().store().tasksIn(GtdList::today).size() == 1; }));
    const ID<TaskItem> task = app->services().store().tasksIn(GtdList::today)[0].id;
    const std::optional<QString> shared = app->services().groupContainer();
    ASSERT_TRUE(shared.has_value());

    const auto widgets = host(shared, std::make_shared<SystemClock>());
    WidgetView* view = widgets->view(WidgetKind::today);
    const auto lines = [&] { return view->content().value(QStringLiteral("lines")).toList(); };
    // The application's write reaches the widget through its signal.
    ASSERT_TRUE(waitUntil([&] { return widgets->isLive() && lines().size() == 1; }, 10000));
    ASSERT_TRUE(waitUntil(
        [&] { return widgets->entry().snapshot && widgets->entry().snapshot->events.size() == 1; }, 10000));
    EXPECT_EQ(widgets->entry().snapshot->events[0].title, QStringLiteral("Bank holiday"));
    EXPECT_TRUE(widgets->entry().snapshot->events[0].isAllDay);

    QQuickWindow* window = widgets->window(WidgetKind::today);
    ASSERT_NE(window, nullptr);
    settle(50);
    QQuickItem* ring = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        ring = WindowDriver::find(window->contentItem(), QStringLiteral("check-ring-") + task.rawValue);
        return ring != nullptr;
    }));
    const QPointF centre = ring->mapToScene(QPointF(ring->width() / 2, ring->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    // Done at once, before the application has done anything.
    ASSERT_TRUE(waitUntil(
        [&] { return lines().size() == 1 && lines()[0].toMap().value(QStringLiteral("done")).toBool(); }));
    WindowDriver::save(window, QStringLiteral(VORLENK_SCREENS_DIR),
                       QStringLiteral("widget-today-medium-checked-off"));

    const auto completed = [&] {
        const std::optional<TaskItem> item = app->services().store().task(task);
        return item && item->isCompleted;
    };
    EXPECT_TRUE(waitUntil(completed, 10000));
    EXPECT_TRUE(waitUntil([&] {
        return QDir(app->widgetActions()->queue().doneDirectory()).entryList(QDir::Files).size() == 1;
    }));
}

} // namespace
} // namespace vorlenk::test
