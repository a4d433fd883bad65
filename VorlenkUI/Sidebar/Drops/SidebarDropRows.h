#pragma once

#include "VorlenkUI/Sidebar/Drops/SidebarDragState.h"

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <optional>
#include <utility>

namespace vorlenk {

// The frames of the sidebar rows that announced their slot, in the one coordinate space the pointer is
// looked up in. The desktop sidebar registers none, so a lookup finds nothing there.
struct SidebarDropRows {
    QHash<SidebarRowSlot, QRectF> frames;

    // Registering a slot again replaces its frame.
    void set(const SidebarRowSlot& slot, const QRectF& frame) { frames.insert(slot, frame); }
    // The slot whose frame holds the point (top and left edges inside, bottom and right outside); where
    // frames overlap the one starting lowest wins, so a row inside its area's band is found first.
    std::optional<std::pair<SidebarRowSlot, QRectF>> slotAt(const QPointF& point) const;
};

} // namespace vorlenk
