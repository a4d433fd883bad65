#include "VorlenkUI/Commands/BulkAction.h"

namespace vorlenk {

QString toRaw(BulkAction action) {
    switch (action) {
    case BulkAction::complete:
        return QStringLiteral("complete");
    case BulkAction::when:
        return QStringLiteral("when");
    case BulkAction::move:
        return QStringLiteral("move");
    case BulkAction::tags:
        return QStringLiteral("tags");
    case BulkAction::flag:
        return QStringLiteral("flag");
    case BulkAction::trash:
        return QStringLiteral("trash");
    }
    return {};
}

std::optional<BulkAction> bulkActionFromRaw(const QString& raw) {
    for (const BulkAction action : allBulkActions)
        if (toRaw(action) == raw)
            return action;
    return std::nullopt;
}

} // namespace vorlenk
