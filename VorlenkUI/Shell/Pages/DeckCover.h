#pragma once

#include "VorlenkUI/Navigation/AppView.h"

namespace vorlenk {

// Whether the view draws its own rows over its page of the deck (the Forecast's days, the Logbook's
// logged rows, the Trash's rows): there, the deck's task lines are not what the window shows, so nothing
// that reads lines under the pointer (the add button's drag) may take them.
bool coversDeck(AppView view);

} // namespace vorlenk
