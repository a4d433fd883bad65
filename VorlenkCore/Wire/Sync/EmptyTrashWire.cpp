/*
 * Reads three optional members from the server's reply; a missing one stays empty, so a caller can
 * tell no count from zero.
 */
#include "VorlenkCore/Wire/Sync/EmptyTrashWire.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

EmptyTrashWire EmptyTrashWire::fromJson(const JsonObject& object, const QString& path) {
    return EmptyTrashWire{
        .success = jsonOptional<bool>(object, u"success"_s, path),
        .tasks = jsonOptional<qint64>(object, u"tasks"_s, path),
        .projects = jsonOptional<qint64>(object, u"projects"_s, path),
    };
}

} // namespace vorlenk
