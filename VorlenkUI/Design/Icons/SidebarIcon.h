#pragma once

#include "VorlenkUI/Design/Icons/GlyphImage.h"
#include "VorlenkUI/Design/Icons/ProjectProgressRing.h"
#include "VorlenkUI/Model/Glyph.h"

#include <variant>

namespace vorlenk {

// The icon of a sidebar row: a glyph, or a project's progress ring. Beside the 16-point label a glyph
// is stroked at the regular weight (size ÷ 12) and a ring is an eighth larger than the icon size (18
// points), both centred in a column as wide as the icon size.
struct SidebarIcon {
    struct ProjectProgress {
        double fraction = 0;
        bool completed = false;
        bool operator==(const ProjectProgress&) const = default;
    };

    std::variant<Glyph, ProjectProgress> value;

    static SidebarIcon glyph(Glyph glyph) { return {std::move(glyph)}; }
    static SidebarIcon projectProgress(double fraction, bool completed) {
        return {ProjectProgress{fraction, completed}};
    }

    static GlyphImage glyphImage(const Glyph& glyph, double iconSize) {
        return GlyphImage::make(glyph, iconSize, FontWeight::regular);
    }
    static ProjectProgressRing ring(const ProjectProgress& progress, double iconSize) {
        return {progress.fraction, progress.completed, false, iconSize * 1.125};
    }

    bool operator==(const SidebarIcon&) const = default;
};

} // namespace vorlenk
