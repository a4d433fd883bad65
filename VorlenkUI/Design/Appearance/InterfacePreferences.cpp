/*
 * Builds the three stores in turn. For density and reading font, a launch argument goes through
 * the store's setter, and whatever the store then holds becomes the process-wide value.
 */
#include "VorlenkUI/Design/Appearance/InterfacePreferences.h"

namespace vorlenk {

InterfacePreferences InterfacePreferences::make(const std::shared_ptr<UserDefaults>& defaults,
                                                const LaunchArguments& arguments) {
    InterfacePreferences stores;
    stores.density = std::make_unique<RowDensityStore>(defaults);
    if (const auto density =
            arguments.valueAfter<RowDensity>(QStringLiteral("--row-density"), rowDensityFromRaw))
        stores.density->setDensity(*density);
    // Needed when no argument was given, since the store's constructor reads the saved choice
    // without publishing it. After an override the value is already current and nothing is
    // signalled.
    setCurrentRowDensity(stores.density->density());

    stores.readingFont = std::make_unique<ReadingFontStore>(defaults);
    if (const auto font =
            arguments.valueAfter<ReadingFont>(QStringLiteral("--reading-font"), readingFontFromRaw))
        stores.readingFont->setFont(*font);
    setCurrentReadingFont(stores.readingFont->font());

    stores.appearance = std::make_unique<AppearanceStore>(defaults);
    return stores;
}

} // namespace vorlenk
