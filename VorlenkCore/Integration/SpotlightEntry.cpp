#include "VorlenkCore/Integration/SpotlightEntry.h"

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
    return std::nullopt;
}

QString toRaw(SpotlightEntry::Kind kind) {
    return kind == SpotlightEntry::Kind::task ? QStringLiteral("task") : QStringLiteral("project");
}

std::optional<SpotlightEntry::Kind> spotlightKindFromRaw(QStringView raw) {
    if (raw == u"task")
        return SpotlightEntry::Kind::task;
    if (raw == u"project")
        return SpotlightEntry::Kind::project;
    return std::nullopt;
}

size_t qHash(const SpotlightEntry& entry, size_t seed) {
    return qHashMulti(seed, int(entry.kind), entry.uniqueId, entry.domain, entry.title,
                      entry.description.value_or(QString()), entry.description.has_value(), entry.keywords,
                      entry.contentModified);
}

} // namespace vorlenk
