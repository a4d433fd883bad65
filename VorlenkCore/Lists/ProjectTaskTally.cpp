#include "VorlenkCore/Lists/ProjectTaskTally.h"

#include "Platform/Json/JsonCodec.h"

namespace vorlenk {

namespace {

const QString totalKey = QStringLiteral("total");
const QString completedKey = QStringLiteral("completed");
const QString overdueKey = QStringLiteral("overdue");

} // namespace

JsonObject ProjectTaskTally::toJson() const {
    JsonObject object;
    jsonPut(object, totalKey, total);
    jsonPut(object, completedKey, completed);
    jsonPut(object, overdueKey, overdue);
    return object;
}

ProjectTaskTally ProjectTaskTally::fromJson(const JsonObject& object, const QString& path) {
    return ProjectTaskTally{jsonRequired<qint64>(object, totalKey, path),
                            jsonRequired<qint64>(object, completedKey, path),
                            jsonRequired<qint64>(object, overdueKey, path)};
}

} // namespace vorlenk
