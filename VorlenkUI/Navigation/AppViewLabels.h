#pragma once

#include "VorlenkUI/Navigation/AppView.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// How the views of a window present themselves: the localised title, the icon name, and which views the
// view switcher offers (every view but Trash, in view order).
struct AppViewLabels {
    static QString title(AppView view);
    // The icon's name in the window's icon set.
    static QString glyph(AppView view);
    // The character the view switcher draws for the view until the drawn icon set is in.
    static QString symbol(AppView view);
    static const std::vector<AppView>& switcherViews();
    // The switcher's selection while the view is shown: none for Trash, which has no button.
    static std::optional<AppView> switcherView(AppView view);
    // Stored views are small integers; anything outside them reads as none.
    static std::optional<AppView> fromStored(qint64 value);
};

} // namespace vorlenk
