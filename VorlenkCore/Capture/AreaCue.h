#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Project.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace vorlenk {

// An area's colour cue: "#" and six hexadecimal digits, shown on the area and its projects.
struct AreaCue {
    // What a cue is wanted for.
    struct Target {
        struct AreaTarget {
            ID<Area> id;
            bool operator==(const AreaTarget&) const = default;
        };
        struct ProjectTarget {
            ID<Project> id;
            bool operator==(const ProjectTarget&) const = default;
        };
        struct None {
            bool operator==(const None&) const = default;
        };
        std::variant<AreaTarget, ProjectTarget, None> value = None{};

        static Target area(const ID<Area>& id) { return {AreaTarget{id}}; }
        static Target project(const ID<Project>& id) { return {ProjectTarget{id}}; }
        static Target none() { return {None{}}; }
        bool operator==(const Target&) const = default;
    };

    using ProjectLookup = std::function<std::optional<Project>(const ID<Project>&)>;
    using AreaLookup = std::function<std::optional<Area>(const ID<Area>&)>;

    // Exactly 7 characters, "#" then six ASCII hexadecimal digits of either case; no trimming.
    static bool isCueHex(QStringView text);
    // Blanks trimmed, one leading "#" dropped, six ASCII hex digits required; "#" and upper case.
    static std::optional<QString> normalised(QStringView text);
    // The area's stored cue exactly as stored when it is a cue; a project's cue is its area's.
    static std::optional<QString> color(const Target& target, const ProjectLookup& project,
                                        const AreaLookup& area);
    static std::optional<QString> color(const Target& target, const std::vector<Project>& projects,
                                        const std::vector<Area>& areas);
};

} // namespace vorlenk
