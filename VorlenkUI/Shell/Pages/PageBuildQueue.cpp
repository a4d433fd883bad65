/*
 * Keeps deferred jobs sorted by rank and runs them one per timer tick once input has been quiet.
 * Enqueuing puts an event filter on the application and arms a single-shot timer. The filter only
 * records when input last came; each tick compares that moment with the threshold, then runs one
 * job or waits out the remainder. When the jobs run out, the filter comes off again.
 */
#include "VorlenkUI/Shell/Pages/PageBuildQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace vorlenk {

PageBuildQueue& PageBuildQueue::shared() {
    static PageBuildQueue* queue = new PageBuildQueue(QCoreApplication::instance());
    return *queue;
}

PageBuildQueue::PageBuildQueue(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PageBuildQueue::tick);
}

PageBuildQueue::~PageBuildQueue() {
    stopWatching();
}

void PageBuildQueue::enqueue(qint64 rank, std::function<void()> run) {
    // Stopping at the first strictly higher rank keeps equal ranks in arrival order: a new 1 among
    // 0, 1, 5 lands just before the 5.
    const auto after = std::ranges::find_if(jobs_, [rank](const Job& job) { return job.rank > rank; });
    jobs_.insert(after, Job{rank, std::move(run)});
    if (!watching_ && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        watching_ = true;
    }
    schedule(idleThreshold);
}

void PageBuildQueue::schedule(std::chrono::milliseconds delay) {
    // An armed timer is left alone, so a burst of enqueues cannot keep pushing the next tick back.
    if (timer_.isActive() || jobs_.empty())
        return;
    timer_.start(std::max(shortestDelay, delay));
}

void PageBuildQueue::tick() {
    timer_.stop();
    if (jobs_.empty()) {
        stopWatching();
        return;
    }
    const Clock::time_point now = Clock::now();
    // The minimum time point means no input was seen yet; it counts as idle, since subtracting it
    // from now would overflow.
    const auto idle = lastEvent_ == Clock::time_point::min()
                          ? idleThreshold
                          : std::max(std::chrono::duration_cast<std::chrono::milliseconds>(now - lastEvent_),
                                     std::chrono::milliseconds(0));
    if (idle >= idleThreshold) {
        // The job leaves the list before it runs, because it may enqueue another and so shift the
        // elements.
        Job job = std::move(jobs_.front());
        jobs_.erase(jobs_.begin());
        job.run();
        if (jobs_.empty()) {
            stopWatching();
            return;
        }
        schedule(pace);
        return;
    }
    // Input 250 ms ago leaves 150 ms to wait; a remainder of 3 ms is raised to shortestDelay.
    schedule(idleThreshold - idle);
}

void PageBuildQueue::stopWatching() {
    if (watching_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    watching_ = false;
}

bool PageBuildQueue::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        noteEvent();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vorlenk

#include "moc_PageBuildQueue.cpp"
