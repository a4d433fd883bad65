#include "Vorlenk/PerfDrive.h"

#include "Platform/Log/LogCategories.h"
#include "Platform/Process/LaunchArguments.h"
#include "Vorlenk/AppEnvironment.h"

#include <QGuiApplication>
#include <QWindow>

namespace vorlenk {

bool PerfDrive::isRequested(const QStringList& arguments) {
    return LaunchArguments{arguments}.contains(QStringLiteral("--perf-drive"));
}

const std::vector<AppView>& PerfDrive::viewWalk() {
    static const std::vector<AppView> walk{AppView::tags,        AppView::forecast, AppView::review,
                                           AppView::collections, AppView::logbook,  AppView::lists,
                                           AppView::logbook,     AppView::lists,    AppView::forecast,
                                           AppView::tags,        AppView::lists};
    return walk;
}

PerfDrive::PerfDrive(AppEnvironment& environment, double pace, QObject* parent)
    : QObject(parent), environment_(environment), pace_(std::max(0.0, pace)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PerfDrive::runNext);

    NavigationStore& navigation = environment_.stores().navigation();
    const auto log = [](const char* line) { return [line] { qCInfo(lcPerf, "%s", line); }; };
    const auto show = [&navigation](AppView view) { return [&navigation, view] { navigation.show(view); }; };
    const auto vim = [this](VimAction::Kind kind) {
        return [this, kind] {
            environment_.window().model().keyCommands().performVimAction(VimAction::plain(kind));
        };
    };

    steps_.push_back({3000, [this] { bringWindowsForward(); }});
    steps_.push_back({1000, log("perf drive: view walk")});
    for (size_t index = 0; index < viewWalk().size(); ++index)
        // Each view stays on screen for two seconds before the next one.
        steps_.push_back({index == 0 ? 0 : 2000, show(viewWalk()[index])});
    steps_.push_back({2000, log("perf drive: quick find")});
    // Quick find opens, takes the query "an" as typed into its field, and closes again.
    QuickFindStore& quickFind = environment_.stores().quickFind();
    steps_.push_back({0, [&quickFind] { quickFind.open(); }});
    steps_.push_back({500, [&quickFind] { quickFind.setQuery(QStringLiteral("an")); }});
    steps_.push_back({2000, [&quickFind] { quickFind.close(); }});
    steps_.push_back({1000, log("perf drive: selection walk + complete")});
    // Nothing is navigated: the walk runs on the page the Lists view shows after the view walk.
    steps_.push_back({0, [&navigation] { navigation.setFocusedColumn(KeyboardColumn::content); }});
    for (int step = 0; step < 3; ++step)
        steps_.push_back({step == 0 ? 0 : 1000, vim(VimAction::Kind::selectNext)});
    steps_.push_back({1000, vim(VimAction::Kind::complete)});
    steps_.push_back({2000, show(AppView::logbook)});
    steps_.push_back({2000, show(AppView::lists)});
    steps_.push_back({2000, log("perf drive: done")});
}

void PerfDrive::start() {
    if (started_)
        return;
    started_ = true;
    runNext();
}

void PerfDrive::runNext() {
    // A step waits its time, then runs; the steps without a wait run at once after the one before.
    while (!isFinished()) {
        const Step& step = steps_[next_];
        if (!waited_ && step.waitBefore > 0) {
            waited_ = true;
            timer_.start(int(step.waitBefore * pace_));
            return;
        }
        waited_ = false;
        ++next_;
        step.run();
    }
    emit finished();
}

void PerfDrive::bringWindowsForward() {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    qint64 visible = 0;
    for (QWindow* window : windows) {
        // Windows that could be the main window come forward; panels and popups stay where they are.
        const Qt::WindowType type = window->type();
        if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            window->raise();
        if (window->isVisible())
            ++visible;
    }
    qCInfo(lcPerf, "perf drive: %lld window(s), %lld visible", qint64(windows.size()), visible);
}

} // namespace vorlenk

#include "moc_PerfDrive.cpp"
