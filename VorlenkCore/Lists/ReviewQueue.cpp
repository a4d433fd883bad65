#include "VorlenkCore/Lists/ReviewQueue.h"

#include "Platform/Text/LocalizedNameOrder.h"

#include <algorithm>
#include <array>

namespace vorlenk::ReviewQueue {

bool isInQueue(const Project& project) {
    return !project.isLogged && !project.isTrashed;
}

std::vector<ReviewSection> build(const std::vector<Project>& projects, const QDateTime& now,
                                 const Calendar& calendar, bool includeUpcoming) {
    struct Entry {
        const Project* project;
        std::optional<QDateTime> next;
    };
    std::array<std::vector<Entry>, allReviewGroups.size()> buckets;
    for (const Project& project : projects) {
        if (!isInQueue(project))
            continue;
        const ReviewGroup group = ReviewSchedule::group(project, now, calendar);
        buckets[size_t(group)].push_back({&project, ReviewSchedule::nextReviewDate(project, calendar)});
    }
    const LocalizedNameOrder names;
    std::vector<ReviewSection> result;
    for (const ReviewGroup group : allReviewGroups) {
        std::vector<Entry>& entries = buckets[size_t(group)];
        if (entries.empty() || (group == ReviewGroup::upcoming && !includeUpcoming))
            continue;
        if (group == ReviewGroup::neverReviewed) {
            std::stable_sort(entries.begin(), entries.end(), [&names](const Entry& a, const Entry& b) {
                return names(a.project->name, b.project->name);
            });
        } else {
            std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
                return a.next && b.next && *a.next < *b.next;
            });
        }
        ReviewSection section{group, {}};
        section.projects.reserve(entries.size());
        for (const Entry& entry : entries)
            section.projects.push_back(*entry.project);
        result.push_back(std::move(section));
    }
    return result;
}

std::vector<Project> flatten(const std::vector<ReviewSection>& sections) {
    std::vector<Project> result;
    for (const ReviewSection& section : sections)
        result.insert(result.end(), section.projects.begin(), section.projects.end());
    return result;
}

bool isAllUpToDate(const std::vector<ReviewSection>& sections) {
    return std::none_of(sections.begin(), sections.end(), [](const ReviewSection& section) {
        return isDue(section.group) && !section.projects.empty();
    });
}

} // namespace vorlenk::ReviewQueue
