#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

namespace vorlenk {

// A notification still waiting to be shown, as read back from where it waits.
struct PendingNotification {
    QString id;
    QDateTime fireAt;
    QString title;
    QString body;

    bool operator==(const PendingNotification&) const = default;
};

inline size_t qHash(const PendingNotification& pending, size_t seed = 0) {
    return qHashMulti(seed, pending.id, pending.fireAt, pending.title, pending.body);
}

} // namespace vorlenk
