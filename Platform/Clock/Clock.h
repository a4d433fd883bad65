#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <mutex>

namespace vorlenk {

// Where "now" comes from. Services take a clock so tests can replace it.
class Clock {
public:
    virtual ~Clock() = default;
    // The current instant, in UTC.
    virtual QDateTime now() const = 0;
    // The time zone in which calendar days are worked out.
    virtual QTimeZone timeZone() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    QTimeZone timeZone() const override { return QTimeZone::systemTimeZone(); }
};

// A clock that stands still until told to move.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime now, QTimeZone zone = QTimeZone("Europe/Berlin"))
        : now_(now.toUTC()), zone_(std::move(zone)) {}

    QDateTime now() const override {
        std::lock_guard lock(mutex_);
        return now_;
    }
    QTimeZone timeZone() const override { return zone_; }

    void set(const QDateTime& now) {
        std::lock_guard lock(mutex_);
        now_ = now.toUTC();
    }
    void advance(qint64 milliseconds) {
        std::lock_guard lock(mutex_);
        now_ = now_.addMSecs(milliseconds);
    }

private:
    mutable std::mutex mutex_;
    QDateTime now_;
    QTimeZone zone_;
};

} // namespace vorlenk
