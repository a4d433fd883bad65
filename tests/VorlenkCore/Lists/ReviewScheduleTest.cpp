/*
 * Checks the date arithmetic behind reviews and the rule for an active project. The next review is
 * the last one plus the project's interval in calendar days, so the local time of day stays the
 * same.
 */
#include "VorlenkCore/Lists/ReviewSchedule.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

TEST(ReviewScheduleTest, AddsTheIntervalInCalendarDays) {
    const QTimeZone berlin("Europe/Berlin");
    const Calendar calendar = Calendar::gregorian(berlin);
    const QDateTime reviewed(QDate(2024, 3, 1), QTime(9, 0), berlin);
    struct Case {
        std::optional<QDateTime> lastReviewedAt;
        std::optional<qint64> interval;
        std::optional<QDateTime> next;
    };
    // A project without an interval gets 14 days, 1 March to 15 March. An interval of 0 is taken
    // as given and makes the review due at once, and without a last review there is no next date,
    // whatever the interval.
    const std::vector<Case> cases = {
        // 9:00 stays 9:00 local across the spring change on 31 March.
        {reviewed, std::nullopt, QDateTime(QDate(2024, 3, 15), QTime(9, 0), berlin)},
        {reviewed, 7, QDateTime(QDate(2024, 3, 8), QTime(9, 0), berlin)},
        {reviewed, 31, QDateTime(QDate(2024, 4, 1), QTime(9, 0), berlin)},
        {reviewed, 0, reviewed},
        {std::nullopt, 7, std::nullopt},
    };
    for (const Case& c : cases) {
        Project project{.id = "p",
                        .name = QStringLiteral("p"),
                        .reviewInterval = c.interval,
                        .lastReviewedAt = c.lastReviewedAt};
        EXPECT_EQ(ReviewSchedule::nextReviewDate(project, calendar), c.next);
    }
}

TEST(ProjectTest, ActiveUnlessCompletedLoggedOrTrashed) {
    struct Case {
        bool completed, logged, trashed, someday;
        bool active;
    };
    // Each flag is set alone, so a flag that is ignored shows up as its own failure. Someday is
    // the one that leaves a project active.
    const std::vector<Case> cases = {
        {true, false, false, false, false}, {false, true, false, false, false},
        {false, false, true, false, false}, {false, false, false, true, true},
        {false, false, false, false, true},
    };
    for (const Case& c : cases) {
        const Project project{.id = "p",
                              .name = QStringLiteral("p"),
                              .isCompleted = c.completed,
                              .isLogged = c.logged,
                              .isTrashed = c.trashed,
                              .isSomedayMaybe = c.someday};
        EXPECT_EQ(project.isActive(), c.active);
    }
}
