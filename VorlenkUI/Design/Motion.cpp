#include "VorlenkUI/Design/Motion.h"

#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <cmath>
#include <memory>

namespace vorlenk {

namespace {
std::optional<MotionPreset> unlessReduced(MotionCurve curve, double duration) {
    if (DisplayAccessibility::current().reduceMotion)
        return std::nullopt;
    return MotionPreset{curve, duration};
}

constexpr double editorOpenDuration = 0.55;
} // namespace

int MotionPreset::durationMs() const {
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
    return unlessReduced(MotionCurve::easeOut(), editorOpenDuration / 3);
}

std::optional<MotionPreset> Motion::preset(Curve curve) {
    return unlessReduced(curve == Curve::easeOut ? MotionCurve::easeOut() : easeInOut(), 0.22);
}

void Motion::nextRunLoopTurn(std::function<void()> work) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

void Motion::afterCommit(std::function<void()> work) {
    QAbstractEventDispatcher* dispatcher =
        QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    auto connection = std::make_shared<QMetaObject::Connection>();
    // Connected last, so it runs after every other handler of the same moment.
    *connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                                   [connection, work = std::move(work)] {
                                       const std::function<void()> run = work;
                                       QObject::disconnect(*connection);
                                       run();
                                   });
}

void Motion::afterFrame(std::function<void()> work) {
    QTimer::singleShot(16, QCoreApplication::instance(), std::move(work));
}

double FoldMotion::duration() {
    return DisplayAccessibility::current().reduceMotion ? 0 : 0.22;
}

} // namespace vorlenk
