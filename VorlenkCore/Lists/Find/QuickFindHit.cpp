/*
 * Gives each hit a string id by visiting its variant and joining a prefix for the kind to the raw
 * identifier.
 */
#include "VorlenkCore/Lists/Find/QuickFindHit.h"

#include "Platform/Util/Overloaded.h"

namespace vorlenk {

QString QuickFindHit::id() const {
    // The prefix tells apart hits that share an identifier: a task "a7" gives "task:a7",
    // "logged:a7" or "trashed:a7" depending on which alternative holds it. No catch-all handler is
    // passed, so a new alternative compiles only once it has its own prefix here.
    return std::visit(
        Overloaded{
            [](const View& h) { return QStringLiteral("view:") + h.entry.id; },
            [](const List& h) { return QStringLiteral("list:") + toRaw(h.entry.list); },
            [](const Task& h) { return QStringLiteral("task:") + h.task->id.rawValue; },
            [](const ProjectHit& h) { return QStringLiteral("project:") + h.project->id.rawValue; },
            [](const AreaHit& h) { return QStringLiteral("area:") + h.area->id.rawValue; },
            [](const TagHit& h) { return QStringLiteral("tag:") + h.tag->id.rawValue; },
            [](const CollectionHit& h) { return QStringLiteral("collection:") + h.collection->id.rawValue; },
            [](const LoggedTask& h) { return QStringLiteral("logged:") + h.task->id.rawValue; },
            [](const TrashedTask& h) { return QStringLiteral("trashed:") + h.task->id.rawValue; },
            [](const TrashedProject& h) {
                return QStringLiteral("trashed-project:") + h.project->id.rawValue;
            },
        },
        value);
}

} // namespace vorlenk
