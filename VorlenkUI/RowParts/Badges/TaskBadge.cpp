/*
 * Turns a badge into the map of plain values a view reads, naming its kind and ink through their
 * toRaw functions.
 */
#include "VorlenkUI/RowParts/Badges/TaskBadge.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<TaskBadge::Kind, 5> kindTexts{{
    {TaskBadge::Kind::defer, u"defer"},
    {TaskBadge::Kind::due, u"due"},
    {TaskBadge::Kind::repeat, u"repeat"},
    {TaskBadge::Kind::notes, u"notes"},
    {TaskBadge::Kind::attachments, u"attachments"},
}};

} // namespace

QString toRaw(TaskBadge::Kind kind) {
    return rawOf(kindTexts, kind);
}

// The toggle itself stays out: the map only tells through isButton that there is one. An absent
// symbol and an empty one both arrive as the empty text.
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
