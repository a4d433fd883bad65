/*
 * Gives status groups their texts, and finds a group by its text, from one shared table. Decoding
 * turns an unmatched text into an error, while the plain lookup reports it as an empty optional.
 */
#include "VorlenkCore/Gtd/StatusGroupID.h"

#include "Platform/Util/RawTable.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

constexpr RawTable<StatusGroupID, 3> statusGroupIDTexts{{
    {StatusGroupID::active, u"active"},
    {StatusGroupID::upcoming, u"upcoming"},
    {StatusGroupID::someday, u"someday"},
}};

} // namespace

QString toRaw(StatusGroupID group) {
    return rawOf(statusGroupIDTexts, group);
}

// Callers that can live with an unknown group use this and test the result; decode below is for
// those that need a valid one.
std::optional<StatusGroupID> statusGroupIDFromRaw(QStringView raw) {
    return fromRawOf(statusGroupIDTexts, raw);
}

size_t qHash(StatusGroupID group, size_t seed) {
    return ::qHash(int(group), seed);
}

StatusGroupID JsonCodec<StatusGroupID>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto group = statusGroupIDFromRaw(text)) {
        return *group;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a status group: %1").arg(text));
}

} // namespace vorlenk
