/*
 * Runs the widgets on a snapshot whose names carry markup from a MarkupProbe, and checks that they
 * are shown as plain text. The marked snapshot is written to a temporary folder, a WidgetHost
 * starts on it, and each kind is put through each of its sizes while MarkupReaders scans the
 * window's items. The probe is asked only at the end, so it answers for all the drawing before it.
 */
#include "VorlenkCore/Integration/Widgets/WidgetSnapshotFile.h"
#include "VorlenkWidgets/WidgetHost.h"
#include "WidgetFixtures.h"
#include "support/EventLoop.h"
#include "support/MarkupProbe.h"
#include "support/MarkupReaders.h"
#include "support/TempDir.h"
#include "support/WindowDriver.h"

#include <QDir>
#include <QQuickWindow>
#include <QSettings>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

const Calendar markupBerlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
// 9:30 in Berlin is 08:30 UTC on this date, before summer time starts.
const QDateTime markupMorning =
    QDateTime(QDate(2026, 3, 10), QTime(9, 30), QTimeZone("Europe/Berlin")).toUTC();

// The busy day with every title, list and event named in markup: every widget in every size draws
// them as typed, and nothing is fetched or read because of them.
TEST(WidgetMarkupTest, EveryWidgetDrawsNamesAsTypedAndLoadsNothing) {
    TempDir dir;
    MarkupProbe probe(dir.file(QStringLiteral("probe.png")));
    ASSERT_TRUE(probe.ready());
    WidgetSnapshot snapshot = busyDaySnapshot(markupMorning, markupBerlin);
    // Keeps only the first word ahead of marking, so "Send the quarterly report" is marked as
    // "Send". A task without a context stays without one, which keeps that layout in the test.
    const auto mark = [&](WidgetTask& task) {
        task.title = probe.marked(task.title.section(u' ', 0, 0));
        if (task.context)
            task.context = probe.marked(QStringLiteral("List"));
    };
    for (WidgetTask& task : snapshot.todayTasks)
        mark(task);
    for (WidgetTask& task : snapshot.inboxTasks)
        mark(task);
    // nextUp holds its own copies of two Today tasks, so marking todayTasks did not reach them.
    for (auto& next : snapshot.nextUp)
        mark(next.task);
    for (WidgetEvent& event : snapshot.events)
        event.title = probe.marked(QStringLiteral("Event"));
    const QString container = dir.file(QStringLiteral("group"));
    QDir().mkpath(container);
    // Has to come before start(): with no file the host shows its sample, whose names carry no
    // markup.
    WidgetSnapshotFile::write(snapshot, *WidgetSnapshotFile::path(container));

    auto settings =
        std::make_unique<QSettings>(dir.file(QStringLiteral("widgets.conf")), QSettings::IniFormat);
    WidgetHost widgets(container, WidgetSnapshotFile::fallbackGroupIdentifier(),
                       std::make_shared<ManualClock>(markupMorning), markupBerlin, std::move(settings),
                       [](const QUrl&) {});
    widgets.start();
    for (const WidgetKind kind : allWidgetKinds) {
        WidgetView* view = widgets.view(kind);
        ASSERT_NE(view, nullptr);
        for (const WidgetFamily family : WidgetKindInfo::of(kind).families) {
            SCOPED_TRACE(WidgetKindInfo::toRaw(kind).toStdString() + " " + toRaw(family).toStdString());
            view->chooseFamily(toRaw(family));
            QQuickWindow* window = widgets.window(kind);
            ASSERT_NE(window, nullptr);
            // The window may take its new size only once events have run, so the scan waits for
            // the size and then for a frame.
            ASSERT_TRUE(waitUntil([&] { return window->size() == widgetSize(family).toSize(); }));
            WindowDriver::nextFrame(window);
            // Not fatal, so one run reports every offending item in every size.
            for (const std::string& reader : MarkupReaders::under(window->contentItem()))
                ADD_FAILURE() << "reads a name as markup: " << reader;
        }
    }
    // The Today widget showed the names at all.
    QQuickWindow* today = widgets.window(WidgetKind::today);
    ASSERT_NE(today, nullptr);
    // Guards against an empty pass: had no names been drawn, the scans above would have found
    // nothing to report either.
    EXPECT_GT(MarkupReaders::shownNaming(today->contentItem(), QStringLiteral("<b>")), 0);
    EXPECT_EQ(probe.asked(), 0);
    EXPECT_FALSE(probe.opened());
}

} // namespace
} // namespace vorlenk::test
