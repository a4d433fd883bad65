#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

class QJSEngine;
class QQuickWindow;

namespace vorlenk {

// Collects the script engine's garbage once the window has drawn nothing for `rest`: the engine otherwise
// collects when its heap has grown enough, which is mostly in the middle of a change the window is about
// to draw, and a collection over the whole window's objects costs several milliseconds. Collected once
// per rest; the next frame starts the wait again. Main thread only.
class IdleGarbageCollector : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultRest{1000};

    IdleGarbageCollector(QJSEngine& engine, QQuickWindow& window,
                         std::chrono::milliseconds rest = defaultRest, QObject* parent = nullptr);

    // How many collections it has run; for tests.
    int collections() const { return collections_; }

private:
    QPointer<QJSEngine> engine_;
    QTimer rest_;
    int collections_ = 0;
};

} // namespace vorlenk
