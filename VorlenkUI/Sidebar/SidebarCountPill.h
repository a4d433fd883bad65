#pragma once

#include "VorlenkCore/Records/Tags/TagCount.h"
#include "VorlenkUI/Sidebar/SidebarCountPillPicture.h"

#include <QString>
#include <QVariantList>
#include <vector>

namespace vorlenk {

// The small capsule at the trailing end of a sidebar row: number segments drawn left to right (the
// overdue count in red in front of the total; for a tag with sub-tags the sum in the accent in front of
// its own count) with one spoken text. No segments means no pill at all. Negative counts add nothing.
struct SidebarCountPill {
    struct Segment {
        enum class Kind { overdue, highlight, total };
        qint64 value = 0;
        Kind kind = Kind::total;
        bool operator==(const Segment&) const = default;
    };

    std::vector<Segment> segments;
    QString accessibilityText;

    // A list, project or any single count.
    static SidebarCountPill make(qint64 total, qint64 overdue);
    // A tag's row: its own count, or the sum with its sub-tags when the row shows that.
    static SidebarCountPill make(const TagCount& count);

    bool isEmpty() const { return segments.empty(); }
    // The segments as the pill draws them: the number grouped for the locale, and the kind's name.
    QList<SidebarCountPillPicture::Segment> drawnSegments() const;
    // For the view: one entry per segment with "text" and "kind", as they are drawn.
    QVariantList segmentList() const;

    bool operator==(const SidebarCountPill&) const = default;
};

} // namespace vorlenk
