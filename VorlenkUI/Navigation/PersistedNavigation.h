#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkCore/Lists/Logbook/LogbookDateFilter.h"
#include "VorlenkUI/Model/SidebarItem.h"
#include "VorlenkUI/Navigation/AppView.h"
#include "VorlenkUI/Navigation/CompactColumn.h"
#include "VorlenkUI/Navigation/TaskViewOrigin.h"

#include <QHash>
#include <QSet>
#include <optional>

namespace vorlenk {

// The part of a window's navigation state that outlives the process, as one JSON document in the user
// defaults. The first three members are required; every other one may be missing or null and then takes
// its empty value. Maps are written as arrays alternating key and value, so their keys never become
// member names. A document that is not in this form in every member it has is refused whole.
struct PersistedNavigation {
    static QString defaultsKey() { return QStringLiteral("navigation.state"); }

    AppView currentView = AppView::lists;
    QHash<AppView, SidebarItem> selections{};
    QSet<ID<Area>> collapsedAreas{};
    std::optional<QSet<ID<Project>>> collapsedProjects{};
    std::optional<QSet<ID<TaskItem>>> collapsedTaskIds{};
    std::optional<QSet<ID<Project>>> expandedProjectDetails{};
    std::optional<QSet<ID<Area>>> expandedAreaDetails{};
    std::optional<ListFilters> filters{};
    std::optional<ID<Area>> focusAreaId{};
    std::optional<QSet<ID<Tag>>> expandedTags{};
    std::optional<bool> showsUpcomingReviews{};
    std::optional<LogbookDateFilter> logbookDateFilter{};
    std::optional<QHash<AppView, CompactColumn>> compactColumns{};
    std::optional<QHash<SidebarItem, QString>> listTopRows{};
    std::optional<ID<TaskItem>> expandedTaskId{};
    std::optional<bool> gtdStatusGrouped{};
    std::optional<ID<TaskItem>> taskViewId{};
    std::optional<TaskViewOrigin> taskViewOrigin{};

    JsonObject toJson() const;
    // Throws JsonError when the object is not a saved state.
    static PersistedNavigation fromJson(const JsonObject& object);

    // The saved state in the defaults; none when nothing is stored or it does not read, which is never
    // reported: the window then simply starts afresh and the next save replaces the bytes.
    static std::optional<PersistedNavigation> load(const UserDefaults& defaults);
    // Replaces the stored document.
    void save(UserDefaults& defaults) const;

    bool operator==(const PersistedNavigation&) const = default;
};

} // namespace vorlenk
