#pragma once

#include "VorlenkUI/Model/Glyph.h"
#include "VorlenkUI/Shell/Title/ProjectTitleRing.h"

#include <QColor>
#include <QString>
#include <optional>

namespace vorlenk {

// A page title as far as change detection cares: the rename action and the accessory count only as
// present or absent, so a page that hands out a fresh rename callback on every evaluation does not
// re-route a title that looks the same.
struct WindowTitleKey {
    QString title;
    Glyph glyph = Glyph::system(QString());
    std::optional<QColor> tint{};
    bool renames = false;
    bool hasAccessory = false;
    std::optional<ProjectTitleRing> project{};
    bool slotMenu = false;
    std::optional<QString> scope{};

    bool operator==(const WindowTitleKey&) const = default;
};

} // namespace vorlenk
