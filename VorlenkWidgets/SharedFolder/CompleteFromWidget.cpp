/*
 * Turns a click on a widget's ring into a queued request with its own new id and the clock's time,
 * then signals the application. The result reports the queueing alone.
 */
#include "VorlenkWidgets/SharedFolder/CompleteFromWidget.h"

#include "Platform/CrossProcessSignal/CrossProcessSignal.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Integration/Widgets/WidgetActionQueue.h"

#include <QUuid>
#include <exception>

namespace vorlenk {

bool CompleteFromWidget::perform(const std::optional<QString>& container, const QString& groupIdentifier,
                                 const QString& taskId, const Clock& clock) {
    const std::optional<WidgetActionQueue> queue = WidgetActionQueue::inContainer(container);
    if (!queue)
        return false;
    const WidgetCompletionRequest request{QUuid::createUuid(), ID<TaskItem>(taskId), clock.now()};
    try {
        // Queued before the signal is posted, so an application that wakes at once finds the
        // request.
        queue->enqueue(request);
    } catch (const std::exception& error) {
        qCWarning(lcWidgets, "Could not queue the check-off of %s: %s", qUtf8Printable(taskId), error.what());
        return false;
    }
    // A failed signal is logged but still counts as success, because the request is already
    // stored.
    if (!CrossProcessSignal::post(*container, WidgetActionQueue::signalName(groupIdentifier)))
        qCWarning(lcWidgets, "Could not signal the check-off of %s; it waits in the queue",
                  qUtf8Printable(taskId));
    return true;
}

} // namespace vorlenk
