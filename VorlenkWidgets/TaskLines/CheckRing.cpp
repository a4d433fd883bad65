/*
 * Derives the ring's glyph, size and spoken name from its flags, so that a line's drawing and its
 * behaviour follow the same state.
 */
#include "VorlenkWidgets/TaskLines/CheckRing.h"

#include "VorlenkWidgets/WidgetMetrics.h"

#include <QCoreApplication>

namespace vorlenk {

QString CheckRing::symbol() const {
    return isDone ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle");
}

double CheckRing::size() const {
    return compact ? WidgetMetrics::bodySize : WidgetMetrics::title3Size;
}

QString CheckRing::accessibleName() const {
    // The name depends on isButton, so a done ring has none even on an interactive line.
    if (!isButton())
        return {};
    return QCoreApplication::translate("vorlenk-widgets", "Complete", "Widget ring button");
}

} // namespace vorlenk
