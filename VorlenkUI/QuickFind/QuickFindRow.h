#pragma once

#include "VorlenkUI/Model/Glyph.h"
#include "VorlenkUI/QuickFind/QuickFindSection.h"

#include <QString>
#include <optional>

namespace vorlenk {

// How one quick-find hit presents itself in its row: the glyph of its kind, its title as stored (an
// untitled task shows an empty line, no placeholder), a context line (where it lives, or what a view or
// list is for; empty for none), whether the title is struck through (a completed task, never a project)
// and a pill for what lies in the Logbook or the Trash. The row has no state and no hover; the spoken
// label joins title, context and section heading, leaving out the empty ones. Main thread only.
struct QuickFindRow {
    QuickFindHit hit;
    bool isSelected = false;

    static QString title(const QuickFindHit& hit);
    static QString subtitle(const QuickFindHit& hit);
    static Glyph icon(const QuickFindHit& hit);
    static bool isStruckThrough(const QuickFindHit& hit);
    static std::optional<QString> badge(const QuickFindHit& hit);

    QuickFindSection section() const { return quickFindSection(hit); }
    QString accessibilityLabel() const;
    // "quick-find-row-" and the hit's id.
    QString identifier() const;

    // Sizes in points.
    static constexpr int glyphSize = 16;
    static constexpr int glyphFrameWidth = 18;
    static constexpr int spacing = 10;
    static constexpr int horizontalPadding = 14;
    static constexpr int verticalPadding = 6;
    static constexpr int cornerRadius = 6;
    // The highlight stands this far in from the panel's edges.
    static constexpr int inset = 6;
    static constexpr double selectedFillOpacity = 0.18;
};

} // namespace vorlenk
