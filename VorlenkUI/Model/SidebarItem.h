#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/TaskCollection.h"
#include "VorlenkCore/Values/GtdList.h"

#include <QString>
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

    // "list", "project", "area", "tag", "collection" or "plan".
    QString caseName() const;
    // The list's stored name, or the identifier's text.
    QString payloadText() const;
    // For diagnostics: "project(p-1)".
    QString description() const { return caseName() + u'(' + payloadText() + u')'; }

    bool operator==(const SidebarItem&) const = default;
};

// Stored inside the window's navigation state as {"<case>":{"_0":<payload>}}. Reading takes the one
// member that names a case, ignoring members that name none, and never repairs a bad payload.
template <> struct JsonCodec<SidebarItem> {
    static JsonValue encode(const SidebarItem& item);
    static SidebarItem decode(const JsonValue& json, const QString& path);
};

size_t qHash(const SidebarItem& item, size_t seed = 0);

} // namespace vorlenk
