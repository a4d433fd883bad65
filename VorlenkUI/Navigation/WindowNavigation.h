#pragma once

#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"
#include "VorlenkUI/Navigation/SavedNavigation.h"

namespace vorlenk {

// What the command layer reads and asks of a window's navigation state, by topic: the selection, the
// editor and row motion, the folds and filters a list page is built with, and the saved state. A feature
// takes the topic it uses; the command context hands out the whole. The window's navigation store
// implements it and owns the stores it hands out for the window's life. Main thread only.
class WindowNavigation : public NavigationSelection,
                         public EditorNavigation,
                         public NavigationFolds,
                         public SavedNavigation {
public:
    ~WindowNavigation() override = default;
};

} // namespace vorlenk
