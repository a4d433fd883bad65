#pragma once

#include <QSizeF>
#include <QString>
#include <optional>

namespace vorlenk {

// The sizes a widget comes in. Each is a fixed window size, so every widget of one size lines up on
// the desktop with the others.
enum class WidgetFamily { small, medium, large, extraLarge };

QString toRaw(WidgetFamily family);
std::optional<WidgetFamily> widgetFamilyFromRaw(const QString& raw);
// The window size in device-independent pixels.
QSizeF widgetSize(WidgetFamily family);

} // namespace vorlenk
