#pragma once

#include "VorlenkCore/ReadModel/Trash/TrashBand.h"

#include <QString>

namespace vorlenk {

// How the Trash view presents its time bands: each band's title, its symbol (also the symbol of the
// page's empty state for the band) and the accessibility identifier of its sidebar row.
struct TrashBandLabels {
    static QString title(TrashBand band);
    static QString symbol(TrashBand band);
    // "trash-band-" and the band's raw value.
    static QString identifier(TrashBand band);
};

} // namespace vorlenk
