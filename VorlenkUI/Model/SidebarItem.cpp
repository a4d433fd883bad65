/*
 * Turns a sidebar page into text, JSON and a hash, and reads it back from JSON. The variant's
 * index ties these together: it picks the case name when writing, is found again from that name
 * when reading, and is mixed into the hash. Decoding passes the path down level by level, so an
 * error names the exact member that failed.
 */
#include "VorlenkUI/Model/SidebarItem.h"

#include <QHashFunctions>
#include <array>

namespace vorlenk {

namespace {

// The order must be that of the variant's alternatives in SidebarItem, since a position here is
// used as the variant's index; swapping two names would store projects as areas.
const std::array<QString, 6>& caseNames() {
    static const std::array<QString, 6> names{QStringLiteral("list"),       QStringLiteral("project"),
                                              QStringLiteral("area"),       QStringLiteral("tag"),
                                              QStringLiteral("collection"), QStringLiteral("plan")};
    return names;
}

// Constructs the alternative by index, so the case found in the JSON is the one built. The index
// is a template argument because the payload's type depends on it.
template <std::size_t Index> SidebarItem decodeCase(const JsonValue& payload, const QString& path) {
    using Payload = std::variant_alternative_t<Index, decltype(SidebarItem::value)>;
    return SidebarItem{
        decltype(SidebarItem::value)(std::in_place_index<Index>, JsonCodec<Payload>::decode(payload, path))};
}

} // namespace

QString SidebarItem::caseName() const {
    return caseNames()[value.index()];
}

QString SidebarItem::payloadText() const {
    return std::visit(
        [](const auto& payload) -> QString {
            // The list is an enum and has no `rawValue`, so the branch must be chosen at compile
            // time.
            if constexpr (std::is_same_v<std::decay_t<decltype(payload)>, GtdList>)
                return toRaw(payload);
            else
                return payload.rawValue;
        },
        value);
}

JsonValue JsonCodec<SidebarItem>::encode(const SidebarItem& item) {
    const JsonValue payload =
        std::visit([](const auto& p) -> JsonValue { return JsonCodec<std::decay_t<decltype(p)>>::encode(p); },
                   item.value);
    return JsonObject{{item.caseName(), JsonObject{{QStringLiteral("_0"), payload}}}};
}

SidebarItem JsonCodec<SidebarItem>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    std::optional<std::size_t> found;
    int count = 0;
    for (std::size_t index = 0; index < caseNames().size(); ++index) {
        if (object.contains(caseNames()[index])) {
            found = index;
            ++count;
        }
    }
    // Zero means no known case was named, and two, such as "project" beside "area", would leave
    // the choice open; both are refused before `found` is read.
    if (count != 1)
        throw JsonError(JsonError::Kind::wrongType, path,
                        QStringLiteral("Invalid number of keys found, expected one."));
    const QString casePath = jsonPath(path, caseNames()[*found]);
    const JsonObject nested = JsonCodec<JsonObject>::decode(object.value(caseNames()[*found]), casePath);
    const JsonValue* payload = nested.find(QStringLiteral("_0"));
    const QString payloadPath = jsonPath(casePath, QStringLiteral("_0"));
    if (!payload)
        throw JsonError::missingKey(payloadPath);
    // Maps the run-time index to a compile-time one: "tag" is found at 3 and calls decodeCase<3>.
    // With six names the default stands only for 5, so a seventh name needs a case of its own.
    switch (*found) {
    case 0:
        return decodeCase<0>(*payload, payloadPath);
    case 1:
        return decodeCase<1>(*payload, payloadPath);
    case 2:
        return decodeCase<2>(*payload, payloadPath);
    case 3:
        return decodeCase<3>(*payload, payloadPath);
    case 4:
        return decodeCase<4>(*payload, payloadPath);
    default:
        return decodeCase<5>(*payload, payloadPath);
    }
}

size_t qHash(const SidebarItem& item, size_t seed) {
    return std::visit([&](const auto& payload) { return qHashMulti(seed, item.value.index(), payload); },
                      item.value);
}

} // namespace vorlenk
