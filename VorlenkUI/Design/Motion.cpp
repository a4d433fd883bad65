/*
 * Supplies animation presets and ways to put work off to a later moment. Most presets go through
 * unlessReduced and are none under reduced motion; the hint fade is shortened instead, and the
 * fold's duration becomes 0. The deferring methods rely on the application object, which must
 * exist before they are called. afterNextFrame falls back on afterCommit when no window is
 * drawing.
 */
#include "VorlenkUI/Design/Motion.h"

#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace vorlenk {

namespace {
// The setting is read on each call, so a change counts from the next preset asked for. Callers
// must be ready for none.
std::optional<MotionPreset> unlessReduced(MotionCurve curve, double duration) {
    if (DisplayAccessibility::current().reduceMotion)
        return std::nullopt;
    return MotionPreset{curve, duration};
}

constexpr double editorOpenDuration = 0.55;
} // namespace

int MotionPreset::durationMs() const {
    // Rounding keeps a product that lands just under a whole number from losing a millisecond.
    return int(std::lround(duration * 1000));
}

std::optional<MotionPreset> Motion::quick() {
    return unlessReduced(MotionCurve::easeOut(), 0.15);
}

std::optional<MotionPreset> Motion::standard() {
    return preset(Curve::easeOut);
}

std::optional<MotionPreset> Motion::standardInOut() {
    return preset(Curve::easeInOut);
}

MotionPreset Motion::emptyHintFade() {
    return {easeInOut(), DisplayAccessibility::current().reduceMotion ? 0.15 : 0.18};
}

std::optional<MotionPreset> Motion::dropLanding() {
    return unlessReduced(MotionCurve::easeOut(), 0.26);
}

std::optional<MotionPreset> Motion::editorClose() {
    return unlessReduced(MotionCurve::easeOut(), 0.36);
}

std::optional<MotionPreset> Motion::editorOpen() {
    return unlessReduced({0.25, 1, 0.5, 1}, editorOpenDuration);
}

std::optional<MotionPreset> Motion::editorOpenFade() {
    // A third of the opening, about 183 ms, so the fade is over well before the movement ends.
    return unlessReduced(MotionCurve::easeOut(), editorOpenDuration / 3);
}

std::optional<MotionPreset> Motion::preset(Curve curve) {
    return unlessReduced(curve == Curve::easeOut ? MotionCurve::easeOut() : easeInOut(), 0.22);
}

void Motion::nextRunLoopTurn(std::function<void()> work) {
    // Queued even when called from the application's own thread, so the work does not run inside
    // this call.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

void Motion::afterCommit(std::function<void()> work) {
    QAbstractEventDispatcher* dispatcher =
        QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    // The handler must know its own connection to end it, but that exists only once connect
    // returns; the shared holder is filled in afterwards.
    auto connection = std::make_shared<QMetaObject::Connection>();
    // Connected last, so it runs after every other handler of the same moment.
    *connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                                   [connection, work = std::move(work)] {
                                       const std::function<void()> run = work;
                                       // Disconnecting before the run keeps this to one call, even
                                       // if the work spins an event loop that is about to block
                                       // again.
                                       QObject::disconnect(*connection);
                                       run();
                                   });
}

void Motion::afterNextFrame(std::function<void()> work) {
    std::vector<QQuickWindow*> drawing;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isExposed())
                drawing.push_back(quick);
    // Without an exposed window no frame would arrive to run the work.
    if (drawing.empty()) {
        afterCommit(std::move(work));
        return;
    }
    // The first of the windows to put a frame on screen runs the work, once; the loop's next turn runs it,
    // as a threaded scene graph tells of the frame from its own thread.
    auto pending = std::make_shared<std::function<void()>>(std::move(work));
    auto connections = std::make_shared<std::vector<QMetaObject::Connection>>();
    for (QQuickWindow* window : drawing) {
        connections->push_back(QObject::connect(
            window, &QQuickWindow::frameSwapped, QCoreApplication::instance(),
            [pending, connections] {
                for (const QMetaObject::Connection& connection : *connections)
                    QObject::disconnect(connection);
                // Frames of two windows may both be queued before the first handler runs; the
                // exchange empties the shared work, so the second finds nothing to do.
                if (const std::function<void()> run = std::exchange(*pending, nullptr))
                    run();
            },
            Qt::QueuedConnection));
        // A window with nothing new to draw would put no frame out.
        window->update();
    }
}

void Motion::afterFrame(std::function<void()> work) {
    // A plain timer of about one frame at 60 Hz; unlike afterNextFrame it does not wait for a
    // window to draw.
    QTimer::singleShot(16, QCoreApplication::instance(), std::move(work));
}

double FoldMotion::duration() {
    return DisplayAccessibility::current().reduceMotion ? 0 : 0.22;
}

} // namespace vorlenk
