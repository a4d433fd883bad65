#pragma once

#include "VorlenkUI/Design/Icons/LucideElement.h"
#include "VorlenkUI/Design/Type/FontWeight.h"
#include "VorlenkUI/Model/Glyph.h"

#include <QPainterPath>
#include <QString>
#include <array>
#include <span>

namespace vorlenk {

inline constexpr std::array<LucideIcon, 13> allLucideIcons{
    LucideIcon::telescope,     LucideIcon::package, LucideIcon::packageOpen,  LucideIcon::star,
    LucideIcon::timer,         LucideIcon::user,    LucideIcon::layoutList,   LucideIcon::tag,
    LucideIcon::calendarClock, LucideIcon::coffee,  LucideIcon::folderKanban, LucideIcon::bookOpen,
    LucideIcon::brushCleaning};

// The thirteen icons the application draws itself: outline icons on a 24-unit box, painted as
// round-capped strokes, kept as constant element lists.
struct LucideIcons {
    static std::span<const LucideElement> elements(LucideIcon icon);
    // The icon as one path on its 24-unit box: each element a subpath of its own, in list order; only
    // circles, rectangles and path data that closes itself are closed.
    static QPainterPath path(LucideIcon icon);
    // The stroke width in icon units that matches a font weight: 1.5 for the light weights, 2 regular,
    // 2.25 medium, 2.5 semibold, 2.75 bold, 3 heavy and black.
    static double strokeWidth(FontWeight weight);
    // The system symbol that stands for the icon where only a symbol can be shown.
    static QString sfSymbol(LucideIcon icon);
    // The path of one element on the 24-unit box.
    static QPainterPath elementPath(const LucideElement& element);
};

} // namespace vorlenk
