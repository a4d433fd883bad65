#include "VorlenkUI/Sidebar/SidebarFilterField.h"

#include "VorlenkCore/Lists/Filters/SidebarFilter.h"

namespace vorlenk {

std::optional<QString> SidebarFilterField::clear(const std::optional<QString>& text) {
    if (!text || text->isEmpty())
        return std::nullopt;
    return QString();
}

std::optional<QString> SidebarFilterField::focusLost(const std::optional<QString>& text) {
    return SidebarFilter::query(text) ? text : std::nullopt;
}

} // namespace vorlenk
