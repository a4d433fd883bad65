#include "VorlenkCore/ReadModel/ListMembers.h"

#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Lists/Grouping/GroupingRule.h"
#include "VorlenkCore/Lists/Grouping/TaskPlaces.h"

#include <algorithm>
#include <optional>

namespace vorlenk {

namespace {

bool precedes(const TaskItem* a, const TaskItem* b) {
    return WorkspaceSnapshot::rankPrecedes(*a, *b);
}

// Where the row sits in the members, which are in rank order; none when it is not there.
std::optional<size_t> positionOf(const ListMembers::Members& members, const TaskItem* row) {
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
    std::vector<Value> result;
    result.reserve(old.size() - gone.size() + landing.size());
    size_t from = 0;
    auto next = gone.begin();
    const auto keepUpTo = [&](size_t to) {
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

bool groups(size_t list) {
    return GroupingRule::shouldGroup(allGtdLists[list]);
}

} // namespace

ListMembers::ListMembers(const WorkspaceIndexes& indexes, const DayDate& today, qint64 dueSoonDays)
    : today_(today), dueSoonDays_(dueSoonDays) {
    std::array<Members, allGtdLists.size()> lists;
    for (const TaskItem& task : indexes.snapshot->tasks) {
        const quint32 bits = ListMembership::listBits(task, indexes.parent(task), today, dueSoonDays);
        for (size_t list = 0; bits >> list; ++list) {
            if (bits & (1u << list))
                lists[list].push_back(&task);
        }
    }
    for (size_t list = 0; list < lists.size(); ++list)
        lists_[list] = std::make_shared<const Members>(std::move(lists[list]));
    placeAll(*indexes.snapshot);
}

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

bool ListMembers::follow(const WorkspaceIndexes& before, const WorkspaceIndexes& now,
                         const std::vector<const TaskItem*>& leaving,
                         const std::vector<const TaskItem*>& arriving) {
    std::array<std::vector<size_t>, allGtdLists.size()> gone;
    std::array<std::vector<const TaskItem*>, allGtdLists.size()> landing;
    for (const TaskItem* row : leaving) {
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
        if (gone[list].empty() && landing[list].empty())
            continue;
        std::sort(gone[list].begin(), gone[list].end());
        // A row named twice is taken out once.
        gone[list].erase(std::unique(gone[list].begin(), gone[list].end()), gone[list].end());
        std::stable_sort(landing[list].begin(), landing[list].end(), precedes);
        const Members& old = *lists_[list];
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
            places_[list] = std::make_shared<const Places>(spliced(*places_[list], gone[list], at, landed));
        }
        lists_[list] = std::make_shared<const Members>(spliced(old, gone[list], at, landing[list]));
    }
    if (!placesHold)
        placeAll(to);
    return true;
}

} // namespace vorlenk
