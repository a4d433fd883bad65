#pragma once

#include "VorlenkUI/Model/CollectionIcon.h"

namespace vorlenk {

// The icon of a plan: its glyph id read through the collection icon table, "sparkles" without one.
struct PlanIcon {
    static inline const QString fallback = QStringLiteral("sparkles");

    static Glyph glyph(const std::optional<QString>& id) {
        if (const auto icon = CollectionIcon::named(id ? *id : fallback))
            return Glyph::system(icon->sfSymbol);
        return Glyph::system(fallback);
    }
};

} // namespace vorlenk
