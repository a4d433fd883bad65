#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Values/GtdList.h"

#include <QString>
#include <variant>

namespace vorlenk {

// One place tasks can be moved to: a GTD list, an area or a project, with its shown title.
struct MoveDestination {
    struct Kind {
        std::variant<GtdList, ID<Area>, ID<Project>> value;

        static Kind list(GtdList list) { return {list}; }
        static Kind area(ID<Area> id) { return {std::move(id)}; }
        static Kind project(ID<Project> id) { return {std::move(id)}; }
        template <class Case> const Case* get() const { return std::get_if<Case>(&value); }

        bool operator==(const Kind&) const = default;
    };

    Kind kind;
    QString title;

    bool operator==(const MoveDestination&) const = default;
};

size_t qHash(const MoveDestination::Kind& kind, size_t seed = 0);

} // namespace vorlenk
