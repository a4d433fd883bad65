#pragma once

#include "VorlenkCore/Capture/Requests/CaptureImportExtras.h"
#include "VorlenkCore/Capture/Requests/CaptureRequestDraft.h"
#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/WriteContext.h"
#include "VorlenkCore/Ranks/RankSlot.h"

#include <optional>

namespace vorlenk::MutationWriter {

// What writing one capture came to: everything written, or none when the task was already there.
struct CaptureImport {
    std::optional<ChangeSet> imported;

    static CaptureImport skipped() { return {}; }
    bool isSkipped() const { return !imported.has_value(); }
};

// Writes one capture as a task at the slot, with the tags it names (live ones matched by name ignoring
// letter case, missing ones created once) and its reminders, in the caller's transaction. A task row
// with the draft's id in any sync state, a tombstone included, means the request was imported before:
// nothing is written. Refusals and database errors pass on unchanged, and the caller's transaction then
// keeps nothing of the import.
CaptureImport importCapture(const CaptureRequestDraft& capture, const CaptureImportExtras& extras,
                            const RankSlot<ID<TaskItem>>& slot, const WriteContext& context);

} // namespace vorlenk::MutationWriter
