/*
 * Computes the badge numbers from a workspace snapshot, looks them up again and moves them through
 * JSON. make() fills one vector of entries per kind, keyed by raw id or stored list name; list(),
 * plan() and tag() then search those vectors from the front, on freshly made and on decoded counts
 * alike. An id without an entry reads as zero, which lets make() leave out tags that have no
 * count.
 */
#include "VorlenkCore/Watch/Workspace/WatchPickerCounts.h"

#include "VorlenkCore/Integration/Widgets/SnapshotContext.h"
#include "VorlenkCore/Lists/Plans/PlanLayout.h"
#include "VorlenkCore/Lists/ReviewQueue.h"
#include "VorlenkCore/Lists/SidebarCounts.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Records/PlanOptions.h"
#include "VorlenkCore/Records/Tags/TagCounts.h"
#include "VorlenkCore/Records/Tags/TagTree.h"

#include <QSet>

namespace vorlenk {

namespace {

// The watch's plan pages show due tasks one day ahead, whatever the workspace's own window.
constexpr qint64 planDueSoonDays = 1;

// Returns a pointer into the vector passed in, valid only while that vector is unchanged, or null
// when no id matches. With duplicate ids the earliest entry wins.
const WatchPickerCounts::Entry* first(const std::vector<WatchPickerCounts::Entry>& entries,
                                      const QString& id) {
    for (const auto& entry : entries) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

} // namespace

WatchPickerCounts WatchPickerCounts::make(const WorkspaceIndexes& indexes, const SnapshotContext& context) {
    // The indexes must point to a snapshot, since it is dereferenced at once and the counts are
    // read from it.
    const WorkspaceSnapshot& snapshot = *indexes.snapshot;
    WatchPickerCounts counts;

    // The lambda resolves a task's parent through the indexes. Unlike the plans below, this call
    // uses the context's own due window.
    const auto listCounts = SidebarCounts::lists(snapshot.tasks, context.today, context.dueSoonDays,
                                                 [&](const TaskItem& task) { return indexes.parent(task); });
    for (const GtdList list : allGtdLists) {
        const auto found = listCounts.find(list);
        // A list missing from the result still gets an entry, with the default count, so the rows
        // follow allGtdLists without gaps.
        const OutstandingCount count = found != listCounts.end() ? found->second : OutstandingCount{};
        counts.lists.push_back({toRaw(list), count.total, count.overdue});
    }

    // Only areas of type normal enter the order, as they come in the snapshot. It is the same for
    // each plan, so it is built once before the loop.
    std::vector<ID<Area>> areaOrder;
    for (const Area& area : snapshot.areas) {
        if (area.areaType == AreaType::normal)
            areaOrder.push_back(area.id);
    }
    for (const Plan& plan : snapshot.plans) {
        std::vector<ID<Project>> projectIds;
        for (const ID<Project>& id : plan.projectIds) {
            // An id with no project in the index, or with a trashed one, is dropped and the plan's
            // order of the others is kept: for ids A, B, C with B trashed, projectIds becomes A,
            // C.
            const Project* project = indexes.projectsById.value(id);
            if (project && !project->isTrashed)
                projectIds.push_back(id);
        }
        // partition() takes sets, whereas assemble() below gets the vector, which keeps the plan's
        // project order that a QSet would lose.
        const QSet<ID<TaskItem>> taskIds(plan.taskIds.begin(), plan.taskIds.end());
        const QSet<ID<Project>> projectSet(projectIds.begin(), projectIds.end());
        const auto buckets = PlanLayout::partition(snapshot.tasks, taskIds, projectSet, indexes.projectsById,
                                                   PlanOptions::fromJson(plan.optionsJSON).includeDue,
                                                   context.today, planDueSoonDays);
        // The total adds up the sizes of the assembled groups: groups of 3, 0 and 2 tasks give 5.
        qint64 total = 0;
        for (const auto& group : PlanLayout::assemble(buckets, projectIds, indexes.projectsById, areaOrder)) {
            total += qint64(group.taskIds.size());
        }
        counts.plans.push_back({plan.id.rawValue, total, 0});
    }

    const TagTree tree = TagTree::build(snapshot.tags, {});
    // One count serves both loops below, the first taking selfCount and the second the optional
    // roll-up.
    const auto tagCounts = TagCounts::counts(snapshot.tasks, tree);
    // Walking the snapshot's tags instead of the result gives the entries the order of the tags in
    // the snapshot.
    for (const Tag& tag : snapshot.tags) {
        const auto found = tagCounts.find(tag.id);
        if (found == tagCounts.end())
            continue;
        counts.tags.push_back({tag.id.rawValue, found->selfCount, 0});
    }
    for (const Tag& tag : snapshot.tags) {
        const auto found = tagCounts.find(tag.id);
        // An entry here means that the tag has a roll-up at all, so tag() can tell an absent
        // roll-up from one of 0.
        if (found == tagCounts.end() || !found->rollup)
            continue;
        counts.tagRollups.push_back({tag.id.rawValue, *found->rollup, 0});
    }

    for (const ReviewSection& section :
         ReviewQueue::build(snapshot.projects, context.now, context.calendar, false)) {
        // Each section but upcoming adds to the total: sections of 2 and 1 beside an upcoming one
        // of 4 give 3.
        if (section.group != ReviewGroup::upcoming)
            counts.reviewDue += section.count();
    }
    return counts;
}

OutstandingCount WatchPickerCounts::list(GtdList list) const {
    const Entry* entry = first(lists, toRaw(list));
    return entry ? OutstandingCount{entry->total, entry->overdue} : OutstandingCount{};
}

qint64 WatchPickerCounts::plan(const ID<Plan>& id) const {
    const Entry* entry = first(plans, id.rawValue);
    return entry ? entry->total : 0;
}

TagCount WatchPickerCounts::tag(const ID<Tag>& id) const {
    const Entry* own = first(tags, id.rawValue);
    // Looked up separately, as a tag can have an entry in one vector and none in the other.
    const Entry* rollup = first(tagRollups, id.rawValue);
    return {own ? own->total : 0, rollup ? std::optional<qint64>(rollup->total) : std::nullopt};
}

JsonValue JsonCodec<WatchPickerCounts::Entry>::encode(const WatchPickerCounts::Entry& entry) {
    JsonObject o;
    jsonPut(o, QStringLiteral("id"), entry.id);
    jsonPut(o, QStringLiteral("total"), entry.total);
    jsonPut(o, QStringLiteral("overdue"), entry.overdue);
    return o;
}

WatchPickerCounts::Entry JsonCodec<WatchPickerCounts::Entry>::decode(const JsonValue& json,
                                                                     const QString& path) {
    const JsonObject o = JsonCodec<JsonObject>::decode(json, path);
    return {jsonRequired<QString>(o, QStringLiteral("id"), path),
            jsonRequired<qint64>(o, QStringLiteral("total"), path),
            jsonRequired<qint64>(o, QStringLiteral("overdue"), path)};
}

JsonValue JsonCodec<WatchPickerCounts>::encode(const WatchPickerCounts& counts) {
    JsonObject o;
    jsonPut(o, QStringLiteral("lists"), counts.lists);
    jsonPut(o, QStringLiteral("plans"), counts.plans);
    jsonPut(o, QStringLiteral("tags"), counts.tags);
    jsonPut(o, QStringLiteral("tagRollups"), counts.tagRollups);
    jsonPut(o, QStringLiteral("reviewDue"), counts.reviewDue);
    return o;
}

WatchPickerCounts JsonCodec<WatchPickerCounts>::decode(const JsonValue& json, const QString& path) {
    const JsonObject o = JsonCodec<JsonObject>::decode(json, path);
    using Entries = std::vector<WatchPickerCounts::Entry>;
    // The values are matched to the struct's fields by position, so this order must follow the
    // header: swapping tags and tagRollups would still compile.
    return {jsonRequired<Entries>(o, QStringLiteral("lists"), path),
            jsonRequired<Entries>(o, QStringLiteral("plans"), path),
            jsonRequired<Entries>(o, QStringLiteral("tags"), path),
            jsonRequired<Entries>(o, QStringLiteral("tagRollups"), path),
            jsonRequired<qint64>(o, QStringLiteral("reviewDue"), path)};
}

} // namespace vorlenk
