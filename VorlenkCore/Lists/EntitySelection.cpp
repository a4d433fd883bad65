/*
 * Builds a selection of tasks and projects from rows or raw texts and turns it back into rows. Raw
 * texts are parsed first and then take the same path as rows, so repeats are dropped in one place.
 */
#include "VorlenkCore/Lists/EntitySelection.h"

namespace vorlenk {

EntitySelection EntitySelection::fromRowIds(const std::vector<RowID>& rowIds) {
    EntitySelection selection;
    QSet<RowID> seen;
    for (const RowID& row : rowIds) {
        if (seen.contains(row)) {
            continue;
        }
        seen.insert(row);
        if (row.kind == RowKind::task) {
            selection.tasks.emplace_back(row.value);
        } else if (row.kind == RowKind::project) {
            selection.projects.emplace_back(row.value);
        }
    }
    return selection;
}

EntitySelection EntitySelection::fromRawIds(const QSet<QString>& rawIds, const std::vector<QString>& order) {
    std::vector<RowID> rows;
    // Walks the list, because a QSet has no stable order; ids absent from the list are dropped.
    for (const QString& raw : order) {
        if (!rawIds.contains(raw)) {
            continue;
        }
        if (const auto row = RowID::fromRaw(raw)) {
            rows.push_back(*row);
        }
    }
    return fromRowIds(rows);
}

std::vector<RowID> EntitySelection::rowIds() const {
    std::vector<RowID> rows;
    rows.reserve(projects.size() + tasks.size());
    // Mixed order is not kept: task A, project P, task B comes back as P, A, B.
    for (const ID<Project>& project : projects) {
        rows.push_back(RowID::project(project));
    }
    for (const ID<TaskItem>& task : tasks) {
        rows.push_back(RowID::task(task));
    }
    return rows;
}

size_t qHash(const EntitySelection& selection, size_t seed) {
    // Order counts in the hash, as it does in equality.
    return qHashMulti(seed, qHashRange(selection.tasks.cbegin(), selection.tasks.cend()),
                      qHashRange(selection.projects.cbegin(), selection.projects.cend()));
}

} // namespace vorlenk
