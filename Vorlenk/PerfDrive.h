#pragma once

#include "VorlenkUI/Navigation/AppView.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

namespace vorlenk {

class AppEnvironment;

// The scripted performance run: started with "--perf-drive", it drives the interface once after
// launch as a user would, through the same stores and commands as the menus and keys, so the "perf"
// intervals of those paths are recorded as in real use. It brings the windows forward, walks the views,
// goes through the quick-find step, walks the selection of the Lists page and completes the selected
// task, visits the Logbook and the Lists view again, and writes only its progress lines (category
// "vorlenk.perf"). Whatever a step finds, every step runs and the last line is "perf drive: done"; the
// application keeps running. The waits add up to 38.5 s, scaled by the pace (1 is real time). Main
// thread only.
class PerfDrive : public QObject {
    Q_OBJECT

public:
    // Only an argument exactly equal to "--perf-drive" asks for the drive.
    static bool isRequested(const QStringList& arguments);
    static const std::vector<AppView>& viewWalk();
    static constexpr int totalMilliseconds = 38500;

    explicit PerfDrive(AppEnvironment& environment, double pace = 1, QObject* parent = nullptr);

    // Starts the script and returns at once; once only.
    void start();
    bool isFinished() const { return next_ >= steps_.size(); }

signals:
    void finished();

private:
    struct Step {
        int waitBefore;
        std::function<void()> run;
    };
    void runNext();
    void bringWindowsForward();

    AppEnvironment& environment_;
    double pace_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    bool started_ = false;
    bool waited_ = false;
    QTimer timer_;
};

} // namespace vorlenk
