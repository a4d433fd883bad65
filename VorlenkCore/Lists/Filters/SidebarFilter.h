#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// The sidebar's search over area and project names: substring tests ignoring case and diacritics,
// independent of the locale.
struct SidebarFilter {
    // Trimmed of white space and line breaks; none when nothing is left.
    static std::optional<QString> query(const std::optional<QString>& text);
    // Whether the query occurs in the name; an empty query matches nothing.
    static bool matches(const QString& name, const QString& query);
    // A matching area keeps all its projects; otherwise only the matching ones, in order.
    static std::vector<Project> projects(const std::vector<Project>& projects,
                                         const std::optional<Area>& under,
                                         const std::optional<QString>& query);
    // Whether the area's section shows: its name or one of its projects' names matches.
    static bool showsArea(const Area& area, const std::vector<Project>& projects,
                          const std::optional<QString>& query);
};

} // namespace vorlenk
