#pragma once

#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vorlenk {

// What one tracking pass of an observation loop read: the change signals of the stores it looked at.
class ObservationTracker {
public:
    explicit ObservationTracker(std::function<void()> notify) : notify_(std::move(notify)) {}

    // Follows one change signal of `object` until the loop is notified.
    template <class Object, class Signal> void track(const Object* object, Signal signal) {
        connections_.push_back(QObject::connect(object, signal, [notify = notify_] { notify(); }));
    }

    std::vector<QMetaObject::Connection> takeConnections() { return std::move(connections_); }

private:
    std::function<void()> notify_;
    std::vector<QMetaObject::Connection> connections_;
};

// Re-runs work each time state that a tracking pass read has changed, for as long as its owner lives.
// All changes between one arming and the main-thread turn that follows lead to one `onChange`; changes
// made by `onChange` itself, before the loop is armed again, are not seen. The loop ends silently at
// the first change after the owner is gone.
class ObservationLoop {
public:
    template <class Owner>
    static void run(Owner* owner, std::function<void(Owner&, ObservationTracker&)> tracking,
                    std::function<void(Owner&)> onChange) {
        auto loop = std::make_shared<Loop>();
        loop->owner = owner;
        loop->tracking = [tracking = std::move(tracking)](QObject& o, ObservationTracker& t) {
            tracking(static_cast<Owner&>(o), t);
        };
        loop->onChange = [onChange = std::move(onChange)](QObject& o) { onChange(static_cast<Owner&>(o)); };
        arm(loop);
    }

private:
    struct Loop {
        QPointer<QObject> owner;
        std::function<void(QObject&, ObservationTracker&)> tracking;
        std::function<void(QObject&)> onChange;
        std::mutex mutex;
        std::vector<QMetaObject::Connection> connections;
        std::atomic<bool> notified{false};
    };

    static void arm(const std::shared_ptr<Loop>& loop);
    static void notify(const std::weak_ptr<Loop>& loop);
};

} // namespace vorlenk
