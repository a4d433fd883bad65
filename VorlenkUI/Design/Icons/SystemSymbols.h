#pragma once

#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkUI/Design/Type/FontWeight.h"
#include "VorlenkUI/Model/Glyph.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <optional>

namespace vorlenk {

// The system symbols of the interface, named as the design names them ("tray", "chevron.down"). Each
// has an outline icon from lucide-static in the resources (the one table is SystemSymbols.txt beside
// this file); the build copies them in.
struct SystemSymbols {
    // ":/vorlenk/symbols/<name>.svg" when the resources hold the symbol; none otherwise.
    static std::optional<QString> resourcePath(const QString& name);
    // The symbol's outline icon in `ink`, fitted into `frame` like a drawn icon, its stroke following
    // `weight`; `filled` also fills the shapes the outline closes. A symbol without an icon paints nothing.
    static void paint(QPainter& painter, const QString& name, const QRectF& frame, const QColor& ink,
                      FontWeight weight, bool filled = false);

    // The system symbol of a glyph: its own name, or the fallback symbol of a drawn icon.
    static QString sfSymbol(const Glyph& glyph);
    // The symbol of a GTD list's glyph ("binoculars" for Someday, whose glyph is the drawn telescope).
    static QString sfSymbol(GtdList list);
};

} // namespace vorlenk
