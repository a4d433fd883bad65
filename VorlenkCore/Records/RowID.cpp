/*
 * Parses the text form of a row back into a kind and a value, narrows a row to a typed id when its
 * kind allows, and hashes a row by that same text, so equal rows hash alike.
 */
#include "VorlenkCore/Records/RowID.h"

namespace vorlenk {

std::optional<RowID> RowID::fromRaw(QStringView raw) {
    const qsizetype colon = raw.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        return std::nullopt;
    }
    const std::optional<RowKind> kind = rowKindFromRaw(raw.first(colon));
    // "task:a:b" has its first colon at 4, so the value is "a:b". For "task:" the slice is empty
    // and the check below refuses it.
    const QStringView value = raw.sliced(colon + 1);
    if (!kind || value.isEmpty()) {
        return std::nullopt;
    }
    return RowID(*kind, value.toString());
}

std::optional<ID<TaskItem>> RowID::taskId() const {
    if (kind != RowKind::task) {
        return std::nullopt;
    }
    return ID<TaskItem>(value);
}

std::optional<ID<Project>> RowID::projectId() const {
    if (kind != RowKind::project) {
        return std::nullopt;
    }
    return ID<Project>(value);
}

size_t qHash(const RowID& row, size_t seed) {
    return qHash(row.rawValue(), seed);
}

} // namespace vorlenk
