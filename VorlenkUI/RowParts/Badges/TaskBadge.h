#pragma once

#include "VorlenkUI/RowParts/Badges/BadgeTint.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace vorlenk {

// One indicator of a task row's badge group as the view draws it: a symbol, an optional text, its ink
// and its accessible texts. A badge with a toggle is a button that calls it.
struct TaskBadge {
    enum class Kind { defer, due, repeat, notes, attachments };

    Kind kind = Kind::due;
    std::optional<QString> symbol;
    QString text;
    BadgeTint tint = BadgeTint::secondary;
    QString label;
    QString id;
    // The repeat chip draws a capsule behind itself.
    bool isChip = false;
    bool isRevealed = false;
    std::function<void()> toggle;

    bool isButton() const { return bool(toggle); }
    // kind, symbol ("" for none), text, tint, label, objectName, isChip, isButton, isRevealed.
    QVariantMap toVariant() const;
};

QString toRaw(TaskBadge::Kind kind);

} // namespace vorlenk
