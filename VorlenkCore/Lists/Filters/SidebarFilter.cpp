/*
 * Narrows areas and projects by a typed search over their names. query trims the text and turns a
 * blank one into none; projects and showsArea take that result and read none as no search, which
 * shows everything. Both rely on matches, which folds name and query alike before the substring
 * test.
 */
#include "VorlenkCore/Lists/Filters/SidebarFilter.h"

#include "Platform/Text/TextFolding.h"

#include <algorithm>

namespace vorlenk {

std::optional<QString> SidebarFilter::query(const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    // QChar::isSpace is the Unicode white-space class, line breaks included.
    qsizetype begin = 0;
    qsizetype end = text->size();
    while (begin < end && text->at(begin).isSpace()) {
        ++begin;
    }
    // Stops at begin, so a blank text leaves both equal. For "  ab " begin is 2 and end is 4,
    // which slices out "ab".
    while (end > begin && text->at(end - 1).isSpace()) {
        --end;
    }
    if (begin == end) {
        return std::nullopt;
    }
    return text->sliced(begin, end - begin);
}

bool SidebarFilter::matches(const QString& name, const QString& query) {
    if (query.isEmpty()) {
        return false;
    }
    const QString folded = TextFolding::fold(query);
    // A query of marks only folds to nothing and must not match every name.
    return !folded.isEmpty() && TextFolding::fold(name).contains(folded);
}

std::vector<Project> SidebarFilter::projects(const std::vector<Project>& projects,
                                             const std::optional<Area>& under,
                                             const std::optional<QString>& query) {
    // Without an area, only the projects' own names count.
    if (!query || (under && matches(under->name, *query))) {
        return projects;
    }
    std::vector<Project> shown;
    std::copy_if(projects.cbegin(), projects.cend(), std::back_inserter(shown),
                 [&](const Project& project) { return matches(project.name, *query); });
    return shown;
}

bool SidebarFilter::showsArea(const Area& area, const std::vector<Project>& projects,
                              const std::optional<QString>& query) {
    // Tests just the projects passed in, so the caller must pass those of this area.
    if (!query || matches(area.name, *query)) {
        return true;
    }
    return std::any_of(projects.cbegin(), projects.cend(),
                       [&](const Project& project) { return matches(project.name, *query); });
}

} // namespace vorlenk
