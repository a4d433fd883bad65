#pragma once

#include "VorlenkUI/Model/Glyph.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// One icon a collection or plan can carry: its stored identifier, the system symbol drawing it and
// its localised name.
struct CollectionIcon {
    QString lucide;
    QString sfSymbol;
    QString label;

    static inline const QString defaultLucide = QStringLiteral("folder");

    // The fixed table, in menu order.
    static const std::vector<CollectionIcon>& all();
    // The entry of an identifier, compared in lower case; an absent identifier is "folder".
    static std::optional<CollectionIcon> named(const std::optional<QString>& id);
    // The entry's symbol, or "folder" when the identifier has no entry.
    static Glyph glyph(const std::optional<QString>& id);

    bool operator==(const CollectionIcon&) const = default;
};

} // namespace vorlenk
