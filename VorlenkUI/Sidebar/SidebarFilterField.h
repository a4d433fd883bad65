#pragma once

#include <QString>
#include <optional>

namespace vorlenk {

// The collapsible filter of a sidebar, as rules over the text its host keeps: none while closed, a text
// (possibly empty) while open. Closing always drops the text, so the host's rows are whole again.
struct SidebarFilterField {
    // The funnel button opens an empty field.
    static std::optional<QString> open() { return QString(); }
    // Escape closes the field and drops any filter in one step.
    static std::optional<QString> escape() { return std::nullopt; }
    // The clear button: a field with text empties, an empty field closes.
    static std::optional<QString> clear(const std::optional<QString>& text);
    // Leaving the field closes it when nothing but white space is typed; a real filter stays.
    static std::optional<QString> focusLost(const std::optional<QString>& text);
};

} // namespace vorlenk
