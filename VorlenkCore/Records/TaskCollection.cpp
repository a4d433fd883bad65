/*
 * Turns a saved filter into a JSON object and back, using the same eight keys in the same order
 * both ways. The rules travel as one string that is neither parsed nor checked here.
 */
#include "VorlenkCore/Records/TaskCollection.h"

#include "VorlenkCore/Values/InstantText.h"

namespace vorlenk {

JsonObject TaskCollection::toJson() const {
    JsonObject object;
    jsonPut(object, Field::id, id);
    jsonPut(object, Field::name, name);
    jsonPut(object, Field::icon, icon);
    jsonPut(object, Field::filterRulesJSON, filterRulesJSON);
    jsonPut(object, Field::matchLogic, matchLogic);
    jsonPut(object, Field::sortOrder, sortOrder);
    jsonPut(object, Field::createdAt, createdAt);
    jsonPut(object, Field::updatedAt, updatedAt);
    return object;
}

TaskCollection TaskCollection::fromJson(const JsonObject& object, const QString& path) {
    // Braced initialisers run in written order, so when both name and updatedAt are missing, the
    // error names name. The designators must also follow the member order of the struct, or this
    // won't compile.
    return TaskCollection{
        .id = jsonRequired<ID<TaskCollection>>(object, Field::id, path),
        .name = jsonRequired<QString>(object, Field::name, path),
        .icon = jsonOptional<QString>(object, Field::icon, path),
        .filterRulesJSON = jsonRequired<QString>(object, Field::filterRulesJSON, path),
        .matchLogic = jsonRequired<CollectionMatchLogic>(object, Field::matchLogic, path),
        .sortOrder = jsonOptional<qint64>(object, Field::sortOrder, path),
        .createdAt = jsonRequired<QDateTime>(object, Field::createdAt, path),
        .updatedAt = jsonRequired<QDateTime>(object, Field::updatedAt, path),
    };
}

} // namespace vorlenk
