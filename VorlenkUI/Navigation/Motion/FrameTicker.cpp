#include "VorlenkUI/Navigation/Motion/FrameTicker.h"

#include <QCoreApplication>
#include <QThread>

namespace vorlenk {

FrameTicker::FrameTicker(std::function<void()> body, QObject* parent)
    : QObject(parent), body_(std::move(body)) {
    if (!body_)
        qFatal("A frame ticker needs a body");
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(frameMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &FrameTicker::tick);
}

void FrameTicker::start() {
    if (!timer_.isActive())
        timer_.start();
}

void FrameTicker::stop() {
    timer_.stop();
}

void FrameTicker::tick() {
    Q_ASSERT(QThread::currentThread() == thread());
    // The body may stop and drop this ticker; keep it alive for the call.
    const std::function<void()> body = body_;
    body();
}

} // namespace vorlenk

#include "moc_FrameTicker.cpp"
