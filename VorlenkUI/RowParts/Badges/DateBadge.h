#pragma once

#include "VorlenkUI/RowParts/Badges/BadgeTint.h"

#include <QString>
#include <optional>

namespace vorlenk {

// The look of a dated badge: an optional symbol before its text, one ink, and what assistive
// technology reads. With sharesWidth it is at least as wide as a typical short date, so stacked badges
// line up.
struct DateBadge {
    std::optional<QString> symbol;
    QString text;
    BadgeTint tint = BadgeTint::secondary;
    QString label;
    QString id;
    bool sharesWidth = false;

    bool operator==(const DateBadge&) const = default;
};

} // namespace vorlenk
