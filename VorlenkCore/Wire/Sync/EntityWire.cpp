/*
 * Tells the kind and id of a held server record from the active variant alternative; the hash
 * combines that index with the id.
 */
#include "VorlenkCore/Wire/Sync/EntityWire.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

// Indexed by variant position, so it must follow the alternatives' order: index 6 is plans here
// but recurrences in EntityPayload.
constexpr EntityKind entityWireKinds[] = {EntityKind::tasks, EntityKind::projects,    EntityKind::areas,
                                          EntityKind::tags,  EntityKind::collections, EntityKind::reminders,
                                          EntityKind::plans};

} // namespace

EntityKind EntityWire::kind() const {
    return entityWireKinds[value.index()];
}

const QString& EntityWire::id() const {
    return std::visit([](const auto& wire) -> const QString& { return wire.id; }, value);
}

size_t qHash(const EntityWire& wire, size_t seed) {
    return qHashMulti(seed, wire.value.index(), wire.id());
}

} // namespace vorlenk
