#pragma once

#include "VorlenkCore/Lists/Find/QuickFindHit.h"

#include <QHash>
#include <QStringView>
#include <vector>

// The quick-find search: every record of the catalogue whose name (a task's title or notes, a view's or
// list's name or description) contains the query, ignoring letter case; kinds in a fixed order, each in
// catalogue order. No ranking, no limit.
namespace vorlenk::QuickFind {

using ProjectsById = QHash<ID<Project>, const Project*>;
using AreasById = QHash<ID<Area>, const Area*>;

// A blank query finds nothing. Blanks around a query that is not blank stay part of it.
std::vector<QuickFindHit> results(QStringView query, const QuickFindCatalogue& catalogue);

QuickFindContext taskContext(const TaskItem& task, const ProjectsById& projects, const AreasById& areas);
QuickFindContext projectContext(const Project& project, const AreasById& areas);
// Nearest parent to the root; a loop or a missing parent ends the chain.
std::vector<ID<Tag>> tagAncestorIds(const Tag& tag, const QuickFindCatalogue::Records<Tag>& tags);

} // namespace vorlenk::QuickFind
