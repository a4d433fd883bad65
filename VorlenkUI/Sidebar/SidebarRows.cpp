/*
 * Computes the complete list of sidebar rows, top to bottom, from the store, folds, selection,
 * filter and density. Each call uses a fresh Builder that reads the query, the shown item and the
 * renaming item once and appends to one vector, so the order of the pushes is the order on screen.
 * The lists come first, then the band, then either the focused area alone or the loose projects
 * and the area sections. Keys join a kind prefix and an id, so a row can be matched with itself in
 * the next build.
 */
#include "VorlenkUI/Sidebar/SidebarRows.h"

#include "VorlenkCore/Lists/Filters/SidebarFilter.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Design/SidebarRowChrome.h"
#include "VorlenkUI/Model/CollectionIcon.h"
#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

namespace vorlenk {

namespace {

// Keeps a reference to the inputs, so it must not outlive them, and build() moves the rows out, so
// an instance is good for one call.
class Builder {
public:
    explicit Builder(const SidebarRows::Inputs& inputs)
        : in_(inputs), query_(SidebarFilter::query(inputs.filter)), shown_(inputs.selection.shownItem()),
          renaming_(inputs.selection.renamingItem()) {}

    std::vector<SidebarRow> build() {
        for (GtdList list : allGtdLists) {
            rows_.push_back(listRow(list));
            if (list == GtdList::inbox) {
                SidebarRow gap;
                gap.kind = SidebarRow::Kind::gap;
                gap.key = QStringLiteral("gap:lists");
                gap.height = SidebarRowChrome::gapHeight(std::nullopt, in_.density);
                rows_.push_back(gap);
            }
        }
        // Both are read unfiltered, so the band stays even when the filter matches nothing. The
        // filter is applied further down.
        const std::vector<Project> loose = in_.store.projects(std::nullopt);
        const std::vector<Area> areas = in_.store.areas();
        // The band does not depend on the filter: it holds the filter field.
        if (!loose.empty() || !areas.empty()) {
            SidebarRow band;
            band.kind = SidebarRow::Kind::band;
            band.key = QStringLiteral("band");
            band.height = SidebarRowChrome::rowHeight(SidebarRows::bandHeight, in_.density);
            band.identifier = QStringLiteral("sidebar-no-area");
            band.title = uiText("sidebar.noArea", "No Area");
            rows_.push_back(band);
        }
        // Focus replaces the rest of the list: loose projects and other areas are skipped. If the
        // store has no area for the focused id, the full list is built instead.
        if (const std::optional<Area> focused = SidebarRows::focusedArea(in_.store, in_.folds)) {
            focusSection(*focused);
            // The explicit move is needed because a member is not moved implicitly on return;
            // without it the whole vector would be copied.
            return std::move(rows_);
        }
        for (const Project& project : SidebarFilter::projects(loose, std::nullopt, query_))
            rows_.push_back(projectRow(project, false, std::nullopt));
        // The last section is counted among the visible areas, because it gets no gap below it. If
        // a filter hides the third of three areas, the second one is last.
        const std::vector<Area> visible = SidebarRows::visibleAreas(in_.store, query_);
        for (size_t index = 0; index < visible.size(); ++index)
            areaSection(visible[index], index + 1 == visible.size());
        return std::move(rows_);
    }

private:
    // With no shown item, no row is selected.
    bool isSelected(const SidebarItem& item) const { return shown_ && *shown_ == item; }

    SidebarRow listRow(GtdList list) const {
        SidebarRow row;
        row.kind = SidebarRow::Kind::list;
        row.key = QStringLiteral("list:") + toRaw(list);
        row.identifier = QStringLiteral("sidebar-") + toRaw(list);
        row.height = SidebarRows::listRowHeight(in_.density);
        // The key and identifier above come from the list even when a plan takes the Today slot.
        // The view thus keeps the same row and only its content changes, while the item, and with
        // it the selection, refers to the plan.
        const std::optional<Plan> plan = list == GtdList::today ? in_.store.activePlan() : std::nullopt;
        if (plan) {
            row.item = SidebarItem::plan(plan->id);
            row.title = plan->name;
            // There are two fallbacks: a plan without a glyph looks up "sparkles", and a name that
            // is not found uses the "sparkles" symbol directly.
            const std::optional<CollectionIcon> icon = CollectionIcon::named(
                plan->glyph ? plan->glyph : std::optional<QString>(QStringLiteral("sparkles")));
            row.glyph = Glyph::system(icon ? icon->sfSymbol : QStringLiteral("sparkles"));
            // A plan's pill counts its tasks without regard to area focus and passes zero for
            // overdue.
            row.pill = SidebarCountPill::make(qint64(in_.store.tasksInPlan(plan->id).size()), 0);
        } else {
            row.item = SidebarItem::list(list);
            row.title = GtdListAppearance::title(list);
            row.glyph = GtdListAppearance::glyph(list);
            // Under area focus the lists count only the focused area's tasks.
            const OutstandingCount count = in_.store.outstanding(list, in_.folds.focusAreaId());
            row.pill = SidebarCountPill::make(count.total, count.overdue);
        }
        // Both branches set the item, so it can be dereferenced here.
        row.selected = isSelected(*row.item);
        return row;
    }

    SidebarRow projectRow(const Project& project, bool nested, const std::optional<ID<Area>>& group) const {
        SidebarRow row;
        row.kind = SidebarRow::Kind::project;
        row.key = QStringLiteral("project:") + project.id.rawValue;
        row.item = SidebarItem::project(project.id);
        row.untitled = project.name.isEmpty();
        row.title = row.untitled ? uiText("project.untitled", "New Project") : project.name;
        const ProjectTaskTally tally = in_.store.projectTally(project.id);
        row.ringFraction = tally.completion();
        row.ringCompleted = project.isCompleted;
        // The pill shows what is still open: 5 tasks with 2 completed give 3. The ring's fraction
        // comes from the same tally, but its completed state comes from the project itself.
        row.pill = SidebarCountPill::make(tally.total - tally.completed, tally.overdue);
        row.nested = nested;
        row.height = SidebarRowChrome::rowHeight(std::nullopt, in_.density);
        row.selected = isSelected(*row.item);
        // Both sides are optional, and two empty ones would be equal. The item is already set
        // here, so the row does not match when nothing is being renamed.
        row.renaming = renaming_ == row.item;
        row.project = project;
        row.groupArea = group;
        row.identifier = QStringLiteral("sidebar-project-") + project.id.rawValue;
        return row;
    }

    SidebarRow areaRow(const Area& area, SidebarRow::Kind kind) const {
        SidebarRow row;
        row.kind = kind;
        row.item = SidebarItem::area(area.id);
        row.untitled = area.name.isEmpty();
        row.title = row.untitled ? uiText("area.untitled", "New Area") : area.name;
        row.collapsed = in_.folds.collapsedAreaIds().contains(area.id);
        row.height = SidebarRows::areaRowHeight(in_.density);
        row.selected = isSelected(*row.item);
        row.renaming = renaming_ == row.item;
        row.area = area;
        row.groupArea = area.id;
        row.cue = area.cueColor.value_or(QString());
        // The area row and the focus heading stand for the same item but have different key
        // prefixes, so the view treats them as two rows when focus is switched on or off.
        if (kind == SidebarRow::Kind::area) {
            row.key = QStringLiteral("area:") + area.id.rawValue;
            row.glyph = Glyph::lucide(row.collapsed ? LucideIcon::package : LucideIcon::packageOpen);
            row.ruleAbove = true;
            row.movable = !query_;
            row.identifier = QStringLiteral("sidebar-area-") + area.id.rawValue;
        } else {
            row.key = QStringLiteral("focus:") + area.id.rawValue;
            row.glyph = Glyph::system(QStringLiteral("eye"));
            row.identifier = QStringLiteral("sidebar-area-focus-") + area.id.rawValue;
        }
        return row;
    }

    // Takes the place of project rows when an open or focused area has none to show. It has no
    // item, so groupArea is what ties it to its area.
    SidebarRow promoteGap(const ID<Area>& area) const {
        SidebarRow gap;
        gap.kind = SidebarRow::Kind::promoteGap;
        gap.key = QStringLiteral("promote:") + area.rawValue;
        gap.groupArea = area;
        gap.height = SidebarRows::promoteGapHeight(in_.density);
        return gap;
    }

    void areaSection(const Area& area, bool isLast) {
        rows_.push_back(areaRow(area, SidebarRow::Kind::area));
        const std::vector<Project> projects =
            SidebarFilter::projects(in_.store.projects(area.id), area, query_);
        const bool collapsed = in_.folds.collapsedAreaIds().contains(area.id);
        const std::optional<RowMotionStore::AreaFold>& fold = in_.editor.motion().areaFold();
        // A fold in progress counts only for the area it belongs to and only in the folding phase.
        const bool folding =
            fold && fold->subject == area.id && fold->phase == RowMotionStore::AreaFold::Phase::folding;
        // A typed filter opens every area, so that matches inside collapsed ones can be seen.
        const bool open = query_ || !collapsed;
        // An area that is collapsed but still folding keeps its project rows, marked as folding
        // away, so they can fade out. Once the phase is over, the next build leaves them out. A
        // filter typed meanwhile makes the area open, and the mark is not set.
        if (open || folding)
            for (const Project& project : projects) {
                rows_.push_back(projectRow(project, true, area.id));
                rows_.back().foldingAway = !open;
            }
        // A section ends with at most one gap. An open area without project rows gets the promote
        // gap even when it is last; otherwise a plain gap follows, unless the area is last or the
        // selection collapses columns.
        if (open && projects.empty()) {
            rows_.push_back(promoteGap(area.id));
        } else if (!isLast && !in_.selection.collapsesColumns()) {
            SidebarRow gap;
            gap.kind = SidebarRow::Kind::gap;
            gap.key = QStringLiteral("gap:") + area.id.rawValue;
            gap.groupArea = area.id;
            gap.height = SidebarRows::areaGapHeight(in_.density);
            rows_.push_back(gap);
        }
    }

    // Does not ask whether the area is collapsed, so its projects are listed under focus either
    // way. They are not nested, since the heading stands above them at the top level.
    void focusSection(const Area& area) {
        rows_.push_back(areaRow(area, SidebarRow::Kind::focusHeading));
        const std::vector<Project> projects =
            SidebarFilter::projects(in_.store.projects(area.id), area, query_);
        for (const Project& project : projects)
            rows_.push_back(projectRow(project, false, area.id));
        if (projects.empty())
            rows_.push_back(promoteGap(area.id));
    }

    const SidebarRows::Inputs& in_;
    // Empty when no filter applies, which the code tests for separately from what the query says.
    const std::optional<QString> query_;
    const std::optional<SidebarItem> shown_;
    const std::optional<SidebarItem> renaming_;
    std::vector<SidebarRow> rows_;
};

} // namespace

std::vector<SidebarRow> SidebarRows::build(const Inputs& inputs) {
    return Builder(inputs).build();
}

std::optional<Area> SidebarRows::focusedArea(const WorkspaceStore& store, const NavigationFolds& folds) {
    const std::optional<ID<Area>> id = folds.focusAreaId();
    return id ? store.area(*id) : std::nullopt;
}

// Keeps the store's order. Each area is judged together with its unfiltered projects.
std::vector<Area> SidebarRows::visibleAreas(const WorkspaceStore& store,
                                            const std::optional<QString>& query) {
    std::vector<Area> shown;
    for (const Area& area : store.areas())
        if (SidebarFilter::showsArea(area, store.projects(area.id), query))
            shown.push_back(area);
    return shown;
}

} // namespace vorlenk
