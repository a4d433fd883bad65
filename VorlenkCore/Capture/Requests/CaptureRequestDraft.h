#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureDestination.h"
#include "VorlenkCore/Capture/Grammar/CaptureParse.h"
#include "VorlenkCore/Capture/Requests/CaptureTaskPatch.h"
#include "VorlenkCore/Records/ID.h"

namespace vorlenk {

struct TaskItem;

// The task a capture request stands for: its identifier (the request's, lower-cased), what its text and
// overrides read as, where it lands and what the new task row gets.
struct CaptureRequestDraft {
    ID<TaskItem> taskId;
    CaptureParse parse;
    CaptureDestination destination;
    CaptureTaskPatch patch;

    bool operator==(const CaptureRequestDraft&) const = default;
};

inline size_t qHash(const CaptureRequestDraft& draft, size_t seed = 0) {
    return qHashMulti(seed, draft.taskId, draft.parse, draft.destination, draft.patch);
}

} // namespace vorlenk
