#pragma once

#include <QObject>

namespace vorlenk::test {

// Counts the emissions of one signal while it exists.
class SignalCount {
public:
    template <class Sender, class Signal> SignalCount(Sender* sender, Signal signal) {
        connection_ = QObject::connect(sender, signal, [this] { ++count_; });
    }
    ~SignalCount() { QObject::disconnect(connection_); }
    SignalCount(const SignalCount&) = delete;
    SignalCount& operator=(const SignalCount&) = delete;

    int count() const { return count_; }

private:
    int count_ = 0;
    QMetaObject::Connection connection_;
};

} // namespace vorlenk::test
