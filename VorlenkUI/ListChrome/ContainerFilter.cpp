/*
 * Turns a filter into the text a picker list carries and back; both directions share the prefixes,
 * so a filter with a non-empty id survives the round trip.
 */
#include "VorlenkUI/ListChrome/ContainerFilter.h"

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"

namespace vorlenk {

namespace {
const QString areaPrefix = QStringLiteral("area:");
const QString projectPrefix = QStringLiteral("project:");
} // namespace

QVariant ContainerFilter::toVariant(const std::optional<ContainerFilter>& filter) {
    if (!filter)
        return QString();
    if (const auto* area = std::get_if<ID<Area>>(&filter->value))
        return QString(areaPrefix + area->rawValue);
    return QString(projectPrefix + std::get<ID<Project>>(filter->value).rawValue);
}

std::optional<ContainerFilter> ContainerFilter::fromVariant(const QVariant& value) {
    const QString text = value.toString();
    // The size test turns away a bare prefix: "area:" has 5 characters, not more than 5, and ends
    // as nullopt, while "area:7" has 6 and gives the id "7".
    if (text.startsWith(areaPrefix) && text.size() > areaPrefix.size())
        return area(ID<Area>(text.mid(areaPrefix.size())));
    if (text.startsWith(projectPrefix) && text.size() > projectPrefix.size())
        return project(ID<Project>(text.mid(projectPrefix.size())));
    return std::nullopt;
}

} // namespace vorlenk
