/*
 * Translates between search index identifiers, kind texts and entry kinds, and hashes entries.
 * Identifiers are read through RowID, so the index and the rows share one identity format.
 */
#include "VorlenkCore/Integration/SpotlightEntry.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkCore/Records/RowID.h"

namespace vorlenk {

std::optional<SpotlightEntry::Parsed> SpotlightEntry::parse(const QString& uniqueId) {
    const std::optional<RowID> row = RowID::fromRaw(uniqueId);
    if (!row)
        return std::nullopt;
    if (row->kind == RowKind::task)
        return Parsed{Kind::task, row->value};
    if (row->kind == RowKind::project)
        return Parsed{Kind::project, row->value};
    // A well-formed row identity of another kind is refused like text that is no identity.
    return std::nullopt;
}

namespace {

constexpr RawTable<SpotlightEntry::Kind, 2> kindTexts{{
    {SpotlightEntry::Kind::task, u"task"},
    {SpotlightEntry::Kind::project, u"project"},
}};

} // namespace

QString toRaw(SpotlightEntry::Kind kind) {
    return rawOf(kindTexts, kind);
}

std::optional<SpotlightEntry::Kind> spotlightKindFromRaw(QStringView raw) {
    return fromRawOf(kindTexts, raw);
}

size_t qHash(const SpotlightEntry& entry, size_t seed) {
    // has_value() is hashed too because value_or() gives absent and empty descriptions the same
    // string, while operator== tells them apart.
    return qHashMulti(seed, int(entry.kind), entry.uniqueId, entry.domain, entry.title,
                      entry.description.value_or(QString()), entry.description.has_value(), entry.keywords,
                      entry.contentModified);
}

} // namespace vorlenk
