#pragma once

#include "VorlenkCore/Records/ID.h"

#include <QVariant>
#include <optional>
#include <variant>

namespace vorlenk {

struct Area;
struct Project;

// The area or project a list's filters narrow to, as the filter bar's area-or-project picker chooses it.
// In a picker list its value is "area:<id>" or "project:<id>", and the empty text for anywhere.
struct ContainerFilter {
    std::variant<ID<Area>, ID<Project>> value;

    static ContainerFilter area(ID<Area> id) { return {std::move(id)}; }
    static ContainerFilter project(ID<Project> id) { return {std::move(id)}; }

    static QVariant toVariant(const std::optional<ContainerFilter>& filter);
    // Anything but the two prefixed forms reads as anywhere.
    static std::optional<ContainerFilter> fromVariant(const QVariant& value);

    bool operator==(const ContainerFilter&) const = default;
};

} // namespace vorlenk
