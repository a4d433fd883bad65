#include "VorlenkCore/Wire/Sync/EntityPayload.h"

#include "Platform/Json/CanonicalJson.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

constexpr EntityKind kinds[] = {EntityKind::tasks,       EntityKind::projects,    EntityKind::areas,
                                EntityKind::tags,        EntityKind::collections, EntityKind::reminders,
                                EntityKind::recurrences, EntityKind::plans};

} // namespace

EntityKind EntityPayload::kind() const {
    return kinds[value.index()];
}

JsonObject EntityPayload::toJson() const {
    return std::visit([](const auto& payload) { return payload.toJson(); }, value);
}

size_t qHash(const EntityPayload& payload, size_t seed) {
    QString body;
    try {
        body = CanonicalJson::writeText(payload.toJson());
    } catch (const JsonError&) {
        // A payload holding NaN equals nothing, so any hash will do.
    }
    // Free-form texts compare in canonical composition; their written form must hash the same way.
    return qHashMulti(seed, payload.value.index(), body.normalized(QString::NormalizationForm_C));
}

} // namespace vorlenk
