#pragma once

#include "VorlenkCore/Records/ID.h"

#include <QHashFunctions>
#include <variant>

namespace vorlenk {

struct TaskItem;

// What importing one capture request came to: the task it created, the task that was already there
// (the request was imported before; nothing written), or nothing to add (no title; nothing written).
struct CaptureImportOutcome {
    struct Imported {
        ID<TaskItem> taskId;
        bool operator==(const Imported&) const = default;
    };
    struct Skipped {
        ID<TaskItem> taskId;
        bool operator==(const Skipped&) const = default;
    };
    struct NothingToAdd {
        bool operator==(const NothingToAdd&) const = default;
    };

    std::variant<Imported, Skipped, NothingToAdd> value;

    static CaptureImportOutcome imported(ID<TaskItem> taskId) { return {Imported{std::move(taskId)}}; }
    static CaptureImportOutcome skipped(ID<TaskItem> taskId) { return {Skipped{std::move(taskId)}}; }
    static CaptureImportOutcome nothingToAdd() { return {NothingToAdd{}}; }

    bool operator==(const CaptureImportOutcome&) const = default;
};

inline size_t qHash(const CaptureImportOutcome& outcome, size_t seed = 0) {
    const auto* imported = std::get_if<CaptureImportOutcome::Imported>(&outcome.value);
    const auto* skipped = std::get_if<CaptureImportOutcome::Skipped>(&outcome.value);
    const ID<TaskItem> id = imported ? imported->taskId : skipped ? skipped->taskId : ID<TaskItem>();
    return qHashMulti(seed, outcome.value.index(), id);
}

} // namespace vorlenk
