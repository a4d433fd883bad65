#pragma once

#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/Filters/ViewFilter.h"
#include "VorlenkCore/Lists/ProjectAreas.h"
#include "VorlenkCore/Records/ID.h"

#include <QSet>
#include <optional>

namespace vorlenk {

struct TaskItem;
struct Project;
struct Area;
struct Tag;

// The filter bar of a task page: view menu, flagged-only and overdue-only switches, tags, area and
// project. Overdue here admits tasks due today too, unlike the sidebar's strict overdue counts.
struct ListFilters {
    ViewFilter viewFilter = ViewFilter::all;
    bool flaggedOnly = false;
    bool overdueOnly = false;
    // Empty means no tag filter; any one tag of a task suffices.
    QSet<ID<Tag>> tagIds{};
    std::optional<ID<Area>> areaId{};
    // When present the area is not consulted.
    std::optional<ID<Project>> projectId{};

    // Narrows nothing.
    static ListFilters none() { return {}; }
    // The filter with at most one tag.
    static ListFilters withTag(ViewFilter viewFilter, bool flaggedOnly, bool overdueOnly,
                               const std::optional<ID<Tag>>& tagId, const std::optional<ID<Area>>& areaId,
                               const std::optional<ID<Project>>& projectId);

    // The single tag when exactly one is chosen.
    std::optional<ID<Tag>> tagId() const;
    // Replaces the whole tag set by the one tag, or empties it.
    void setTagId(const std::optional<ID<Tag>>& tagId);

    bool isActive() const;
    // Whether a test looks at a task's own attributes (flag, due date, tags) rather than its place.
    bool matchesSubtaskAttributes() const { return flaggedOnly || overdueOnly || !tagIds.isEmpty(); }
    // Keeps the view filter and both switches; drops tags, area and project.
    ListFilters withoutChoices() const;

    bool matches(const TaskItem& task, const DayDate& today, const ProjectAreas& projects) const;
    // Projects carry no tags, so any tag choice rejects them.
    bool matches(const Project& project, const DayDate& today) const;

    // "tagIds" always written (sorted for a stable text), "areaId"/"projectId" only when present.
    JsonObject toJson() const;
    // Every key optional; an unknown view filter reads as all; the older "tagId" is read when "tagIds"
    // is absent. A key with the wrong JSON type throws JsonError.
    static ListFilters fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const ListFilters& other) const = default;
};

size_t qHash(const ListFilters& filters, size_t seed = 0);

} // namespace vorlenk
