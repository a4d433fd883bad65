/*
 * Translates entity kinds to and from their raw texts through one table, which toRaw,
 * entityKindFromRaw and the JSON decoder all rest on, so both directions stay in step.
 */
#include "VorlenkCore/Wire/Sync/EntityKind.h"

#include "Platform/Util/RawTable.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

constexpr RawTable<EntityKind, 8> entityKindTexts{{
    {EntityKind::areas, u"areas"},
    {EntityKind::projects, u"projects"},
    {EntityKind::tags, u"tags"},
    {EntityKind::collections, u"collections"},
    {EntityKind::tasks, u"tasks"},
    {EntityKind::reminders, u"reminders"},
    {EntityKind::recurrences, u"recurrences"},
    {EntityKind::plans, u"plans"},
}};

} // namespace

QString toRaw(EntityKind kind) {
    return rawOf(entityKindTexts, kind);
}

std::optional<EntityKind> entityKindFromRaw(QStringView raw) {
    return fromRawOf(entityKindTexts, raw);
}

size_t qHash(EntityKind kind, size_t seed) {
    return qHashMulti(seed, static_cast<int>(kind));
}

EntityKind JsonCodec<EntityKind>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (auto kind = entityKindFromRaw(text)) {
        return *kind;
    }
    // A string that matches no table entry, such as "notes", ends here, and the error carries the
    // path of the value and the text itself.
    throw JsonError::invalidValue(path, QStringLiteral("Not an entity kind: ") + text);
}

} // namespace vorlenk
