#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Process/LaunchArguments.h"
#include "VorlenkUI/Design/Appearance/AppearanceStore.h"
#include "VorlenkUI/Design/Appearance/ReadingFontStore.h"
#include "VorlenkUI/Design/Appearance/RowDensityStore.h"

#include <memory>

namespace vorlenk {

// The three preference stores of the process, made once by the interface's composition root before the
// first window. "--row-density <raw>" and "--reading-font <raw>" are assigned to their stores (and so
// stored); a value that is no raw value is ignored. The process-wide density and reading font are set
// from the stores. "--appearance" is not stored: the shell reads it as the run's override.
struct InterfacePreferences {
    std::unique_ptr<RowDensityStore> density;
    std::unique_ptr<ReadingFontStore> readingFont;
    std::unique_ptr<AppearanceStore> appearance;

    static InterfacePreferences make(const std::shared_ptr<UserDefaults>& defaults,
                                     const LaunchArguments& arguments);
};

} // namespace vorlenk
