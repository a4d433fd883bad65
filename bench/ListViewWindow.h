#pragma once

#include "Platform/Memory/HeapTuning.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace vorlenk::bench {

// A page's list view alone in a window, as the page shows it, over the list view model handed in as
// `list`.
constexpr auto listViewWindow = R"(import QtQuick
import Vorlenk.TaskList
Window {
    id: window
    width: 900
    height: 900
    visible: true
    required property QtObject list
    TaskListView {
        anchors.fill: parent
        list: window.list
        shown: true
    }
}
)";

// The list's lines the view made (delegates named "line-…"), in the item tree under `item`.
inline int countLines(const QQuickItem* item) {
    int count = item->objectName().startsWith(QStringLiteral("line-")) ? 1 : 0;
    for (const QQuickItem* child : item->childItems())
        count += countLines(child);
    return count;
}

// One list view made in a window from `component` over a new list view model of a list page: the time
// from making the model to the window's first swapped frame (-1 when none came within `waitMs`), with the
// lines of the first frame's model and the rows the view made for it.
struct ListViewFrame {
    qint64 nanoseconds = -1;
    int lines = 0;
    int delegates = 0;
    bool made = false;
};

inline ListViewFrame firstListViewFrame(WorkspaceActions& actions, QQmlComponent& component, GtdList page,
                                        int waitMs) {
    ListViewFrame result;
    QElapsedTimer clock;
    clock.start();
    auto list =
        std::make_unique<TaskListViewModel>(ViewPage{AppView::lists, SidebarItem::list(page)}, actions);
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
        {{QStringLiteral("list"), QVariant::fromValue<QObject*>(list.get())}})));
    if (!window)
        return result;
    result.made = true;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [&] {
        if (result.nanoseconds < 0)
            result.nanoseconds = clock.nsecsElapsed();
    });
    QDeadlineTimer deadline(waitMs);
    while (result.nanoseconds < 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    result.lines = list->rows().count();
    result.delegates = countLines(window->contentItem());
    window.reset();
    list.reset();
    QCoreApplication::processEvents();
    return result;
}

// The main of a list benchmark program: the allocator as the program sets it, offscreen and drawn in
// software, the program's own log quiet.
inline int runListViewBenchmarks(int argc, char** argv) {
    HeapTuning::apply();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vorlenk::bench
