/*
 * Hashes next-up reasons and converts them to and from JSON. The index of the variant alternative
 * ties everything together: it is the priority, the position of the JSON member name, and the
 * number the decoder switches on. The order of the alternatives, the name table and the switch
 * must therefore change together.
 */
#include "VorlenkCore/Lists/NextUpReason.h"

#include "Platform/Util/Overloaded.h"

#include <QHashFunctions>
#include <array>

namespace vorlenk {

namespace {

// Entry i names variant alternative i: DueSoon has index 2 and is written as "dueSoon".
const std::array<QString, 6> caseNames{QStringLiteral("overdue"), QStringLiteral("dueToday"),
                                       QStringLiteral("dueSoon"), QStringLiteral("flagged"),
                                       QStringLiteral("inToday"), QStringLiteral("startsToday")};

// Cases without a day count yield 0. The hash stays distinct by case because the priority is mixed
// in as well.
qint64 payloadDays(const NextUpReason& reason) {
    return std::visit(Overloaded{[](const NextUpReason::Overdue& o) { return o.days; },
                                 [](const NextUpReason::DueSoon& d) { return d.days; },
                                 [](const auto&) { return qint64(0); }},
                      reason.value);
}

} // namespace

size_t qHash(const NextUpReason& reason, size_t seed) {
    return qHashMulti(seed, reason.priority(), payloadDays(reason));
}

JsonValue JsonCodec<NextUpReason>::encode(const NextUpReason& reason) {
    JsonObject payload;
    // For example, Overdue with 3 days becomes {"overdue":{"days":3}}, while Flagged becomes
    // {"flagged":{}}.
    if (std::holds_alternative<NextUpReason::Overdue>(reason.value) ||
        std::holds_alternative<NextUpReason::DueSoon>(reason.value))
        jsonPut(payload, QStringLiteral("days"), payloadDays(reason));
    JsonObject object;
    object.insert(caseNames[size_t(reason.priority())], payload);
    return object;
}

NextUpReason JsonCodec<NextUpReason>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    std::optional<size_t> found;
    for (size_t i = 0; i < caseNames.size(); ++i) {
        if (!object.contains(caseNames[i]))
            continue;
        // A second known name is an error even if its payload is fine: {"flagged":{},"inToday":{}}
        // throws when i reaches 4, because 3 was already found.
        if (found)
            throw JsonError::invalidValue(path,
                                          QStringLiteral("Invalid number of keys found, expected one."));
        found = i;
    }
    if (!found)
        throw JsonError::invalidValue(path, QStringLiteral("Invalid number of keys found, expected one."));
    const QString& name = caseNames[*found];
    // The payload must itself decode as an object, also for the cases that read nothing from it.
    const JsonObject payload = JsonCodec<JsonObject>::decode(object.value(name), jsonPath(path, name));
    const QString payloadPath = jsonPath(path, name);
    switch (*found) {
    case 0:
        return {NextUpReason::Overdue{jsonRequired<qint64>(payload, QStringLiteral("days"), payloadPath)}};
    case 1:
        return {NextUpReason::DueToday{}};
    case 2:
        return {NextUpReason::DueSoon{jsonRequired<qint64>(payload, QStringLiteral("days"), payloadPath)}};
    case 3:
        return {NextUpReason::Flagged{}};
    case 4:
        return {NextUpReason::InToday{}};
    // The search only yields 0 to 5, so this branch stands for 5. A seventh case would need its
    // own branch, or it would be read as StartsToday.
    default:
        return {NextUpReason::StartsToday{}};
    }
}

} // namespace vorlenk
