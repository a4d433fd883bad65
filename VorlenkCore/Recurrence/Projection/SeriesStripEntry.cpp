/*
 * Names and hashes strip entries, leaning on the kind for both.
 */
#include "VorlenkCore/Recurrence/Projection/SeriesStripEntry.h"

#include <QHashFunctions>

namespace vorlenk {

QString SeriesStripEntry::id() const {
    if (const std::optional<ID<TaskItem>> taskId = kind.taskId())
        return taskId->rawValue;
    // Kinds with a task have returned by now, leaving projected and skipped.
    const QString prefix = std::holds_alternative<SeriesStripKind::Projected>(kind.value)
                               ? QStringLiteral("projected:")
                               : QStringLiteral("skipped:");
    return prefix + date.description();
}

size_t qHash(const SeriesStripEntry& entry, size_t seed) {
    // Mixing in has_value separates an entry without a slot from one with a slot.
    seed = qHashMulti(seed, entry.kind, entry.slot.has_value());
    if (entry.slot)
        seed = qHash(*entry.slot, seed);
    return qHash(entry.date, seed);
}

} // namespace vorlenk
