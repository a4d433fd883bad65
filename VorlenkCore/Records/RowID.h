#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/RowKind.h"

#include <QString>
#include <optional>

namespace vorlenk {

struct TaskItem;
struct Project;
struct Area;
struct Tag;
struct TaskCollection;

// A row the user sees and selects, of any kind. Its raw form "kind:value" is also the identifier of
// search-index items, so it must parse back to the same row.
struct RowID {
    RowKind kind = RowKind::task;
    QString value;

    RowID() = default;
    RowID(RowKind kind, QString value) : kind(kind), value(std::move(value)) {}

    // Splits at the first ":" only; the kind must match exactly and the value must not be empty.
    static std::optional<RowID> fromRaw(QStringView raw);

    static RowID task(const ID<TaskItem>& id) { return {RowKind::task, id.rawValue}; }
    static RowID project(const ID<Project>& id) { return {RowKind::project, id.rawValue}; }
    static RowID area(const ID<Area>& id) { return {RowKind::area, id.rawValue}; }
    static RowID tag(const ID<Tag>& id) { return {RowKind::tag, id.rawValue}; }
    static RowID collection(const ID<TaskCollection>& id) { return {RowKind::collection, id.rawValue}; }
    static RowID loggedTask(const ID<TaskItem>& id) { return {RowKind::logged, id.rawValue}; }
    static RowID trashedTask(const ID<TaskItem>& id) { return {RowKind::trashed, id.rawValue}; }
    static RowID trashedProject(const ID<Project>& id) { return {RowKind::trashedProject, id.rawValue}; }

    QString rawValue() const { return toRaw(kind) + QLatin1Char(':') + value; }
    QString description() const { return rawValue(); }

    // Only for rows of kind task (not logged or trashed ones).
    std::optional<ID<TaskItem>> taskId() const;
    // Only for rows of kind project (not trashed ones).
    std::optional<ID<Project>> projectId() const;

    bool operator==(const RowID& other) const = default;
};

size_t qHash(const RowID& row, size_t seed = 0);

} // namespace vorlenk

template <> struct std::hash<vorlenk::RowID> {
    size_t operator()(const vorlenk::RowID& row) const noexcept { return vorlenk::qHash(row); }
};
