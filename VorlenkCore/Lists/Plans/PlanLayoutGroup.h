#pragma once

#include "VorlenkCore/Records/ID.h"

#include <QString>
#include <variant>
#include <vector>

namespace vorlenk {

struct TaskItem;
struct Project;
struct Area;

namespace PlanLayout {

// One heading of a plan page (or of the Today list) with its tasks in display order.
struct Group {
    // What the group stands for; compared by case and payload.
    struct Kind {
        // Tasks with neither a known project nor an area.
        struct Arealess {
            bool operator==(const Arealess&) const = default;
        };
        struct Project {
            ID<vorlenk::Project> id;
            bool operator==(const Project&) const = default;
        };
        // Tasks of the area outside any known project.
        struct Area {
            ID<vorlenk::Area> id;
            bool operator==(const Area&) const = default;
        };
        // Tasks listed only because they are due.
        struct Due {
            bool operator==(const Due&) const = default;
        };

        std::variant<Arealess, Project, Area, Due> value;

        static Kind arealess() { return {Arealess{}}; }
        static Kind project(ID<vorlenk::Project> id) { return {Project{std::move(id)}}; }
        static Kind area(ID<vorlenk::Area> id) { return {Area{std::move(id)}}; }
        static Kind due() { return {Due{}}; }

        // "plan-arealess", "plan-project-<id>", "plan-area-<id>", "plan-due".
        QString id() const;

        bool operator==(const Kind&) const = default;
    };

    Kind kind;
    std::vector<ID<TaskItem>> taskIds{};

    // Identifies the group; derived from the kind alone.
    QString id() const { return kind.id(); }

    bool operator==(const Group&) const = default;
};

// The case's position (arealess 0 … due 3), then the payload's identifier text.
size_t qHash(const Group::Kind& kind, size_t seed = 0);
size_t qHash(const Group& group, size_t seed = 0);

} // namespace PlanLayout

} // namespace vorlenk
