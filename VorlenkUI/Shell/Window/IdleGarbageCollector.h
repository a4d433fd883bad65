#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QJSEngine;
class QQuickWindow;

namespace vorlenk {

// Collects the script engine's garbage once the window has drawn nothing for `rest`: the engine otherwise
// collects when its heap has grown enough, which is mostly in the middle of a change the window is about
// to draw, and a collection over the whole window's objects costs several milliseconds. Collected once
// per rest and at most once per `gap`: a person ticking one task after another leaves little garbage per
// change, and a collection after each would cost more than the change itself; a rest that comes sooner
// waits out the gap, still collecting at rest. After the first, a rest collects only when the process
// holds at least `growth` more memory than the last collection left, as the script heap's new blocks and
// the heaps' kept space both show there: a few changes leave too little to win back for the walk over
// every object. While it watches a window the heaps keep freed space for the next change, and each
// collection hands every free page back to the system, on a worker: after a change of many rows that takes
// the system a hundred milliseconds, which the window would not answer in. A rest that comes while it is
// still at it waits for another rest. The next frame starts the wait again. Main thread only.
class IdleGarbageCollector : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultRest{1000};
    static constexpr std::chrono::milliseconds defaultGap{10000};
    // What some seven moves leave behind at 50,000 tasks, as measured.
    static constexpr std::size_t defaultGrowth = 4 * 1024 * 1024;

    IdleGarbageCollector(QJSEngine& engine, QQuickWindow& window,
                         std::chrono::milliseconds rest = defaultRest,
                         std::chrono::milliseconds gap = defaultGap, std::size_t growth = defaultGrowth,
                         QObject* parent = nullptr);

    // Run at every rest, before any collection and also when the rest does not collect: what the window's
    // owner lets go of once the window has stopped working (the database's readers and cached pages).
    void atEveryRest(std::function<void()> release) { release_ = std::move(release); }

    // How many collections it has run, and how many rests it has seen; for tests.
    int collections() const { return collections_; }
    int rests() const { return rests_; }

private:
    void rested();

    QPointer<QJSEngine> engine_;
    std::function<void()> release_;
    std::chrono::milliseconds rest_;
    std::chrono::milliseconds gap_;
    std::size_t growth_;
    // What the process held once the last collection had handed the free pages back (0: none before the
    // first, or where the system does not tell), and whether the pages are still being handed back; shared
    // with the worker that hands them back.
    struct HandBack {
        std::atomic<std::size_t> residentAfter{0};
        std::atomic<bool> running{false};
    };
    std::shared_ptr<HandBack> handBack_ = std::make_shared<HandBack>();
    QTimer wait_;
    QElapsedTimer sinceCollection_;
    int collections_ = 0;
    int rests_ = 0;
};

} // namespace vorlenk
