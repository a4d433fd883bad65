#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/FieldChange.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Values/GtdStatusFlags.h"

#include <optional>

namespace vorlenk {

struct TaskItem;
struct Project;
struct Area;

// The few fields a move between lists, projects, areas and parents changes, computed before anything is
// written. A patch promises no consistency of its own; the rules that build it do.
struct TaskPatch {
    std::optional<bool> isInInbox{};
    std::optional<bool> isInToday{};
    std::optional<bool> isAnytime{};
    std::optional<bool> isInSomedayMaybe{};
    std::optional<bool> isWaitingFor{};
    std::optional<bool> isDelegated{};
    FieldChange<DayDate> startDate{};
    FieldChange<ID<Project>> projectId{};
    FieldChange<ID<Area>> areaId{};
    FieldChange<ID<TaskItem>> parentId{};

    // All six flags defined from the value; the other members unchanged.
    static TaskPatch fromFlags(const GtdStatusFlags& flags);

    // Writes the defined flags, then the set start date, project, area and parent into the task. Nothing
    // else changes: modification time, order and sync state are the writers' business.
    void apply(TaskItem& task) const;

    bool operator==(const TaskPatch&) const = default;
};

size_t qHash(const TaskPatch& patch, size_t seed = 0);

} // namespace vorlenk
