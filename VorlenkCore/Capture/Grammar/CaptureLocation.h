#pragma once

#include "VorlenkCore/Records/ID.h"

#include <optional>
#include <variant>

namespace vorlenk {

struct Project;
struct Area;

// Where a capture is filed as a container: the Inbox, a project (with the area it belonged to when
// the target was made, so filing into a project also files into its area), or an area alone.
struct CaptureLocation {
    struct Inbox {
        bool operator==(const Inbox&) const = default;
    };
    struct InProject {
        ID<Project> projectId;
        std::optional<ID<Area>> areaId;
        bool operator==(const InProject&) const = default;
    };
    struct InArea {
        ID<Area> areaId;
        bool operator==(const InArea&) const = default;
    };

    std::variant<Inbox, InProject, InArea> value;

    static CaptureLocation inbox() { return {Inbox{}}; }
    static CaptureLocation project(ID<Project> projectId, std::optional<ID<Area>> areaId) {
        return {InProject{std::move(projectId), std::move(areaId)}};
    }
    static CaptureLocation area(ID<Area> areaId) { return {InArea{std::move(areaId)}}; }

    bool isInbox() const { return std::holds_alternative<Inbox>(value); }
    const InProject* asProject() const { return std::get_if<InProject>(&value); }
    const InArea* asArea() const { return std::get_if<InArea>(&value); }

    bool operator==(const CaptureLocation&) const = default;
};

size_t qHash(const CaptureLocation& location, size_t seed = 0);

} // namespace vorlenk
