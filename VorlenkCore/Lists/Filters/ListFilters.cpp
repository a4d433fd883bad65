/*
 * Decides which tasks and projects pass the filter bar, and converts the choices to and from JSON.
 * Both matches overloads run the same chain of switches, place, tags and view, and stop at the
 * first test that fails, so all the filters that are set must hold together. The passesView
 * overload for the record type has the last word. The current day is passed in, so a caller can
 * judge a whole page against one day. toJson and fromJson share the key constants, which makes
 * these part of the stored format.
 */
#include "VorlenkCore/Lists/Filters/ListFilters.h"

#include "VorlenkCore/Ranks/RankText.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <algorithm>

namespace vorlenk {

namespace {

const QString viewFilterKey = QStringLiteral("viewFilter");
const QString flaggedOnlyKey = QStringLiteral("flaggedOnly");
const QString overdueOnlyKey = QStringLiteral("overdueOnly");
const QString tagIdsKey = QStringLiteral("tagIds");
// Only read, never written: toJson puts even a single tag under tagIds.
const QString tagIdKey = QStringLiteral("tagId");
const QString areaIdKey = QStringLiteral("areaId");
const QString projectIdKey = QStringLiteral("projectId");

// A record without a due date is not due. With today the 10th, the 9th and the 10th pass and the
// 11th fails.
bool dueOnOrBefore(const std::optional<DayDate>& due, const DayDate& today) {
    return due && *due <= today;
}

// A missing date counts the opposite way from dueOnOrBefore: without a start date the record has
// already started.
bool startsByToday(const std::optional<DayDate>& start, const DayDate& today) {
    return !start || *start <= today;
}

bool passesView(ViewFilter filter, const TaskItem& task, const DayDate& today) {
    switch (filter) {
    case ViewFilter::all:
        return true;
    // Open tasks that are waiting or delegated are left out here but appear under otherPeople.
    // Open someday tasks still appear under remaining.
    case ViewFilter::available:
        return !task.isCompleted && !task.isInSomedayMaybe && !task.isWaitingFor && !task.isDelegated &&
               startsByToday(task.startDate, today);
    case ViewFilter::remaining:
        return !task.isCompleted;
    case ViewFilter::otherPeople:
        return !task.isCompleted && (task.isWaitingFor || task.isDelegated);
    case ViewFilter::completed:
        return task.isCompleted;
    }
    // Reached only by a value outside the enumeration, which then hides nothing.
    return true;
}

bool passesView(ViewFilter filter, const Project& project, const DayDate& today) {
    switch (filter) {
    case ViewFilter::all:
        return true;
    case ViewFilter::available:
        return !project.isCompleted && !project.isSomedayMaybe && startsByToday(project.startDate, today);
    case ViewFilter::remaining:
        return !project.isCompleted;
    // No project is listed under this choice, whatever its state.
    case ViewFilter::otherPeople:
        return false;
    case ViewFilter::completed:
        return project.isCompleted;
    }
    return true;
}

} // namespace

ListFilters ListFilters::withTag(ViewFilter viewFilter, bool flaggedOnly, bool overdueOnly,
                                 const std::optional<ID<Tag>>& tagId, const std::optional<ID<Area>>& areaId,
                                 const std::optional<ID<Project>>& projectId) {
    ListFilters filters{viewFilter, flaggedOnly, overdueOnly, {}, areaId, projectId};
    filters.setTagId(tagId);
    return filters;
}

// Two or more tags give none, as does an empty set, so none does not prove that the tag filter is
// off.
std::optional<ID<Tag>> ListFilters::tagId() const {
    if (tagIds.size() != 1) {
        return std::nullopt;
    }
    return *tagIds.cbegin();
}

void ListFilters::setTagId(const std::optional<ID<Tag>>& tagId) {
    tagIds.clear();
    if (tagId) {
        tagIds.insert(*tagId);
    }
}

bool ListFilters::isActive() const {
    return viewFilter != ViewFilter::all || flaggedOnly || overdueOnly || !tagIds.isEmpty() || areaId ||
           projectId;
}

ListFilters ListFilters::withoutChoices() const {
    return ListFilters{viewFilter, flaggedOnly, overdueOnly, {}, std::nullopt, std::nullopt};
}

bool ListFilters::matches(const TaskItem& task, const DayDate& today, const ProjectAreas& projects) const {
    if (flaggedOnly && !task.isFlagged) {
        return false;
    }
    if (overdueOnly && !dueOnOrBefore(task.dueDate, today)) {
        return false;
    }
    if (projectId) {
        // A task without a project compares unequal to the chosen one and is refused.
        if (task.projectId != projectId) {
            return false;
        }
    } else if (areaId) {
        // A task in a project is placed by the project's area only, never by its own.
        const std::optional<ID<Area>> area =
            task.projectId ? projects.areaId(*task.projectId) : std::optional<ID<Area>>(task.areaId);
        // When no area is found the comparison fails as well, since areaId is set on this branch.
        if (area != areaId) {
            return false;
        }
    }
    // With tags A and B chosen, a task tagged B and C passes. A task without tags is refused,
    // because none_of is true for an empty range.
    if (!tagIds.isEmpty() && std::none_of(task.tagIds.cbegin(), task.tagIds.cend(),
                                          [this](const ID<Tag>& tag) { return tagIds.contains(tag); })) {
        return false;
    }
    return passesView(viewFilter, task, today);
}

bool ListFilters::matches(const Project& project, const DayDate& today) const {
    if (flaggedOnly && !project.isFlagged) {
        return false;
    }
    if (overdueOnly && !dueOnOrBefore(project.dueDate, today)) {
        return false;
    }
    // A project passes a project filter only by being that project; its area is then not looked
    // at.
    if (projectId) {
        if (project.id != *projectId) {
            return false;
        }
    } else if (areaId && project.areaId != areaId) {
        return false;
    }
    if (!tagIds.isEmpty()) {
        return false;
    }
    return passesView(viewFilter, project, today);
}

JsonObject ListFilters::toJson() const {
    JsonObject object;
    jsonPut(object, viewFilterKey, viewFilter);
    jsonPut(object, flaggedOnlyKey, flaggedOnly);
    jsonPut(object, overdueOnlyKey, overdueOnly);
    // QSet has no fixed iteration order, so the ids are copied to a vector that can be sorted.
    std::vector<ID<Tag>> tags(tagIds.cbegin(), tagIds.cend());
    std::sort(tags.begin(), tags.end(),
              [](const ID<Tag>& a, const ID<Tag>& b) { return compareUtf8(a.rawValue, b.rawValue) < 0; });
    jsonPut(object, tagIdsKey, tags);
    jsonPut(object, areaIdKey, areaId);
    jsonPut(object, projectIdKey, projectId);
    return object;
}

ListFilters ListFilters::fromJson(const JsonObject& object, const QString& path) {
    ListFilters filters;
    // Read as plain text and not through JsonCodec<ViewFilter>, whose decode would throw on an
    // unknown name.
    if (const auto raw = jsonOptional<QString>(object, viewFilterKey, path)) {
        filters.viewFilter = viewFilterFromRaw(*raw).value_or(ViewFilter::all);
    }
    filters.flaggedOnly = jsonOptional<bool>(object, flaggedOnlyKey, path).value_or(false);
    filters.overdueOnly = jsonOptional<bool>(object, overdueOnlyKey, path).value_or(false);
    // The presence of tagIds decides, not its content: an empty list means no tags even when tagId
    // is there too.
    if (const auto tags = jsonOptional<std::vector<ID<Tag>>>(object, tagIdsKey, path)) {
        filters.tagIds = QSet<ID<Tag>>(tags->cbegin(), tags->cend());
    } else {
        filters.setTagId(jsonOptional<ID<Tag>>(object, tagIdKey, path));
    }
    filters.areaId = jsonOptional<ID<Area>>(object, areaIdKey, path);
    filters.projectId = jsonOptional<ID<Project>>(object, projectIdKey, path);
    return filters;
}

size_t qHash(const ListFilters& filters, size_t seed) {
    // Equal sets may iterate in different orders, yet equal filters must hash alike, so the tags
    // are combined without regard to order.
    const size_t tags = qHashRangeCommutative(filters.tagIds.cbegin(), filters.tagIds.cend());
    // The bool after each id says whether it is set, which tells an absent id from a present one
    // with a default text.
    return qHashMulti(seed, toRaw(filters.viewFilter), filters.flaggedOnly, filters.overdueOnly, tags,
                      filters.areaId ? filters.areaId->rawValue : IdText(), bool(filters.areaId),
                      filters.projectId ? filters.projectId->rawValue : IdText(), bool(filters.projectId));
}

} // namespace vorlenk
