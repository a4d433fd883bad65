#pragma once

#include "VorlenkCore/DeepLinks/OpenRequest.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

namespace vorlenk {

// One notification that should be waiting to be shown: a reminder of a task, or the "Due today" alert of
// a day. Its identifier begins with the server environment, so requests of another environment are told
// apart and withdrawn.
struct PlannedNotification {
    QString id;
    QDateTime fireAt;
    QString title;
    QString body;
    // Where a click on the notification leads.
    OpenRequest open;

    bool operator==(const PlannedNotification&) const = default;
};

inline size_t qHash(const PlannedNotification& planned, size_t seed = 0) {
    return qHashMulti(seed, planned.id, planned.fireAt, planned.title, planned.body, planned.open);
}

} // namespace vorlenk
