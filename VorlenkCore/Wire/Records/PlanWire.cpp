/*
 * Turns a server plan object into a PlanWire, with the id as the only required member. Lists stay
 * optional so that a caller can tell "taskIds": [], which gives an empty vector, from a missing
 * key, which gives no vector. The path is handed to each read, so that errors can name where the
 * plan sits.
 */
#include "VorlenkCore/Wire/Records/PlanWire.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

PlanWire PlanWire::fromJson(const JsonObject& object, const QString& path) {
    return PlanWire{
        .id = jsonRequired<QString>(object, u"id"_s, path),
        .name = jsonOptional<QString>(object, u"name"_s, path),
        .glyph = jsonOptional<QString>(object, u"glyph"_s, path),
        .options = jsonOptional<AnyJSON>(object, u"options"_s, path),
        .sortOrder = jsonOptional<qint64>(object, u"sortOrder"_s, path),
        .isActive = jsonOptional<bool>(object, u"isActive"_s, path),
        .taskIds = jsonOptional<std::vector<QString>>(object, u"taskIds"_s, path),
        .projectIds = jsonOptional<std::vector<QString>>(object, u"projectIds"_s, path),
        .deletedAt = WireJson::optionalInstant(object, u"deletedAt"_s, path),
        .createdAt = WireJson::optionalInstant(object, u"createdAt"_s, path),
        .updatedAt = WireJson::optionalInstant(object, u"updatedAt"_s, path),
    };
}

} // namespace vorlenk
