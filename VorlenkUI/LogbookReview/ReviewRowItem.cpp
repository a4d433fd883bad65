/*
 * Gives a queue line its identity; once the header test fails, std::get can rely on a project, the
 * variant's only other alternative.
 */
#include "VorlenkUI/LogbookReview/ReviewRowItem.h"

namespace vorlenk {

QString ReviewRowItem::id() const {
    if (const Header* header = headerValue())
        return QStringLiteral("header-") + toRaw(header->group);
    return std::get<ProjectLine>(value).project.id.rawValue;
}

std::optional<ID<Project>> ReviewRowItem::projectId() const {
    if (const ProjectLine* line = projectValue())
        return line->project.id;
    return std::nullopt;
}

} // namespace vorlenk
