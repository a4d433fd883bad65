/*
 * Gives the owner's identifier and form field name for an upload, and a hash that fits the owner's
 * equality.
 */
#include "VorlenkCore/Records/Attachments/AttachmentOwner.h"

#include <QHashFunctions>

namespace vorlenk {

QString AttachmentOwner::identifier() const {
    if (const auto* task = std::get_if<Task>(&value)) {
        return task->id.rawValue;
    }
    return std::get<Project>(value).id.rawValue;
}

QString AttachmentOwner::uploadFieldName() const {
    return std::holds_alternative<Task>(value) ? QStringLiteral("taskId") : QStringLiteral("projectId");
}

size_t qHash(const AttachmentOwner& owner, size_t seed) {
    // The index sets a task apart from a project with the same identifier text, as equality does.
    return qHashMulti(seed, static_cast<int>(owner.value.index()), owner.identifier());
}

} // namespace vorlenk
