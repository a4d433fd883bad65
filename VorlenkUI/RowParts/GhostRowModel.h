#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Recurrence/Projection/SeriesGhost.h"
#include "VorlenkUI/RowParts/GhostRowMetrics.h"

#include <QLocale>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace vorlenk {

// What a projected occurrence row shows: the faded title with the repeat glyph, the series rhythm
// beneath when there is one, and what assistive technology reads. Its Skip and Move… buttons show
// while the pointer is over the row or its menu is open.
struct GhostRowModel {
    SeriesGhost ghost;
    std::optional<QString> rhythm;
    Calendar calendar;

    // "Projected occurrence, <title>, <weekday day month>".
    QString accessibilityLabel(const QLocale& locale = QLocale()) const;
    // The rhythm, or the empty text.
    QString accessibilityHint() const { return rhythm.value_or(QString()); }
    static bool showsHoverControls(bool isHovered, bool isMenuOpen) { return isHovered || isMenuOpen; }
    static QString skipTitle();
    static QString moveTitle();

    // id, title, rhythm ("" for none), hasRhythm, label, hint, skipTitle, moveTitle and the metrics of
    // the density.
    QVariantMap toVariant(RowDensity density, const QLocale& locale = QLocale()) const;
};

} // namespace vorlenk
