#include "VorlenkUI/RowParts/HoverTimer.h"

#include <QTimer>

namespace vorlenk {

namespace {

class TimerHandle : public HoverTimer::Handle {
public:
    TimerHandle(std::chrono::milliseconds delay, std::function<void()> action) : timer_(new QTimer) {
        timer_->setSingleShot(true);
        QObject::connect(timer_, &QTimer::timeout, timer_, std::move(action));
        timer_->start(delay);
    }
    // The handle may go inside the timer's own signal: the timer is deleted once that has returned.
    ~TimerHandle() override {
        timer_->stop();
        timer_->deleteLater();
    }
    void cancel() override { timer_->stop(); }

private:
    QTimer* timer_;
};

} // namespace

HoverTimer::Start HoverTimer::eventLoop() {
    return [](std::chrono::milliseconds delay, std::function<void()> action) -> std::shared_ptr<Handle> {
        return std::make_shared<TimerHandle>(delay, std::move(action));
    };
}

} // namespace vorlenk
