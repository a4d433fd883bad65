/*
 * Derives a group's text identity and its hashes from the kind of heading it stands for. Both
 * combine the case with the payload, so a project and an area with the same raw id stay apart. The
 * group hash additionally covers the task ids.
 */
#include "VorlenkCore/Lists/Plans/PlanLayoutGroup.h"

#include "Platform/Util/Overloaded.h"

#include <QHashFunctions>

namespace vorlenk::PlanLayout {

namespace {

// The payload's identifier text; none for the cases without payload.
const IdText* payloadText(const Group::Kind& kind) {
    // The pointer refers into the given kind and is valid only as long as that kind lives.
    return std::visit(Overloaded{
                          [](const Group::Kind::Project& project) { return &project.id.rawValue; },
                          [](const Group::Kind::Area& area) { return &area.id.rawValue; },
                          [](const auto&) -> const IdText* { return nullptr; },
                      },
                      kind.value);
}

} // namespace

// Raw id 7 gives "plan-project-7" for a project and "plan-area-7" for an area.
QString Group::Kind::id() const {
    return std::visit(
        Overloaded{
            [](const Arealess&) { return QStringLiteral("plan-arealess"); },
            [](const Project& project) { return QStringLiteral("plan-project-") + project.id.rawValue; },
            [](const Area& area) { return QStringLiteral("plan-area-") + area.id.rawValue; },
            [](const Due&) { return QStringLiteral("plan-due"); },
        },
        value);
}

size_t qHash(const Group::Kind& kind, size_t seed) {
    const int position = int(kind.value.index());
    if (const IdText* text = payloadText(kind))
        return qHashMulti(seed, position, *text);
    return qHashMulti(seed, position);
}

size_t qHash(const Group& group, size_t seed) {
    // The kind's hash seeds the range hash, which depends on order, just as comparing the task
    // lists does.
    return qHashRange(group.taskIds.begin(), group.taskIds.end(), qHash(group.kind, seed));
}

} // namespace vorlenk::PlanLayout
