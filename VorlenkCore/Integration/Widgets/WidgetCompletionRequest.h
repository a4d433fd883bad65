#pragma once

#include "VorlenkCore/Records/ID.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QUuid>

namespace vorlenk {

struct TaskItem;

// A check-off made in a widget, waiting for the application to complete the task.
struct WidgetCompletionRequest {
    QUuid id;
    ID<TaskItem> taskId;
    QDateTime requestedAt;

    // The request's file name: the id in lower case and ".json".
    QString fileName() const;
    // Whether `name` is a request's file name.
    static bool isFileName(const QString& name);
    // Compact JSON, keys sorted: "id" in upper case, "requestedAt" to the whole second with "Z", "taskId".
    QByteArray encoded() const;
    // Throws JsonError: all three keys required, the id in either case; other keys are ignored.
    static WidgetCompletionRequest decode(QByteArrayView json);

    bool operator==(const WidgetCompletionRequest&) const = default;
};

} // namespace vorlenk
