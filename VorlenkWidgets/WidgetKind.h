#pragma once

#include "VorlenkCore/DeepLinks/OpenRequest.h"
#include "VorlenkWidgets/WidgetFamily.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace vorlenk {

// The four widgets the host offers, in the order it lists them.
enum class WidgetKind { today, inbox, forecast, summary };

inline constexpr std::array<WidgetKind, 4> allWidgetKinds{WidgetKind::today, WidgetKind::inbox,
                                                          WidgetKind::forecast, WidgetKind::summary};

// What the host knows of one widget: its identity, its name and description, the sizes it comes in
// (the first is the size a new widget takes) and where a click outside any inner link leads.
struct WidgetKindInfo {
    WidgetKind kind;
    // The application's reverse-DNS identifier and ".widgets.today" and so on.
    QString identifier;
    QString displayName;
    QString description;
    std::vector<WidgetFamily> families;
    OpenRequest link;

    static WidgetKindInfo of(WidgetKind kind);
    // The raw form is the identifier's last word ("today", "inbox", "forecast", "summary").
    static QString toRaw(WidgetKind kind);
    static std::optional<WidgetKind> fromRaw(const QString& raw);

    bool supports(WidgetFamily family) const;
};

} // namespace vorlenk
