#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/RowID.h"

#include <QSet>
#include <QString>
#include <vector>

namespace vorlenk {

struct TaskItem;
struct Project;

// An ordered selection of tasks and projects, each at most once.
struct EntitySelection {
    std::vector<ID<TaskItem>> tasks{};
    std::vector<ID<Project>> projects{};

    static EntitySelection empty() { return {}; }

    // Rows of kind task and project, in order, repeats skipped; rows of other kinds are passed over.
    static EntitySelection fromRowIds(const std::vector<RowID>& rowIds);
    // The texts of order that are in rawIds and parse as rows, taken in the order list's order.
    static EntitySelection fromRawIds(const QSet<QString>& rawIds, const std::vector<QString>& order);

    qsizetype count() const { return qsizetype(tasks.size() + projects.size()); }
    // Projects first, then tasks.
    std::vector<RowID> rowIds() const;

    bool operator==(const EntitySelection& other) const = default;
};

size_t qHash(const EntitySelection& selection, size_t seed = 0);

} // namespace vorlenk
