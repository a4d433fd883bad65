#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureDestination.h"
#include "VorlenkCore/Capture/Grammar/CaptureParse.h"
#include "VorlenkCore/Mutations/CaptureOutcome.h"
#include "VorlenkCore/Mutations/CompleteTaskOutcome.h"
#include "VorlenkCore/Values/GtdList.h"

#include <QString>
#include <optional>

namespace vorlenk {

class WorkspaceStore;

// What the automation intents ask of a window's command layer. Main thread only.
class IntentPerforming {
public:
    virtual ~IntentPerforming() = default;

    virtual const WorkspaceStore& readModel() const = 0;
    virtual CaptureParse parseCapture(const QString& text) const = 0;
    // The task gets `id` when given, else a fresh identifier.
    virtual CaptureOutcome addCapture(const CaptureParse& parse, const CaptureDestination& destination,
                                      const std::optional<QString>& actionName,
                                      const std::optional<ID<TaskItem>>& id) = 0;
    // `failed` stays apart from `notFound`, so the caller keeps a request that may succeed later.
    virtual CompleteTaskOutcome completeTask(const ID<TaskItem>& id, const QString& actionName) = 0;
    // Why the last change asked for was not written, in WorkspaceFailure's words; none after one that was.
    virtual std::optional<QString> writeFailureReason() const = 0;
    virtual void showList(GtdList list) = 0;
};

} // namespace vorlenk
