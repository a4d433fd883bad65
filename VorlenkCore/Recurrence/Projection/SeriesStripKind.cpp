/*
 * Reads the task id from the kinds that carry one, and hashes a kind by its case and that id.
 */
#include "VorlenkCore/Recurrence/Projection/SeriesStripKind.h"

#include <QHashFunctions>

namespace vorlenk {

std::optional<ID<TaskItem>> SeriesStripKind::taskId() const {
    if (const auto* kind = std::get_if<Done>(&value))
        return kind->id;
    if (const auto* kind = std::get_if<Current>(&value))
        return kind->id;
    if (const auto* kind = std::get_if<Open>(&value))
        return kind->id;
    return std::nullopt;
}

size_t qHash(const SeriesStripKind& kind, size_t seed) {
    // The index keeps done and open entries of one task apart, and projected from skipped.
    const size_t caseNumber = kind.value.index();
    if (const std::optional<ID<TaskItem>> id = kind.taskId())
        return qHashMulti(seed, caseNumber, id->rawValue);
    return qHashMulti(seed, caseNumber);
}

} // namespace vorlenk
