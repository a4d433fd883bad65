#include "VorlenkCore/Records/RowKind.h"

namespace vorlenk {

QString toRaw(RowKind kind) {
    switch (kind) {
    case RowKind::task:
        return QStringLiteral("task");
    case RowKind::project:
        return QStringLiteral("project");
    case RowKind::area:
        return QStringLiteral("area");
    case RowKind::tag:
        return QStringLiteral("tag");
    case RowKind::view:
        return QStringLiteral("view");
    case RowKind::list:
        return QStringLiteral("list");
    case RowKind::logged:
        return QStringLiteral("logged");
    case RowKind::trashed:
        return QStringLiteral("trashed");
    case RowKind::collection:
        return QStringLiteral("collection");
    case RowKind::trashedProject:
        return QStringLiteral("trashed-project");
    }
    return {};
}

std::optional<RowKind> rowKindFromRaw(QStringView raw) {
    for (const RowKind kind : allRowKinds) {
        if (raw == toRaw(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace vorlenk
