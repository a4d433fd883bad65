#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <limits>
#include <vector>

namespace vorlenk {

// The one queue of deferred page work (building pages ahead, evicting old ones): ranked jobs that run
// only after the user has left keyboard and mouse alone for 0.4 s, then at most one every 0.15 s while
// the quiet lasts. It watches input only while it holds jobs. Jobs capture their targets weakly; the
// queue never runs a job at once. Main thread only.
class PageBuildQueue : public QObject {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds idleThreshold{400};
    static constexpr std::chrono::milliseconds pace{150};
    static constexpr std::chrono::milliseconds shortestDelay{10};
    static constexpr qint64 lastRank = std::numeric_limits<qint64>::max();

    static PageBuildQueue& shared();

    explicit PageBuildQueue(QObject* parent = nullptr);
    ~PageBuildQueue() override;

    // Adds the job after every job of lower or equal rank.
    void enqueue(qint64 rank, std::function<void()> run);
    // The timer's action: runs the first job when the user has been idle long enough, else waits for the
    // rest of the quiet period.
    void tick();
    // A click, key press or scroll just happened.
    void noteEvent() { lastEvent_ = Clock::now(); }

    qsizetype pendingJobs() const { return qsizetype(jobs_.size()); }
    bool isTicking() const { return timer_.isActive(); }
    bool isWatchingInput() const { return watching_; }
    // The delay of the armed tick.
    std::chrono::milliseconds tickDelay() const { return std::chrono::milliseconds(timer_.interval()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Job {
        qint64 rank;
        std::function<void()> run;
    };

    void schedule(std::chrono::milliseconds delay);
    void stopWatching();

    std::vector<Job> jobs_;
    Clock::time_point lastEvent_ = Clock::time_point::min();
    bool watching_ = false;
    QTimer timer_;
};

} // namespace vorlenk
