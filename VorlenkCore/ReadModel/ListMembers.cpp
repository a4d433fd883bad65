/*
 * Keeps, for each GTD list, a vector of the live tasks in it and, where the list groups its page,
 * a parallel vector of their places. A whole walk over the snapshot fills them, on several threads
 * for many tasks, while a commit's few rows are spliced into the old vectors by position. Both
 * ways lean on rank order: stretches are joined in it, and the binary searches for rows to take
 * out or put in need it. A finished vector is never written again but replaced by a new one, so
 * copies holding the old one are undisturbed.
 */
#include "VorlenkCore/ReadModel/ListMembers.h"

#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Lists/Grouping/GroupingRule.h"
#include "VorlenkCore/Lists/Grouping/TaskPlaces.h"
#include "VorlenkCore/Lists/ListTally.h"
#include "VorlenkCore/Records/PrefetchingWalk.h"

#include <algorithm>
#include <future>
#include <optional>

namespace vorlenk {

namespace {

bool precedes(const TaskItem* a, const TaskItem* b) {
    return WorkspaceSnapshot::rankPrecedes(*a, *b);
}

// Where the row sits in the members, which are in rank order; none when it is not there.
std::optional<size_t> positionOf(const ListMembers::Members& members, const TaskItem* row) {
    // Rows that rank equal may stand side by side, so the search goes on through them and settles
    // on the address: another version of the same task does not pass for this row.
    for (auto at = std::lower_bound(members.begin(), members.end(), row, precedes);
         at != members.end() && !precedes(row, *at); ++at) {
        if (*at == row)
            return size_t(at - members.begin());
    }
    return std::nullopt;
}

// The values without those at `gone` (ascending), with `landing` put in before the old values at `positions`
// (ascending, one a landing value); the kept values are copied in runs between the positions.
template <class Value>
std::vector<Value> spliced(const std::vector<Value>& old, const std::vector<size_t>& gone,
                           const std::vector<size_t>& positions, const std::vector<Value>& landing) {
    // With old {a, b, c, d}, gone {1}, positions {3} and landing {x}: a is copied, b skipped, c
    // copied, x put in, then d, giving {a, c, x, d}.
    std::vector<Value> result;
    result.reserve(old.size() - gone.size() + landing.size());
    size_t from = 0;
    auto next = gone.begin();
    const auto keepUpTo = [&](size_t to) {
        // A position may stand in `gone` once only: a second time, `from` would already be past it
        // and the range to copy would run backwards.
        for (; next != gone.end() && *next < to; ++next) {
            result.insert(result.end(), old.begin() + std::ptrdiff_t(from),
                          old.begin() + std::ptrdiff_t(*next));
            from = *next + 1;
        }
        if (from < to) {
            result.insert(result.end(), old.begin() + std::ptrdiff_t(from), old.begin() + std::ptrdiff_t(to));
            from = to;
        }
    };
    for (size_t at = 0; at < landing.size(); ++at) {
        keepUpTo(positions[at]);
        result.push_back(landing[at]);
    }
    keepUpTo(old.size());
    return result;
}

// The index serves as the place in allGtdLists, the bit in listBits and the slot in lists_ and
// places_, so the three have to keep one order.
bool groups(size_t list) {
    return GroupingRule::shouldGroup(allGtdLists[list]);
}

// The stretches of a walk over many live tasks, a thread each.
constexpr std::size_t parallelStretches = 4;

} // namespace

ListMembers::ListMembers(const WorkspaceIndexes& indexes, const DayDate& today, qint64 dueSoonDays)
    : today_(today), dueSoonDays_(dueSoonDays) {
    // With the highest possible threshold the walk stays on the calling thread.
    build(indexes, nullptr, std::numeric_limits<std::size_t>::max());
}

ListMembers::ListMembers(const WorkspaceIndexes& indexes, const DayDate& today, qint64 dueSoonDays,
                         ListTally& tally, std::size_t parallelFrom)
    : today_(today), dueSoonDays_(dueSoonDays) {
    build(indexes, &tally, parallelFrom);
}

void ListMembers::build(const WorkspaceIndexes& indexes, ListTally* tally, std::size_t parallelFrom) {
    quint32 grouped = 0;
    for (size_t list = 0; list < allGtdLists.size(); ++list) {
        if (groups(list))
            grouped |= 1u << list;
    }
    const WorkspaceSnapshot& snapshot = *indexes.snapshot;
    // Shared by all the stretches, so it is read from several threads at once.
    const TaskPlaces finder(snapshot.projects, snapshot.areas);
    // What one stretch of the live tasks holds of each list, and its counts.
    struct Stretch {
        std::array<Members, allGtdLists.size()> lists;
        std::array<Places, allGtdLists.size()> places;
        std::optional<ListTally> tally;
    };
    const std::size_t taskCount = snapshot.tasks.size();
    const std::size_t stretchCount = taskCount >= parallelFrom ? parallelStretches : 1;
    std::vector<Stretch> stretches(stretchCount);
    const auto walkStretch = [&](std::size_t which) {
        Stretch& stretch = stretches[which];
        // Each stretch counts into a tally of its own, so no two threads write to the same one;
        // they are added up after the walk.
        if (tally)
            stretch.tally.emplace(tally->today(), tally->dueSoonDays());
        // Each end is the next stretch's start, so no task is missed or walked twice: 10 tasks in
        // 4 stretches give 0-2, 2-5, 5-7 and 7-10.
        const std::size_t from = taskCount * which / stretchCount;
        const std::size_t to = taskCount * (which + 1) / stretchCount;
        walkPrefetching(snapshot.tasks, from, to, [&](const TaskItem& task) {
            const quint32 bits = ListMembership::listBits(task, indexes.parent(task), today_, dueSoonDays_);
            if (bits == 0)
                return;
            if (stretch.tally)
                stretch.tally->addListed(task, bits);
            // A task in several grouped lists has one place in all of them.
            const std::optional<TaskPlace> place =
                bits & grouped ? std::optional(finder.of(task)) : std::nullopt;
            // Ends after the highest bit set: for bits 0b101 it looks at lists 0, 1 and 2.
            for (size_t list = 0; bits >> list; ++list) {
                if (!(bits & (1u << list)))
                    continue;
                stretch.lists[list].push_back(&task);
                // Pushed together with the member, which keeps the place at the same index as its
                // task.
                if (place && groups(list))
                    stretch.places[list].push_back(*place);
            }
        });
    };
    {
        // The threads use locals of this method by reference. Should a stretch throw, the futures
        // from std::async still wait for their threads when destroyed, before those locals go.
        std::vector<std::future<void>> others;
        for (std::size_t which = 1; which < stretchCount; ++which)
            others.push_back(std::async(std::launch::async, walkStretch, which));
        walkStretch(0);
        for (std::future<void>& other : others)
            other.get();
    }
    // The stretches follow each other in snapshot order, so their members joined in turn are too.
    static const auto none = std::make_shared<const Places>();
    for (size_t list = 0; list < allGtdLists.size(); ++list) {
        Members members = std::move(stretches.front().lists[list]);
        Places places = std::move(stretches.front().places[list]);
        for (std::size_t which = 1; which < stretchCount; ++which) {
            members.insert(members.end(), stretches[which].lists[list].begin(),
                           stretches[which].lists[list].end());
            places.insert(places.end(), stretches[which].places[list].begin(),
                          stretches[which].places[list].end());
        }
        lists_[list] = std::make_shared<const Members>(std::move(members));
        // Lists that do not group share one empty vector, so placesOf always has something to
        // refer to.
        places_[list] = groups(list) ? std::make_shared<const Places>(std::move(places)) : none;
    }
    if (tally) {
        for (const Stretch& stretch : stretches)
            tally->add(*stretch.tally);
    }
}

// Reads the members from lists_, which must already be those of `snapshot`.
void ListMembers::placeAll(const WorkspaceSnapshot& snapshot) {
    static const auto none = std::make_shared<const Places>();
    const TaskPlaces finder(snapshot.projects, snapshot.areas);
    for (size_t list = 0; list < lists_.size(); ++list) {
        if (!groups(list)) {
            places_[list] = none;
            continue;
        }
        Places places;
        places.reserve(lists_[list]->size());
        for (const TaskItem* task : *lists_[list])
            places.push_back(finder.of(*task));
        places_[list] = std::make_shared<const Places>(std::move(places));
    }
}

// Works in two passes: the first only collects positions and rows, so giving up there leaves the
// members untouched; the second replaces the vectors of each list concerned.
bool ListMembers::follow(const WorkspaceIndexes& before, const WorkspaceIndexes& now,
                         const std::vector<const TaskItem*>& leaving,
                         const std::vector<const TaskItem*>& arriving) {
    std::array<std::vector<size_t>, allGtdLists.size()> gone;
    std::array<std::vector<const TaskItem*>, allGtdLists.size()> landing;
    for (const TaskItem* row : leaving) {
        // The old parent, day and window give the same bits the row was listed under, and so the
        // lists to look for it in.
        const quint32 bits = ListMembership::listBits(*row, before.parent(*row), today_, dueSoonDays_);
        for (size_t list = 0; bits >> list; ++list) {
            if (!(bits & (1u << list)))
                continue;
            const std::optional<size_t> at = positionOf(*lists_[list], row);
            if (!at)
                return false;
            gone[list].push_back(*at);
        }
    }
    for (const TaskItem* row : arriving) {
        const quint32 bits = ListMembership::listBits(*row, now.parent(*row), today_, dueSoonDays_);
        for (size_t list = 0; bits >> list; ++list) {
            if (bits & (1u << list))
                landing[list].push_back(row);
        }
    }
    // Places are positions among the projects and areas: when those changed, every place is found again.
    const WorkspaceSnapshot& from = *before.snapshot;
    const WorkspaceSnapshot& to = *now.snapshot;
    const bool placesHold = &from == &to || (from.projects == to.projects && from.areas == to.areas);
    std::optional<TaskPlaces> finder;
    for (size_t list = 0; list < lists_.size(); ++list) {
        // An untouched list goes on sharing its vector with earlier copies.
        if (gone[list].empty() && landing[list].empty())
            continue;
        // Positions were collected in the order of `leaving`, while the splice needs them
        // ascending.
        std::sort(gone[list].begin(), gone[list].end());
        // A row named twice is taken out once.
        gone[list].erase(std::unique(gone[list].begin(), gone[list].end()), gone[list].end());
        std::stable_sort(landing[list].begin(), landing[list].end(), precedes);
        const Members& old = *lists_[list];
        // Positions are counted in the old list, before anything is taken out. For ranks 10, 20,
        // 30, where 20 is replaced by a new version and 25 arrives, gone is {1} and these are {1,
        // 2}; the result is 10, new 20, 25, 30.
        std::vector<size_t> at;
        at.reserve(landing[list].size());
        for (const TaskItem* row : landing[list])
            at.push_back(size_t(std::lower_bound(old.begin(), old.end(), row, precedes) - old.begin()));
        if (groups(list) && placesHold) {
            if (!finder)
                finder.emplace(to.projects, to.areas);
            Places landed;
            landed.reserve(landing[list].size());
            for (const TaskItem* row : landing[list])
                landed.push_back(finder->of(*row));
            // The same positions fit both vectors, as a place has its member's index.
            places_[list] = std::make_shared<const Places>(spliced(*places_[list], gone[list], at, landed));
        }
        lists_[list] = std::make_shared<const Members>(spliced(old, gone[list], at, landing[list]));
    }
    // Comes after the loop because it finds places for the new members.
    if (!placesHold)
        placeAll(to);
    return true;
}

} // namespace vorlenk
