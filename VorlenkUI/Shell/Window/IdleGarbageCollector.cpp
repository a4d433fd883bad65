#include "VorlenkUI/Shell/Window/IdleGarbageCollector.h"

#include "Platform/Memory/HeapTuning.h"
#include "Platform/Memory/ResidentMemory.h"

#include <QJSEngine>
#include <QQuickWindow>
#include <QThreadPool>

namespace vorlenk {

IdleGarbageCollector::IdleGarbageCollector(QJSEngine& engine, QQuickWindow& window,
                                           std::chrono::milliseconds rest, std::chrono::milliseconds gap,
                                           std::size_t growth, QObject* parent)
    : QObject(parent), engine_(&engine), rest_(rest), gap_(gap), growth_(growth) {
    // The heaps keep freed space for the next change while the window works; each rest hands it back.
    HeapTuning::keepWhileWorking();
    wait_.setSingleShot(true);
    connect(&wait_, &QTimer::timeout, this, &IdleGarbageCollector::rested);
    // Frames are swapped on the render thread under the threaded loop: the queued start lands here.
    connect(
        &window, &QQuickWindow::frameSwapped, this, [this] { wait_.start(rest_); }, Qt::QueuedConnection);
}

void IdleGarbageCollector::rested() {
    if (handBack_->running.load()) {
        wait_.start(rest_);
        return;
    }
    ++rests_;
    if (release_)
        release_();
    if (!engine_)
        return;
    if (sinceCollection_.isValid()) {
        const std::chrono::milliseconds since{sinceCollection_.elapsed()};
        if (since < gap_) {
            wait_.start(gap_ - since);
            return;
        }
    }
    // A growth of nothing asks for no more: a process that has let go of pages since still collects.
    if (const std::size_t after = handBack_->residentAfter.load(); growth_ > 0 && after > 0) {
        const std::optional<std::size_t> resident = ResidentMemory::bytes();
        if (resident && *resident < after + growth_)
            return;
    }
    engine_->collectGarbage();
    handBack_->running.store(true);
    QThreadPool::globalInstance()->start([handBack = handBack_] {
        HeapTuning::handBack();
        handBack->residentAfter.store(ResidentMemory::bytes().value_or(0));
        handBack->running.store(false);
    });
    sinceCollection_.start();
    ++collections_;
}

} // namespace vorlenk

#include "moc_IdleGarbageCollector.cpp"
