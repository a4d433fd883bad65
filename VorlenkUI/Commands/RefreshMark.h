#pragma once

#include <QObject>

namespace vorlenk {

// Raised when a page that handed out cached data while hidden comes on screen, so the views that read
// the stale data re-read it.
class RefreshMark : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 count READ count NOTIFY countChanged)

public:
    using QObject::QObject;

    qint64 count() const { return count_; }
    void raise() {
        ++count_;
        emit countChanged();
    }

signals:
    void countChanged();

private:
    qint64 count_ = 0;
};

} // namespace vorlenk
