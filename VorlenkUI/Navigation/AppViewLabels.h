#pragma once

#include "VorlenkUI/Model/Glyph.h"
#include "VorlenkUI/Navigation/AppView.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// How the views of a window present themselves: the localised title, the symbol and drawn icon, and which
// views the view switcher offers (every view but Trash, in view order).
struct AppViewLabels {
    static QString title(AppView view);
    // The view's system symbol, for the view menu and a page's fallback title.
    static QString glyph(AppView view);
    // The drawn icon of the view's switcher button; none for Trash, which has no button.
    static std::optional<LucideIcon> switcherIcon(AppView view);
    // What the switcher button draws: the drawn icon, else the system symbol.
    static Glyph switcherGlyph(AppView view);
    static const std::vector<AppView>& switcherViews();
    // The switcher's selection while the view is shown: none for Trash, which has no button.
    static std::optional<AppView> switcherView(AppView view);
    // Stored views are small integers; anything outside them reads as none.
    static std::optional<AppView> fromStored(qint64 value);
};

} // namespace vorlenk
