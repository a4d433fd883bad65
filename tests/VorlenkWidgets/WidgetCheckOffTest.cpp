#include "Platform/CrossProcessSignal/CrossProcessSignal.h"
#include "VorlenkCore/Mutations/CompleteTaskOutcome.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkSystem/AppServices.h"
#include "VorlenkSystem/WidgetActionDrain.h"
#include "VorlenkWidgets/WidgetHost.h"
#include "support/EventLoop.h"
#include "support/TempDir.h"
#include "support/WindowDriver.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The whole path of a check-off: the application's services write the snapshot with today's calendar
// events and signal; the widget shows it; a click on a ring queues the check-off and draws it done at
// once; the drain, woken by the widget's signal as the application wires it, completes the task; the
// widget redraws from the snapshot written then.
TEST(WidgetCheckOffTest, ACheckOffGoesThroughTheQueueToTheApplicationsDrain) {
    TempDir dir;
    AppServices::Locations locations{dir.file(QStringLiteral("data")),
                                     dir.file(QStringLiteral("config/defaults.json")),
                                     dir.file(QStringLiteral("config/ephemeral.json"))};
    const QString calendars = dir.file(QStringLiteral("data/Vorlenk/calendars"));
    QDir().mkpath(calendars);
    QFile ics(calendars + QStringLiteral("/home.ics"));
    ASSERT_TRUE(ics.open(QIODevice::WriteOnly));
    // An all-day event today, so the rest of the day always holds it.
    const QDate today = QDate::currentDate();
    ics.write(
        QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\n"
                       "UID:holiday@test\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Bank holiday\r\n"
                       "DTSTART;VALUE=DATE:%1\r\nDTEND;VALUE=DATE:%2\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
            .arg(today.toString(QStringLiteral("yyyyMMdd")),
                 today.addDays(1).toString(QStringLiteral("yyyyMMdd")))
            .toUtf8());
    ics.close();

    const auto services = AppServices::make({QStringLiteral("vorlenk")}, locations);
    ASSERT_TRUE(services->groupContainer().has_value());
    services->calendarSettings().setEnabled(true);
    services->start();
    ASSERT_TRUE(waitUntil([&] { return services->store().snapshotVersion() >= 1; }));
    const TaskItem added = TaskItem::makeNew(QStringLiteral("Water plants"), GtdStatus::today, std::nullopt,
                                             std::nullopt, {}, std::nullopt, QDateTime::currentDateTimeUtc());
    services->handler().apply(Mutation::CreateTask{added, std::nullopt});
    ASSERT_TRUE(waitUntil([&] { return services->store().task(added.id).has_value(); }));

    // The application's drain, woken by the widget's signal.
    WidgetActionDrain drain(
        *WidgetActionQueue::inContainer(services->groupContainer()),
        [&](const ID<TaskItem>& id) {
            return completeForAutomation(services->handler(), services->store().task(id),
                                         QStringLiteral("Complete from Widget"));
        },
        [&](const ID<TaskItem>& id) { return services->store().task(id); }, services->clock());
    CrossProcessSignal wake(*services->groupContainer(),
                            WidgetActionQueue::signalName(services->groupIdentifier()));
    QObject::connect(&wake, &CrossProcessSignal::posted, &drain, &WidgetActionDrain::trigger);
    drain.openAfter(std::chrono::milliseconds(0));

    auto settings =
        std::make_unique<QSettings>(dir.file(QStringLiteral("widgets.conf")), QSettings::IniFormat);
    QList<QUrl> opened;
    const auto widgets = std::make_unique<WidgetHost>(
        services->groupContainer(), services->groupIdentifier(), std::make_shared<SystemClock>(),
        services->calendar(), std::move(settings), [&](const QUrl& url) { opened << url; });
    widgets->start();
    WidgetView* view = widgets->view(WidgetKind::today);
    const auto lines = [&] { return view->content().value(QStringLiteral("lines")).toList(); };
    // The application's writes reach the widget through its signal.
    ASSERT_TRUE(waitUntil([&] { return widgets->isLive() && lines().size() == 1; }));
    ASSERT_TRUE(waitUntil(
        [&] { return widgets->entry().snapshot && widgets->entry().snapshot->events.size() == 1; }));
    EXPECT_EQ(widgets->entry().snapshot->events[0].title, QStringLiteral("Bank holiday"));
    EXPECT_TRUE(widgets->entry().snapshot->events[0].isAllDay);

    QQuickWindow* window = widgets->window(WidgetKind::today);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QQuickItem* ring = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        ring = WindowDriver::find(window->contentItem(),
                                  QStringLiteral("check-ring-") + added.id.rawValue.toString());
        return ring != nullptr;
    }));
    const QPointF centre = ring->mapToScene(QPointF(ring->width() / 2, ring->height() / 2));
    // The first redraw after the click, before the application has done anything.
    std::optional<QVariantList> afterClick;
    QObject::connect(view, &WidgetView::contentChanged, view, [&] {
        if (!afterClick)
            afterClick = lines();
    });
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    ASSERT_TRUE(waitUntil([&] { return afterClick.has_value(); }));
    ASSERT_EQ(afterClick->size(), 1);
    EXPECT_TRUE(afterClick->at(0).toMap().value(QStringLiteral("done")).toBool());
    WindowDriver::save(window, QStringLiteral(VORLENK_SCREENS_DIR),
                       QStringLiteral("widget-today-medium-checked-off"));

    EXPECT_TRUE(waitUntil(
        [&] {
            const std::optional<TaskItem> item = services->store().task(added.id);
            return item && item->isCompleted;
        },
        10000));
    EXPECT_TRUE(
        waitUntil([&] { return QDir(drain.queue().doneDirectory()).entryList(QDir::Files).size() == 1; }));
    // The snapshot written after the completion counts it, and the widget redraws from it.
    EXPECT_TRUE(waitUntil(
        [&] { return widgets->entry().snapshot && widgets->entry().snapshot->todayCompletedCount == 1; },
        10000));
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
} // namespace vorlenk::test
