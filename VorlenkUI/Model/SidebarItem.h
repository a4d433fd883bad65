#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/TaskCollection.h"
#include "VorlenkCore/Values/GtdList.h"

#include <variant>

namespace vorlenk {

// A page of the lists view: a GTD list, a project, an area, a tag, a collection or a plan.
struct SidebarItem {
    std::variant<GtdList, ID<Project>, ID<Area>, ID<Tag>, ID<TaskCollection>, ID<Plan>> value;

    static SidebarItem list(GtdList list) { return {list}; }
    static SidebarItem project(ID<Project> id) { return {std::move(id)}; }
    static SidebarItem area(ID<Area> id) { return {std::move(id)}; }
    static SidebarItem tag(ID<Tag> id) { return {std::move(id)}; }
    static SidebarItem collection(ID<TaskCollection> id) { return {std::move(id)}; }
    static SidebarItem plan(ID<Plan> id) { return {std::move(id)}; }

    template <class T> const T* get() const { return std::get_if<T>(&value); }

    bool operator==(const SidebarItem&) const = default;
};

size_t qHash(const SidebarItem& item, size_t seed = 0);

} // namespace vorlenk
