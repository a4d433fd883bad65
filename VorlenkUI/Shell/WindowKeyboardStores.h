#pragma once

#include "VorlenkUI/Commands/KeyboardStores.h"
#include "VorlenkUI/QuickFind/QuickFindStore.h"

namespace vorlenk {

// The page stores the window's Vim keys reach: its quick find. The Review, Logbook and Forecast pages
// keep the empty answers until they have stores of their own. Main thread only.
class WindowKeyboardStores final : public KeyboardStores {
public:
    explicit WindowKeyboardStores(QuickFindStore& quickFind) : quickFind_(quickFind) {}

    // Already shown stays shown.
    void presentQuickFind() override { quickFind_.open(); }

private:
    QuickFindStore& quickFind_;
};

} // namespace vorlenk
