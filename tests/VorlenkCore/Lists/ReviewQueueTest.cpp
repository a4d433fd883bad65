/*
 * Pins down how projects are sorted into review sections and how their review dates are put into
 * words. ReviewSchedule judges a single project against a given now and calendar, and ReviewQueue
 * builds ordered sections from a whole list of projects. The tests run on a fixed moment in
 * Berlin, eleven days before the clocks go forward, so hours and calendar days can be told apart.
 */
#include "VorlenkCore/Lists/ReviewQueue.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// Must stay above calendar and now: globals in one source file are initialised in order of
// definition, and both are built from it.
const QTimeZone berlin("Europe/Berlin");
const Calendar calendar = Calendar::gregorian(berlin);
// Wednesday 20 March 2024, 12:00 in Berlin.
const QDateTime now(QDate(2024, 3, 20), QTime(12, 0), berlin);

// Dates the last review back from the wanted next one, so the schedule's own addition leads to
// nextReview again: for 20 March 12:00 and 7 days it stores 13 March 12:00. The interval may be
// null only when nextReview is null too, because it is dereferenced here.
Project reviewed(const char* id, std::optional<QDateTime> nextReview, std::optional<qint64> interval = 7) {
    Project project{.id = id, .name = QString::fromUtf8(id), .reviewInterval = interval};
    if (nextReview)
        project.lastReviewedAt = nextReview->addDays(-*interval);
    return project;
}

TEST(ReviewScheduleTest, GroupsByWhenTheNextReviewFalls) {
    struct Case {
        std::optional<QDateTime> next;
        ReviewGroup group;
    };
    // Both limits are inclusive: exactly three days ahead is still dueSoon, one second more is
    // thisWeek. Ten days and 23 hours ahead is 31 March 12:00 local, as that night is an hour
    // short, and still thisWeek; one real hour later is upcoming.
    const std::vector<Case> cases = {
        {std::nullopt, ReviewGroup::neverReviewed},
        {now.addSecs(-1), ReviewGroup::overdue},
        {now, ReviewGroup::dueSoon},
        {now.addDays(3), ReviewGroup::dueSoon},
        {now.addDays(3).addSecs(1), ReviewGroup::thisWeek},
        {now.addSecs(10 * 86400 + 23 * 3600), ReviewGroup::thisWeek},
        {now.addSecs(11 * 86400), ReviewGroup::upcoming},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReviewSchedule::group(reviewed("p", c.next), now, calendar), c.group);
    // Three calendar days across the spring change are 71 hours.
    const QDateTime saturday(QDate(2024, 3, 30), QTime(12, 0), berlin);
    EXPECT_EQ(ReviewSchedule::group(reviewed("p", saturday.addSecs(71 * 3600)), saturday, calendar),
              ReviewGroup::dueSoon);
    // An hour past the limit: 72 hours end on 2 April at 13:00, not 12:00. A limit counted as 3
    // times 86400 seconds would wrongly keep this in dueSoon.
    EXPECT_EQ(ReviewSchedule::group(reviewed("p", saturday.addSecs(72 * 3600)), saturday, calendar),
              ReviewGroup::thisWeek);
}

TEST(ReviewScheduleTest, RelativeDatesCountFlooredWholeDays) {
    using R = ReviewRelativeDate;
    struct Case {
        qint64 hours;
        R relative;
    };
    // Rounding goes down, not towards zero. 12 hours ahead is 0 days and so Today, though the date
    // is already the 21st; 12 hours ago is -0.5, floored to -1 and so DayAgo; -25 hours gives -2
    // and -50 gives -3.
    const std::vector<Case> cases = {
        {12, {R::Today{}}},   {30, {R::Tomorrow{}}},  {50, {R::InDays{2}}},   {-12, {R::DayAgo{}}},
        {-24, {R::DayAgo{}}}, {-25, {R::DaysAgo{2}}}, {-50, {R::DaysAgo{3}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReviewSchedule::relativeDate(reviewed("p", now.addSecs(c.hours * 3600)), now, calendar),
                  c.relative)
            << c.hours;
    }
    EXPECT_EQ(ReviewSchedule::relativeDate(reviewed("p", std::nullopt), now, calendar), R{R::Never{}});
}

TEST(ReviewScheduleTest, DaysSinceReviewCountsCalendarDays) {
    Project project{.id = "p"};
    EXPECT_EQ(ReviewSchedule::daysSinceReview(project, now, calendar), std::nullopt);
    // Two minutes after the review but on the next date, which counts as 1: dates are compared
    // here, not elapsed time as in relativeDate.
    const QDateTime justAfterMidnight(QDate(2024, 3, 20), QTime(0, 1), berlin);
    project.lastReviewedAt = QDateTime(QDate(2024, 3, 19), QTime(23, 59), berlin);
    EXPECT_EQ(ReviewSchedule::daysSinceReview(project, justAfterMidnight, calendar), 1);
    project.lastReviewedAt = now.addSecs(3600);
    EXPECT_EQ(ReviewSchedule::daysSinceReview(project, now, calendar), 0);
    // A review dated in the future gives 0, never a negative count.
    project.lastReviewedAt = now.addDays(2);
    EXPECT_EQ(ReviewSchedule::daysSinceReview(project, now, calendar), 0);
}

TEST(ReviewQueueTest, SectionsInGroupOrderSortedByNameOrNextReview) {
    Project logged = reviewed("logged", now.addDays(-1));
    // Its next review was a day ago, so it would show under overdue if the flag did not keep it
    // out.
    logged.isLogged = true;
    Project trashed = reviewed("trashed", std::nullopt);
    trashed.isTrashed = true;
    Project completed = reviewed("completed", now.addDays(-2));
    completed.isCompleted = true;
    Project sameName = reviewed("gamma", std::nullopt);
    // The helper uses one text for both id and name, so the id is replaced to get two projects
    // that share a name.
    sameName.id = ID<Project>("gamma-2");
    const std::vector<Project> projects = {reviewed("gamma", std::nullopt),
                                           reviewed("late-b", now.addDays(-1)),
                                           reviewed("Beta", std::nullopt),
                                           logged,
                                           trashed,
                                           reviewed("alpha", std::nullopt),
                                           reviewed("late-a", now.addDays(-1)),
                                           completed,
                                           sameName,
                                           reviewed("far", now.addDays(30)),
                                           reviewed("soon", now.addDays(2)),
                                           reviewed("week", now.addDays(6))};
    // Prints ids instead of names, since the two gammas could not be told apart otherwise.
    auto render = [](const std::vector<ReviewSection>& sections) {
        QStringList parts;
        for (const ReviewSection& section : sections) {
            QStringList ids;
            for (const Project& project : section.projects)
                ids << project.id.rawValue;
            parts << toRaw(section.group) + QStringLiteral(": ") + ids.join(u' ');
        }
        return parts.join(QStringLiteral(" | ")).toStdString();
    };
    const auto withUpcoming = ReviewQueue::build(projects, now, calendar, true);
    // Never reviewed projects go by name without regard to case, so Beta follows alpha. Overdue
    // ones go by next review: completed is two days late and leads, while late-b and late-a tie
    // and keep their input order. A completed project still counts; logged and trashed ones do
    // not.
    EXPECT_EQ(render(withUpcoming),
              "neverReviewed: alpha Beta gamma gamma-2 | overdue: completed late-b late-a | "
              "dueSoon: soon | thisWeek: week | upcoming: far");
    const auto without = ReviewQueue::build(projects, now, calendar, false);
    EXPECT_EQ(render(without), "neverReviewed: alpha Beta gamma gamma-2 | overdue: completed late-b late-a | "
                               "dueSoon: soon | thisWeek: week");
    EXPECT_FALSE(ReviewQueue::isAllUpToDate(without));
    EXPECT_TRUE(ReviewQueue::isAllUpToDate({}));
    // Upcoming reviews alone do not stop the queue from being up to date.
    EXPECT_TRUE(ReviewQueue::isAllUpToDate(
        ReviewQueue::build({reviewed("far", now.addDays(30))}, now, calendar, true)));
    // 4 never reviewed, 3 overdue, 1 due soon and 1 this week.
    EXPECT_EQ(ReviewQueue::flatten(without).size(), 9u);
}

} // namespace
} // namespace vorlenk
