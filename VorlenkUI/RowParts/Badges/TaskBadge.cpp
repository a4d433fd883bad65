#include "VorlenkUI/RowParts/Badges/TaskBadge.h"

namespace vorlenk {

QString toRaw(TaskBadge::Kind kind) {
    switch (kind) {
    case TaskBadge::Kind::defer:
        return QStringLiteral("defer");
    case TaskBadge::Kind::due:
        return QStringLiteral("due");
    case TaskBadge::Kind::repeat:
        return QStringLiteral("repeat");
    case TaskBadge::Kind::notes:
        return QStringLiteral("notes");
    case TaskBadge::Kind::attachments:
        return QStringLiteral("attachments");
    }
    return {};
}

QVariantMap TaskBadge::toVariant() const {
    return {{QStringLiteral("kind"), toRaw(kind)},
            {QStringLiteral("symbol"), symbol.value_or(QString())},
            {QStringLiteral("text"), text},
            {QStringLiteral("tint"), toRaw(tint)},
            {QStringLiteral("label"), label},
            {QStringLiteral("objectName"), id},
            {QStringLiteral("isChip"), isChip},
            {QStringLiteral("isButton"), isButton()},
            {QStringLiteral("isRevealed"), isRevealed}};
}

} // namespace vorlenk
