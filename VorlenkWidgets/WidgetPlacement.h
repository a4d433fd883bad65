#pragma once

#include "VorlenkWidgets/WidgetFamily.h"
#include "VorlenkWidgets/WidgetKind.h"

#include <QPoint>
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
    // the default: its first size, shown, stacked down the left of the screen 16 pixels apart.
    static std::vector<WidgetPlacement> load(QSettings& settings);
    void save(QSettings& settings) const;
    static WidgetPlacement fallback(WidgetKind kind);

    bool operator==(const WidgetPlacement&) const = default;
};

} // namespace vorlenk
