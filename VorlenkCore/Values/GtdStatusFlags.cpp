/*
 * Turns one status into a set of six flags, and writes and reads such a set as a JSON object with
 * one key per flag. Encoding and decoding share the key constants, so the two directions cannot
 * drift apart.
 */
#include "VorlenkCore/Values/GtdStatusFlags.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

const QString inInboxKey = QStringLiteral("isInInbox");
const QString inTodayKey = QStringLiteral("isInToday");
const QString anytimeKey = QStringLiteral("isAnytime");
const QString inSomedayMaybeKey = QStringLiteral("isInSomedayMaybe");
const QString waitingForKey = QStringLiteral("isWaitingFor");
const QString delegatedKey = QStringLiteral("isDelegated");

} // namespace

GtdStatusFlags GtdStatusFlags::only(GtdStatus status) {
    // The switch only turns one flag on; the other five keep the defaults of the struct.
    GtdStatusFlags flags;
    switch (status) {
    case GtdStatus::inbox:
        flags.isInInbox = true;
        break;
    case GtdStatus::today:
        flags.isInToday = true;
        break;
    case GtdStatus::anytime:
        flags.isAnytime = true;
        break;
    case GtdStatus::somedayMaybe:
        flags.isInSomedayMaybe = true;
        break;
    case GtdStatus::waitingFor:
        flags.isWaitingFor = true;
        break;
    case GtdStatus::delegated:
        flags.isDelegated = true;
        break;
    }
    return flags;
}

size_t qHash(const GtdStatusFlags& flags, size_t seed) {
    // The position of a flag counts in the hash, and a flag added to the struct has to be added
    // here to take part in it.
    return qHashMulti(seed, flags.isInInbox, flags.isInToday, flags.isAnytime, flags.isInSomedayMaybe,
                      flags.isWaitingFor, flags.isDelegated);
}

JsonValue JsonCodec<GtdStatusFlags>::encode(const GtdStatusFlags& flags) {
    JsonObject object;
    // Each flag is put whether true or false, because decode asks for all six keys.
    jsonPut(object, inInboxKey, flags.isInInbox);
    jsonPut(object, inTodayKey, flags.isInToday);
    jsonPut(object, anytimeKey, flags.isAnytime);
    jsonPut(object, inSomedayMaybeKey, flags.isInSomedayMaybe);
    jsonPut(object, waitingForKey, flags.isWaitingFor);
    jsonPut(object, delegatedKey, flags.isDelegated);
    return object;
}

GtdStatusFlags JsonCodec<GtdStatusFlags>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    // Designated initializers must follow the declaration order of the members. They are also
    // evaluated in that order, so isInInbox is looked up first.
    return GtdStatusFlags{
        .isInInbox = jsonRequired<bool>(object, inInboxKey, path),
        .isInToday = jsonRequired<bool>(object, inTodayKey, path),
        .isAnytime = jsonRequired<bool>(object, anytimeKey, path),
        .isInSomedayMaybe = jsonRequired<bool>(object, inSomedayMaybeKey, path),
        .isWaitingFor = jsonRequired<bool>(object, waitingForKey, path),
        .isDelegated = jsonRequired<bool>(object, delegatedKey, path),
    };
}

} // namespace vorlenk
