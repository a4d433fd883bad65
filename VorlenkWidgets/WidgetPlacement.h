#pragma once

#include "VorlenkWidgets/WidgetFamily.h"
#include "VorlenkWidgets/WidgetKind.h"

#include <QPoint>
#include <QRect>
#include <QSettings>
#include <vector>

namespace vorlenk {

// Where the user keeps one widget on the desktop, in what size, and whether it is shown at all. Kept in
// the widget host's settings under the widget's raw name ("today/x", "today/family", …).
struct WidgetPlacement {
    WidgetKind kind = WidgetKind::today;
    WidgetFamily family = WidgetFamily::medium;
    QPoint position;
    bool shown = true;

    // Every widget in list order. What was never stored, or a size the widget does not come in, takes
    // the default: its first size at its first place.
    static std::vector<WidgetPlacement> load(QSettings& settings, const QRect& available);
    void save(QSettings& settings) const;
    // Every widget in list order in its first size, placed where no two overlap within the screen's room
    // for windows (`available`, in logical pixels), 16 pixels apart: stacked down the left and in a
    // further column where the next would not fit, or along the top where the room is too short for
    // that to hold as many. A widget the room holds no place for beside the others starts hidden, at
    // the room's top left for when it is added; the first always shows.
    static std::vector<WidgetPlacement> firstPlaces(const QRect& available);
    static WidgetPlacement fallback(WidgetKind kind, const QRect& available);
    // Where the widget shows on a screen with that room: its size at its place, moved just far enough to
    // lie whole within the room, and at the room's top left when it is larger. A place stored on a bigger
    // screen, or at a smaller scale, stays stored; the widget only shows within this one.
    QRect frameWithin(const QRect& available) const;

    bool operator==(const WidgetPlacement&) const = default;
};

} // namespace vorlenk
