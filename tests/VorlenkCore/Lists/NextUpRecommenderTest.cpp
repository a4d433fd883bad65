/*
 * Exercises the recommender that picks tasks to do next and gives each a single reason.
 * `candidate` builds a task, stores it for the whole run and hands out a pointer, and `picks` runs
 * the recommender against a fixed day and reduces the result to ids and reasons. One test covers
 * which reason wins, how the picks are ordered and where the limit cuts; the other covers ties
 * between picks with the same reason.
 */
#include "VorlenkCore/Lists/NextUpRecommender.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using R = NextUpReason;
// A Sunday at the end of a month, so the due dates around it cross a month boundary in both
// directions.
const DayDate today{2024, 3, 31};

// Candidates point at tasks their caller keeps: these are kept for the whole run, where they never move.
NextUpRecommender::Candidate candidate(const char* id, const std::function<void(TaskItem&)>& edit,
                                       bool inToday = false) {
    // emplace_back on a deque leaves references to its existing elements valid, which the returned
    // pointers depend on. A vector could move its tasks while growing and leave earlier candidates
    // dangling.
    static std::deque<TaskItem> kept;
    TaskItem& t = kept.emplace_back();
    t.id = ID<TaskItem>(id);
    edit(t);
    return {&t, inToday};
}

std::vector<std::pair<std::string, R>> picks(const std::vector<NextUpRecommender::Candidate>& candidates,
                                             const std::vector<ID<TaskItem>>& order = {}, qint64 dueSoon = 2,
                                             qint64 limit = 100) {
    std::vector<std::pair<std::string, R>> out;
    for (const auto& pick : NextUpRecommender::recommend(candidates, order, today, dueSoon, limit))
        out.emplace_back(pick.task.id.rawValue.toStdString(), pick.reason);
    return out;
}

TEST(NextUpRecommenderTest, OneReasonEachInPriorityOrder) {
    const std::vector<NextUpRecommender::Candidate> candidates = {
        candidate("flagged-late",
                  [](TaskItem& t) {
                      t.isFlagged = true, t.dueDate = DayDate{2024, 3, 30};
                  }),
        candidate("flagged-far",
                  [](TaskItem& t) {
                      t.isFlagged = true, t.dueDate = DayDate{2024, 5, 1};
                  }),
        candidate("far",
                  [](TaskItem& t) {
                      t.dueDate = DayDate{2024, 5, 1};
                  }),
        candidate("starts-other-day",
                  [](TaskItem& t) {
                      t.startDate = DayDate{2024, 3, 30};
                  }),
        candidate("starts-today", [](TaskItem& t) { t.startDate = today; }),
        candidate(
            "in-today", [](TaskItem&) {}, true),
        candidate("soon-2",
                  [](TaskItem& t) {
                      t.dueDate = DayDate{2024, 4, 2};
                  }),
        candidate("soon-1",
                  [](TaskItem& t) {
                      t.dueDate = DayDate{2024, 4, 1};
                  }),
        candidate("today", [](TaskItem& t) { t.dueDate = today; }),
        candidate("late-5",
                  [](TaskItem& t) {
                      t.dueDate = DayDate{2024, 3, 26};
                  }),
        // Across the month and a daylight-saving change in any zone: still whole days.
        candidate("late-leap",
                  [](TaskItem& t) {
                      t.dueDate = DayDate{2024, 2, 29};
                  }),
    };
    // "flagged-late" is both flagged and overdue and gets the overdue reason, which ranks higher.
    // Overdue tasks go from most to fewest days: 29 February to 31 March is 31. Due-soon ones go
    // from nearest to furthest. "far" and "starts-other-day" have no reason and are not picked.
    const auto result = picks(candidates);
    const std::vector<std::pair<std::string, R>> expected = {
        {"late-leap", {R::Overdue{31}}}, {"late-5", {R::Overdue{5}}},  {"flagged-late", {R::Overdue{1}}},
        {"today", {R::DueToday{}}},      {"soon-1", {R::DueSoon{1}}},  {"soon-2", {R::DueSoon{2}}},
        {"flagged-far", {R::Flagged{}}}, {"in-today", {R::InToday{}}}, {"starts-today", {R::StartsToday{}}},
    };
    EXPECT_EQ(result, expected);
    // The third argument is the due-soon window and the fourth the limit. A limit of 0 yields
    // nothing.
    EXPECT_EQ(picks(candidates, {}, 2, 2).size(), 2u);
    EXPECT_TRUE(picks(candidates, {}, 2, 0).empty());
    EXPECT_TRUE(picks({}).empty());
    // With no due-soon window, tomorrow is nothing; today still counts.
    EXPECT_EQ(picks({candidates[7], candidates[8]}, {}, 0),
              (std::vector<std::pair<std::string, R>>{{"today", {R::DueToday{}}}}));
}

TEST(NextUpRecommenderTest, TiesFollowTheTodayOrderThenTheManualOrder) {
    // A null rank leaves the task's order as it was constructed; only tasks missing from the today
    // order need one here.
    auto flagged = [](const char* id, const char* rank) {
        return candidate(id, [rank](TaskItem& t) {
            t.isFlagged = true;
            if (rank)
                t.order = LexoRank::fromRaw(QString::fromUtf8(rank));
        });
    };
    const std::vector<NextUpRecommender::Candidate> candidates = {
        flagged("absent-b", "0|b"), flagged("second", nullptr), flagged("absent-a", "0|a"),
        flagged("first", nullptr)};
    // "first" appears twice and its earlier position counts. If the last one did, "second" would
    // come before it. Tasks not in this list come after those that are, sorted by rank, so
    // "absent-a" precedes "absent-b" despite the input order.
    const std::vector<ID<TaskItem>> order = {ID<TaskItem>("first"), ID<TaskItem>("second"),
                                             ID<TaskItem>("first")};
    std::vector<std::string> ids;
    for (const auto& [id, reason] : picks(candidates, order))
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"first", "second", "absent-a", "absent-b"}));
}

} // namespace
} // namespace vorlenk
