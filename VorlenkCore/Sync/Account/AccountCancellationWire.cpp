/*
 * Decodes the cancellation reply and hashes it, keeping status and timing as plain text so that a
 * value unknown here does not fail the decode.
 */
#include "VorlenkCore/Sync/Account/AccountCancellationWire.h"

#include "Platform/Json/JsonCodec.h"
#include "Platform/Util/HashOptional.h"
#include "VorlenkCore/Values/InstantText.h"

namespace vorlenk {

AccountCancellationWire AccountCancellationWire::fromJson(const JsonValue& json) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, {});
    // The values fill the members by position; three of them are strings, so a swapped pair would
    // still compile.
    return {jsonOptional<QString>(object, QStringLiteral("status")),
            jsonOptional<QDateTime>(object, QStringLiteral("deletionDate")),
            jsonOptional<QString>(object, QStringLiteral("timing")),
            jsonOptional<QString>(object, QStringLiteral("message"))};
}

size_t qHash(const AccountCancellationWire& wire, size_t seed) {
    seed = hashOptional(seed, wire.status);
    seed = hashOptional(seed, wire.deletionDate);
    seed = hashOptional(seed, wire.timing);
    return hashOptional(seed, wire.message);
}

} // namespace vorlenk
