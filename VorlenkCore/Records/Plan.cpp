/*
 * Tests whether a plan lists a given task or project, and carries a plan to and from a JSON
 * object. Both conversions go through the same Field keys, so a field added to one must be added
 * to the other or it is lost on the way.
 */
#include "VorlenkCore/Records/Plan.h"

#include "VorlenkCore/Values/InstantText.h"

#include <algorithm>

namespace vorlenk {

bool Plan::contains(const ID<TaskItem>& taskId) const {
    // A linear scan that stops at the first match, so repeats do no harm and an empty list gives
    // false.
    return std::find(taskIds.begin(), taskIds.end(), taskId) != taskIds.end();
}

bool Plan::contains(const ID<Project>& projectId) const {
    return std::find(projectIds.begin(), projectIds.end(), projectId) != projectIds.end();
}

JsonObject Plan::toJson() const {
    JsonObject object;
    jsonPut(object, Field::id, id);
    jsonPut(object, Field::name, name);
    jsonPut(object, Field::glyph, glyph);
    // Put as the stored text, not rebuilt from options(), so members that PlanOptions does not
    // know are kept.
    jsonPut(object, Field::optionsJSON, optionsJSON);
    jsonPut(object, Field::sortOrder, sortOrder);
    jsonPut(object, Field::isActive, isActive);
    jsonPut(object, Field::taskIds, taskIds);
    jsonPut(object, Field::projectIds, projectIds);
    jsonPut(object, Field::createdAt, createdAt);
    jsonPut(object, Field::updatedAt, updatedAt);
    return object;
}

Plan Plan::fromJson(const JsonObject& object, const QString& path) {
    // Designated initialisers must follow the declaration order and are evaluated in it, so with
    // several bad keys the error names the one declared first.
    return Plan{
        .id = jsonRequired<ID<Plan>>(object, Field::id, path),
        .name = jsonRequired<QString>(object, Field::name, path),
        .glyph = jsonOptional<QString>(object, Field::glyph, path),
        .optionsJSON = jsonRequired<QString>(object, Field::optionsJSON, path),
        .sortOrder = jsonRequired<qint64>(object, Field::sortOrder, path),
        .isActive = jsonRequired<bool>(object, Field::isActive, path),
        .taskIds = jsonRequired<std::vector<ID<TaskItem>>>(object, Field::taskIds, path),
        .projectIds = jsonRequired<std::vector<ID<Project>>>(object, Field::projectIds, path),
        .createdAt = jsonRequired<QDateTime>(object, Field::createdAt, path),
        .updatedAt = jsonRequired<QDateTime>(object, Field::updatedAt, path),
    };
}

} // namespace vorlenk
