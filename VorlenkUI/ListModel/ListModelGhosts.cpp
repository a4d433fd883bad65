/*
 * Places ghosts of recurring series among the date sections of the upcoming and forecast lists.
 * Both public methods run the same insertion and differ only in the section made when a ghost's
 * date bucket has none yet. The sections are changed in place, and each ghost sees the rows and
 * sections added for those before it.
 */
#include "VorlenkCore/Lists/Forecast/DateGrouping.h"
#include "VorlenkCore/Recurrence/Projection/RecurrenceProjection.h"
#include "VorlenkUI/ListModel/ListModel.h"

namespace vorlenk {
namespace {

enum class GhostSections { upcoming, forecast };

ListModel::Section ghostSection(GhostSections variant, const DateBucket& bucket) {
    const bool upcoming = variant == GhostSections::upcoming;
    // In the upcoming list the bucket's id gets a prefix; in the forecast it is used alone.
    ListModel::Section section{upcoming ? QStringLiteral("date-") + bucket.id() : bucket.id(),
                               ListModel::SectionKind::dateGroup(bucket),
                               upcoming ? ContainerKey::dateGroup(0) : ContainerKey::uncategorized()};
    section.showsRowContext = true;
    // With a view list set, insertFilteredSubtasks leaves out subtasks that have a list placement
    // of their own.
    if (upcoming)
        section.viewList = GtdList::upcoming;
    return section;
}

void insertGhosts(GhostSections variant, const std::vector<SeriesGhost>& ghosts,
                  std::vector<ListModel::Section>& sections, ForecastPlacement placement,
                  const DayDate& today, const Calendar& calendar) {
    if (ghosts.empty())
        return;
    const auto order = DateGrouping::bucketOrder(today, calendar);
    // A bucket's rank is its position in the order; one not found there ranks after all others.
    const auto rank = [&](const DateBucket& bucket) {
        return std::ranges::find(order, bucket) - order.begin();
    };
    for (const SeriesGhost& ghost : ghosts) {
        // The ghost is turned into a task so that its day comes from the same rule as the days of
        // the real rows below.
        const std::optional<DayDate> day = placementDate(placement, RecurrenceProjection::probeTask(ghost));
        // Ghosts without a day or before today are dropped; one due today stays.
        if (!day || *day < today)
            continue;
        const DateBucket bucket = DateGrouping::bucket(*day, today, calendar);
        auto target = std::ranges::find_if(sections, [&](const ListModel::Section& section) {
            const auto* group = section.kind.get<ListModel::SectionKind::DateGroup>();
            return group && group->bucket == bucket;
        });
        if (target == sections.end()) {
            const auto newRank = rank(bucket);
            // Sections that are not date groups are passed over. With date sections of rank 0 and
            // 3, a new one of rank 1 goes right before rank 3; with no later one it goes last.
            const auto before = std::ranges::find_if(sections, [&](const ListModel::Section& section) {
                const auto* group = section.kind.get<ListModel::SectionKind::DateGroup>();
                return group && rank(group->bucket) > newRank;
            });
            // Inserting may move the whole vector, so the iterator it returns replaces the old
            // one.
            target = sections.insert(before, ghostSection(variant, bucket));
        }
        std::vector<ListRow>& rows = target->rows;
        // The ghost goes before the first project row or the first task with a later day. Among
        // tasks on days 3, 5 and 8, a ghost on day 5 lands before 8. Ghost rows are not compared,
        // so ghosts between the same two tasks keep their incoming order.
        const auto position = std::ranges::find_if(rows, [&](const ListRow& row) {
            if (row.is<ListRow::ProjectRow>())
                return true;
            const auto* task = row.get<ListRow::Task>();
            if (!task)
                return false;
            const std::optional<DayDate> taskDay = placementDate(placement, task->task());
            return taskDay && *day < *taskDay;
        });
        rows.insert(position, ListRow::ghost(ghost));
    }
}

} // namespace

void ListModel::insertUpcomingGhosts(const std::vector<SeriesGhost>& ghosts, std::vector<Section>& sections,
                                     ForecastPlacement placement, const DayDate& today,
                                     const Calendar& calendar) {
    insertGhosts(GhostSections::upcoming, ghosts, sections, placement, today, calendar);
}

void ListModel::insertForecastGhosts(const std::vector<SeriesGhost>& ghosts, std::vector<Section>& sections,
                                     ForecastPlacement placement, const DayDate& today,
                                     const Calendar& calendar) {
    insertGhosts(GhostSections::forecast, ghosts, sections, placement, today, calendar);
}

} // namespace vorlenk
