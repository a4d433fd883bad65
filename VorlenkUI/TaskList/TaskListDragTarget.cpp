/*
 * Gives a drop target the form the view reads, with the place as a fixed word inside a map of
 * plain strings.
 */
#include "VorlenkUI/TaskList/TaskListDragTarget.h"

namespace vorlenk {

QString TaskListDragTarget::toRaw(Place place) {
    switch (place) {
    case Place::none:
        return QStringLiteral("none");
    case Place::desktop:
        return QStringLiteral("desktop");
    case Place::sidebar:
        return QStringLiteral("sidebar");
    case Place::dropPlace:
        return QStringLiteral("dropPlace");
    case Place::subtask:
        return QStringLiteral("subtask");
    case Place::session:
        return QStringLiteral("session");
    case Place::line:
        return QStringLiteral("line");
    case Place::list:
        return QStringLiteral("list");
    }
    // Reached only by a value outside the enumerators. With no default label above, a compiler can
    // warn when a new place has no word.
    return {};
}

QVariantMap TaskListDragTarget::toVariant() const {
    return {
        {QStringLiteral("place"), toRaw(place)}, {QStringLiteral("id"), id}, {QStringLiteral("zone"), zone}};
}

} // namespace vorlenk
