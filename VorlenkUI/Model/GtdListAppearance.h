#pragma once

#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkUI/Model/Glyph.h"

#include <QString>

namespace vorlenk {

// How a GTD list presents itself: its localised title and its icon.
struct GtdListAppearance {
    static QString title(GtdList list);
    static Glyph glyph(GtdList list);
};

} // namespace vorlenk
