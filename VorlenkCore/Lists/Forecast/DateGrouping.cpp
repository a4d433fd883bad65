/*
 * Sorts dated tasks and projects into the sections of a forecast that starts today. `BucketEnds`
 * turns today into five boundary days once, and its `bucket` files a day against them. `groups`
 * first files the tasks by bucket and emits their sections in `bucketOrder`, then adds each
 * project to the section with the same bucket or opens one. `label` and `firstDay` turn a bucket
 * back into a heading and a day, and need the same today the bucket was made with.
 */
#include "VorlenkCore/Lists/Forecast/DateGrouping.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Dates/DateTexts.h"

#include <QHash>
#include <algorithm>

namespace vorlenk {

namespace {

// `index` is the place in the input list; `item` points into that list, which must outlive this
// entry and stay unmoved.
template <class Item> struct Dated {
    size_t index;
    DayDate date;
    const Item* item;
};

template <class Item> void sortByDay(std::vector<Dated<Item>>& dated) {
    // std::sort is not stable, so the input index breaks ties and items of one day keep their
    // input order.
    std::sort(dated.begin(), dated.end(), [](const Dated<Item>& a, const Dated<Item>& b) {
        return a.date != b.date ? a.date < b.date : a.index < b.index;
    });
}

// The last day of each bucket after today's week, worked out once for a whole list of days.
struct BucketEnds {
    DayDate week;
    DayDate nextWeek;
    DayDate month;
    DayDate nextMonth;
    DayDate nextMonthEnd;

    // For today 10 June the week ends on 16 June, next week on 23 June, the month on 30 June and
    // next month on 31 July. `nextMonthEnd` is computed from `nextMonth`, so that member must stay
    // declared before it.
    BucketEnds(const DayDate& today, const Calendar& calendar)
        : week(today.addingDays(6)), nextWeek(today.addingDays(13)), month(today.lastOfMonth(calendar)),
          nextMonth(today.firstOfNextMonth(calendar)), nextMonthEnd(nextMonth.lastOfMonth(calendar)) {}

    // The first limit not passed wins, which matters near a month's end. For today 25 June next
    // week runs to 8 July, past 30 June, so the rest of the month gets nothing and 9 July falls in
    // July's bucket. A day before today also gets a day bucket; `groups` drops such days
    // beforehand.
    DateBucket bucket(const DayDate& day) const {
        if (day <= week) {
            return DateBucket::day(day);
        }
        if (day <= nextWeek) {
            return DateBucket::nextWeek();
        }
        if (day <= month) {
            return DateBucket::restOfMonth();
        }
        if (day <= nextMonthEnd) {
            return DateBucket::month(nextMonth);
        }
        return DateBucket::later();
    }
};

} // namespace

DateBucket DateGrouping::bucket(const DayDate& day, const DayDate& today, const Calendar& calendar) {
    return BucketEnds(today, calendar).bucket(day);
}

// The month entry must be built from the same day as in `BucketEnds`, because `groups` looks
// buckets up by equality; a mismatch would leave out that section's tasks.
std::array<DateBucket, 11> DateGrouping::bucketOrder(const DayDate& today, const Calendar& calendar) {
    return {DateBucket::day(today),
            DateBucket::day(today.addingDays(1)),
            DateBucket::day(today.addingDays(2)),
            DateBucket::day(today.addingDays(3)),
            DateBucket::day(today.addingDays(4)),
            DateBucket::day(today.addingDays(5)),
            DateBucket::day(today.addingDays(6)),
            DateBucket::nextWeek(),
            DateBucket::restOfMonth(),
            DateBucket::month(today.firstOfNextMonth(calendar)),
            DateBucket::later()};
}

std::vector<DateGroup> DateGrouping::groups(const TaskRows& tasks, const std::vector<Project>& projects,
                                            const DayDate& today, const Calendar& calendar,
                                            ForecastPlacement placement) {
    const BucketEnds ends(today, calendar);
    QHash<DateBucket, std::vector<Dated<TaskItem>>> filed;
    for (size_t i = 0; i < tasks.size(); ++i) {
        const std::optional<DayDate> day = placementDate(placement, tasks[i]);
        // Tasks without a day and those before today are left out; today itself counts.
        if (day && *day >= today) {
            filed[ends.bucket(*day)].push_back({i, *day, &tasks[i]});
        }
    }

    std::vector<DateGroup> result;
    for (const DateBucket& each : bucketOrder(today, calendar)) {
        auto found = filed.find(each);
        if (found == filed.end()) {
            continue;
        }
        sortByDay(found.value());
        DateGroup group{each};
        group.tasks.reserve(found->size());
        for (const Dated<TaskItem>& dated : found.value()) {
            group.tasks.push_back(tasks.row(dated.index));
        }
        result.push_back(std::move(group));
    }

    std::vector<Dated<Project>> dated;
    for (size_t j = 0; j < projects.size(); ++j) {
        const Project& project = projects[j];
        // Strictly later than today, unlike tasks: a project that starts today is not listed, one
        // that starts tomorrow is.
        if (!project.isSomedayMaybe && project.startDate && *project.startDate > today) {
            dated.push_back({j, *project.startDate, &project});
        }
    }
    sortByDay(dated);
    for (const Dated<Project>& each : dated) {
        const DateBucket target = ends.bucket(each.date);
        // A linear search is enough, as there are at most eleven sections.
        auto group = std::find_if(result.begin(), result.end(),
                                  [&](const DateGroup& candidate) { return candidate.bucket == target; });
        if (group != result.end()) {
            group->projects.push_back(*each.item);
        } else {
            result.push_back(DateGroup{target, {}, {*each.item}});
        }
    }
    return result;
}

QString DateGrouping::label(const DateBucket& bucket, const DayDate& today, const Calendar& calendar,
                            const QLocale& locale) {
    return std::visit(Overloaded{
                          [&](const DateBucket::Day& b) {
                              if (b.day == today) {
                                  return QStringLiteral("Today");
                              }
                              if (b.day == today.addingDays(1)) {
                                  return QStringLiteral("Tomorrow");
                              }
                              return formatted(b.day, DateTexts::headingDayPattern, calendar, locale);
                          },
                          [](const DateBucket::NextWeek&) { return QStringLiteral("Next Week"); },
                          [](const DateBucket::RestOfMonth&) { return QStringLiteral("Rest of Month"); },
                          [&](const DateBucket::Month& b) {
                              return formatted(b.firstDay, DateTexts::headingMonthPattern, calendar, locale);
                          },
                          [](const DateBucket::Later&) { return QStringLiteral("Later"); },
                      },
                      bucket.value);
}

QString DateGrouping::formatted(const DayDate& day, QStringView pattern, const Calendar& calendar,
                                const QLocale& locale) {
    return DateTexts::fixedDay(day, pattern, calendar, locale);
}

// Follows the limits in `BucketEnds`: next week starts the day after `week` (today + 6), the rest
// of the month the day after `nextWeek` (today + 13).
DayDate DateGrouping::firstDay(const DateBucket& bucket, const DayDate& today) {
    return std::visit(Overloaded{[](const DateBucket::Day& day) { return day.day; },
                                 [](const DateBucket::Month& month) { return month.firstDay; },
                                 [&](const DateBucket::NextWeek&) { return today.addingDays(7); },
                                 [&](const DateBucket::RestOfMonth&) { return today.addingDays(14); },
                                 [](const DateBucket::Later&) {
                                     return DayDate{9999, 12, 31};
                                 }},
                      bucket.value);
}

} // namespace vorlenk
