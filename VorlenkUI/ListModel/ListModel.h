#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DateBucket.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/ContainerKey.h"
#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Gtd/StatusGroupID.h"
#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkCore/Lists/Forecast/ForecastPlacement.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Recurrence/Projection/SeriesGhost.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkUI/ListModel/ListRow.h"
#include "VorlenkUI/Model/Glyph.h"
#include "VorlenkUI/Model/GroupShade.h"
#include "VorlenkUI/Model/SidebarItem.h"

#include <QSet>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace vorlenk {

class WorkspaceStore;

// What one list page holds: its title, icon, sections of rows, and where a task created on it goes.
// A plain value built whole from the read model for one page and view state, and replaced, never
// patched, when either changes. Collapsed sections keep their rows; only views skip them.
struct ListModel {
    // What a section groups, and so which header it gets.
    struct SectionKind {
        struct Flat {
            bool operator==(const Flat&) const = default;
        };
        struct TodayDue {
            bool operator==(const TodayDue&) const = default;
        };
        struct ProjectGroup {
            Project project;
            bool operator==(const ProjectGroup&) const = default;
        };
        struct AreaGroup {
            Area area;
            bool operator==(const AreaGroup&) const = default;
        };
        struct DateGroup {
            DateBucket bucket;
            bool operator==(const DateGroup&) const = default;
        };
        struct LooseTags {
            bool operator==(const LooseTags&) const = default;
        };
        struct Overdue {
            bool operator==(const Overdue&) const = default;
        };
        struct StatusGroup {
            StatusGroupID group = StatusGroupID::active;
            bool operator==(const StatusGroup&) const = default;
        };
        struct LoggedTasks {
            ID<Project> projectId;
            bool operator==(const LoggedTasks&) const = default;
        };

        std::variant<Flat, TodayDue, ProjectGroup, AreaGroup, DateGroup, LooseTags, Overdue, StatusGroup,
                     LoggedTasks>
            value;

        static SectionKind flat() { return {Flat{}}; }
        static SectionKind todayDue() { return {TodayDue{}}; }
        static SectionKind projectGroup(Project project) { return {ProjectGroup{std::move(project)}}; }
        static SectionKind areaGroup(Area area) { return {AreaGroup{std::move(area)}}; }
        static SectionKind dateGroup(DateBucket bucket) { return {DateGroup{std::move(bucket)}}; }
        static SectionKind looseTags() { return {LooseTags{}}; }
        static SectionKind overdue() { return {Overdue{}}; }
        static SectionKind statusGroup(StatusGroupID group) { return {StatusGroup{group}}; }
        static SectionKind loggedTasks(ID<Project> projectId) { return {LoggedTasks{std::move(projectId)}}; }

        template <class Case> bool is() const { return std::holds_alternative<Case>(value); }
        template <class Case> const Case* get() const { return std::get_if<Case>(&value); }

        bool operator==(const SectionKind&) const = default;
    };

    struct Section {
        QString id;
        SectionKind kind;
        ContainerKey containerKey;
        std::vector<ListRow> rows{};
        bool isCollapsed = false;
        // Task rows show their context label.
        bool showsRowContext = false;
        // The GTD list whose page built the section.
        std::optional<GtdList> viewList{};
        std::optional<StatusGroupID> statusGroup{};
        // The section as a whole takes dropped rows.
        bool acceptsGroupDrops = true;
        // Matching rows, counted only while list filters are active.
        std::optional<qint64> matchingCount{};

        // Every row's task, collapsed or not.
        std::vector<TaskItem> tasks() const;
        std::vector<ListRow> visibleRows() const;
        // The project of a project group.
        std::optional<Project> project() const;
        // A project group's header and rows join into one shaded block: first, mid, ..., mid, last.
        std::optional<GroupShade::Position> headerShadePosition() const;
        // Does not check the index: anything but the final row's is mid.
        std::optional<GroupShade::Position> shadePosition(qsizetype index) const;

        bool operator==(const Section&) const = default;
    };

    // The per-page state a build depends on; every field keys the command layer's model cache.
    struct ViewState {
        QSet<ID<Project>> collapsedProjects{};
        ListFilters filters{};
        // Tasks whose subtasks are folded away.
        QSet<ID<TaskItem>> collapsedTasks{};
        bool statusGrouped = false;
        bool loggedTasksShown = false;

        bool operator==(const ViewState&) const = default;
    };

    QString title{};
    Glyph glyph = Glyph::system(QString());
    std::vector<Section> sections{};
    GtdTransitions::ViewContext createContext{};
    std::optional<ID<Project>> projectId{};
    std::optional<ID<Area>> areaId{};

    // Where a page's rows go (the context a new task there starts from, the project and the area), as
    // make gives them, read off the page's item without building the page.
    struct Context {
        GtdTransitions::ViewContext createContext{};
        std::optional<ID<Project>> projectId{};
        std::optional<ID<Area>> areaId{};

        bool operator==(const Context&) const = default;
    };
    static Context context(const std::optional<SidebarItem>& page, const WorkspaceStore& store);

    // Builds the page (no page: the Inbox) inside the "listModel.make" interval.
    static ListModel make(const std::optional<SidebarItem>& page, const ViewState& state,
                          const WorkspaceStore& store);

    // The tasks of every row of every section, in order; rows without a task add nothing.
    std::vector<TaskItem> tasks() const;
    // No section holds a row, collapsed ones counted with their rows.
    bool isEmpty() const;
    // Project, area, tag and collection pages; never GTD lists, plans or no page.
    static bool supportsStatusGrouping(const std::optional<SidebarItem>& page);

    // The passes of a build, editing the model in place; a section is written back only when changed.
    // Subtasks become task rows after their top-level parent, so the filter judges them like tasks.
    void insertFilteredSubtasks(const WorkspaceStore& store);
    // Gathers subtask rows whose parent is not on the page under a ghost parent; ends with
    // markContextParents.
    void insertGhostParents(const WorkspaceStore& store);
    // A ghost parent shown again, or whose task has its own row, becomes a context parent.
    void markContextParents();
    // Lists each unfolded task's subtasks under it; a folded ghost parent hides its subtask rows.
    void expandSubtasks(const QSet<ID<TaskItem>>& collapsedTasks, const WorkspaceStore& store);
    // Under active filters: drops emptied groups and counts what matched.
    void pruneAndCountMatches();
    // Appends the project's logged tasks as a last section, collapsed unless shown; nothing when none.
    void appendLoggedSection(const std::vector<TaskItem>& tasks, const ID<Project>& projectId, bool isShown);

    // Places projected occurrences among the date sections, making sections for buckets not yet shown.
    // Occurrences without a placement day or before today are left out.
    static void insertUpcomingGhosts(const std::vector<SeriesGhost>& ghosts, std::vector<Section>& sections,
                                     ForecastPlacement placement, const DayDate& today,
                                     const Calendar& calendar);
    static void insertForecastGhosts(const std::vector<SeriesGhost>& ghosts, std::vector<Section>& sections,
                                     ForecastPlacement placement, const DayDate& today,
                                     const Calendar& calendar);

    bool operator==(const ListModel&) const = default;
};

size_t qHash(const ListModel::SectionKind& kind, size_t seed = 0);
size_t qHash(const ListModel::Section& section, size_t seed = 0);
size_t qHash(const ListModel::ViewState& state, size_t seed = 0);
size_t qHash(const ListModel& model, size_t seed = 0);

} // namespace vorlenk
