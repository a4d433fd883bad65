#pragma once

#include "VorlenkCore/Mutations/SeriesFutureField.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <vector>

namespace vorlenk {

// The second action an undo toast may offer: carrying the fields just changed on one occurrence of a
// repeating task to the series' future occurrences.
struct ToastFollowUp {
    struct ApplyToFuture {
        ID<TaskItem> occurrence;
        std::vector<SeriesFutureField> fields{};
        bool operator==(const ApplyToFuture&) const = default;
    };

    ApplyToFuture value;

    static ToastFollowUp applyToFuture(ID<TaskItem> occurrence, std::vector<SeriesFutureField> fields) {
        return {ApplyToFuture{std::move(occurrence), std::move(fields)}};
    }

    bool operator==(const ToastFollowUp&) const = default;
};

} // namespace vorlenk
