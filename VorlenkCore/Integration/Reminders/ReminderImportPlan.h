#pragma once

#include "VorlenkCore/Capture/Requests/CaptureImportExtras.h"
#include "VorlenkCore/Capture/Requests/CaptureRequest.h"
#include "VorlenkCore/Settings/ReminderAfterAction.h"

namespace vorlenk {

// What one reminder becomes: the capture request of its task, the flag and reminder times that go with
// it, and what to do with the reminder afterwards.
struct ReminderImportPlan {
    CaptureRequest request;
    CaptureImportExtras extras;
    ReminderAfterAction afterAction = ReminderAfterAction::leave;

    // The task the import creates: the request id in lower case.
    ID<TaskItem> taskId() const { return request.taskId(); }

    bool operator==(const ReminderImportPlan&) const = default;
};

} // namespace vorlenk
