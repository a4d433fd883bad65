#pragma once

#include "VorlenkCore/Gtd/Ring/RingState.h"

#include <QColor>

namespace vorlenk {

// The completion ring's inks. The state colours are fixed; the plain track and the badge outlines
// follow the window's text colour, so light and dark both read.
struct CompletionRingColors {
    static const QColor& completionGreen();
    static QColor overdue() { return QColor(0xFF, 0x3B, 0x30); }
    static QColor dueSoon() { return QColor::fromRgbF(0.93f, 0.62f, 0.08f); }
    static QColor flag() { return QColor(0xFF, 0x95, 0x00); }
    static QColor todayStar() { return QColor::fromRgbF(0.918f, 0.702f, 0.031f); }
    // The secondary ink (text at 0.55) at 60 %.
    static QColor plainTrack(const QColor& text);
    // The tertiary ink: text at 0.26.
    static QColor badgeOutline(const QColor& text);
    static QColor track(RingState state, const QColor& text);
};

} // namespace vorlenk
