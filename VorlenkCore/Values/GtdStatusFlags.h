#pragma once

#include "Platform/Json/JsonCodec.h"
#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Values/GtdStatus.h"

namespace vorlenk {

// A task's six GTD status fields as one value. Any combination can be held; the placement rules decide
// which flag wins when several are set.
struct GtdStatusFlags {
    bool isInInbox = false;
    bool isInToday = false;
    bool isAnytime = false;
    bool isInSomedayMaybe = false;
    bool isWaitingFor = false;
    bool isDelegated = false;

    // The flags of a status: exactly its own flag set, so moving to a status clears the other five.
    static GtdStatusFlags only(GtdStatus status);

    // Any flag but the inbox one.
    bool hasNonInboxStatus() const {
        return isInToday || isAnytime || isInSomedayMaybe || isWaitingFor || isDelegated;
    }
    bool hasAnyStatusFlag() const { return isInInbox || hasNonInboxStatus(); }

    bool operator==(const GtdStatusFlags& other) const = default;
};

size_t qHash(const GtdStatusFlags& flags, size_t seed = 0);

// An object of the six field names, each a boolean; all six are required.
template <> struct JsonCodec<GtdStatusFlags> {
    static JsonValue encode(const GtdStatusFlags& flags);
    static GtdStatusFlags decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
