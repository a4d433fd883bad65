#pragma once

#include <QObject>

namespace vorlenk {

class NetworkPathStore;

// Feeds a path store from the system's network information: a metered connection is expensive, and a
// path known to be disconnected is not satisfied. The system reports no low-data mode, so the
// constrained flag is left as it is. Without a network information backend the store keeps its flags.
class NetworkPathMonitor : public QObject {
    Q_OBJECT

public:
    explicit NetworkPathMonitor(NetworkPathStore* store, QObject* parent = nullptr);

    // Whether a backend that reports metered connections was found (reachability may come without it).
    bool isActive() const { return active_; }

private:
    NetworkPathStore* store_;
    bool active_ = false;
};

} // namespace vorlenk
