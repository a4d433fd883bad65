#pragma once

#include "VorlenkIntents/GtdListAppEnum.h"

namespace vorlenk {

// Selects one GTD list in the window of the installed performer, then brings that window forward when
// a presenter is installed. Main thread only.
struct ShowListIntent {
    GtdListAppEnum list = GtdListAppEnum::inbox;

    // Throws IntentError::workspaceUnavailable before installation.
    void perform() const;
};

} // namespace vorlenk
