#include "VorlenkUI/Shell/IdleGarbageCollector.h"

#include <QJSEngine>
#include <QQuickWindow>

namespace vorlenk {

IdleGarbageCollector::IdleGarbageCollector(QJSEngine& engine, QQuickWindow& window,
                                           std::chrono::milliseconds rest, QObject* parent)
    : QObject(parent), engine_(&engine) {
    rest_.setSingleShot(true);
    rest_.setInterval(rest);
    connect(&rest_, &QTimer::timeout, this, [this] {
        if (!engine_)
            return;
        engine_->collectGarbage();
        ++collections_;
    });
    // Frames are swapped on the render thread under the threaded loop: the queued start lands here.
    connect(&window, &QQuickWindow::frameSwapped, &rest_, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

} // namespace vorlenk
