/*
 * Runs scripted walks through NavigationHistory and compares its back list, forward list and
 * current place with the expected ones. Both lists work as stacks: the place that the next step
 * returns is at the end, and the oldest place is at the front of the back list. Small builders
 * make the places, and four shared ones, A, B, C and P, keep the tables short. Further tests cover
 * the size limit, the return values of the steps, and pruning by predicate with its change
 * signals.
 */
#include "VorlenkUI/Navigation/NavigationHistory.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

NavigationPlace list(GtdList list) {
    return {AppView::lists, SidebarItem::list(list)};
}
NavigationPlace project(const char* id) {
    return {AppView::lists, SidebarItem::project(ID<Project>(id))};
}
NavigationPlace view(AppView view) {
    return {view, std::nullopt};
}

// Four places that differ from one another, compared by value. P is the one that the pruning tests
// remove.
const NavigationPlace A = list(GtdList::inbox);
const NavigationPlace B = list(GtdList::today);
const NavigationPlace C = view(AppView::forecast);
const NavigationPlace P = project("p");

// One step of a scripted walk through the history.
struct Step {
    enum Kind { visit, back, forward } kind;
    // Read for visit steps alone, so a back or forward step can be written as {Step::back} and
    // leave it at its default.
    NavigationPlace place{};
};

// A walk and the state expected at its end. The lists are compared in order, so a right set of
// places in the wrong order fails.
struct WalkCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<NavigationPlace> back;
    std::vector<NavigationPlace> forward;
    std::optional<NavigationPlace> current;
};

// In the walk A, B, C, back, back, visit P, the two back steps leave A current with B and C in
// forward. The visit then pushes A onto back and empties forward, which leaves {A}, {} and P.
TEST(NavigationHistoryTest, VisitsAndStepsMovePlacesBetweenTheLists) {
    const std::vector<WalkCase> cases{
        {"first visit", {{Step::visit, A}}, {}, {}, A},
        {"visiting the current place records nothing", {{Step::visit, A}, {Step::visit, A}}, {}, {}, A},
        {"a new place pushes the old one", {{Step::visit, A}, {Step::visit, B}}, {A}, {}, B},
        {"back", {{Step::visit, A}, {Step::visit, B}, {Step::back}}, {}, {B}, A},
        {"back then forward",
         {{Step::visit, A}, {Step::visit, B}, {Step::back}, {Step::forward}},
         {A},
         {},
         B},
        {"back at the start does nothing", {{Step::visit, A}, {Step::back}}, {}, {}, A},
        {"forward at the end does nothing",
         {{Step::visit, A}, {Step::visit, B}, {Step::forward}},
         {A},
         {},
         B},
        {"a visit after going back empties forward",
         {{Step::visit, A}, {Step::visit, B}, {Step::visit, C}, {Step::back}, {Step::back}, {Step::visit, P}},
         {A},
         {},
         P},
        {"visiting the current place keeps forward",
         {{Step::visit, A}, {Step::visit, B}, {Step::back}, {Step::visit, A}},
         {},
         {B},
         A},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        NavigationHistory history;
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Step::visit:
                history.visit(step.place);
                break;
            case Step::back:
                history.goBack();
                break;
            case Step::forward:
                history.goForward();
                break;
            }
        }
        EXPECT_EQ(history.back(), c.back);
        EXPECT_EQ(history.forward(), c.forward);
        EXPECT_EQ(history.current(), c.current);
        // The flags are checked against the table and not against the history's own lists, so a
        // flag that disagrees with its list is caught.
        EXPECT_EQ(history.canGoBack(), !c.back.empty());
        EXPECT_EQ(history.canGoForward(), !c.forward.empty());
    }
}

TEST(NavigationHistoryTest, TheBackListKeepsTheNewestFiftyPlaces) {
    NavigationHistory history;
    // Visits limit + 1 places, numbered from 0. The last one is current and not in the back list,
    // so the list is exactly full here and nothing has been dropped yet.
    for (int index = 0; index <= NavigationHistory::limit; ++index)
        history.visit(project(QByteArray::number(index).constData()));
    ASSERT_EQ(history.back().size(), size_t(NavigationHistory::limit));
    // Pushes place 50 onto the full list, which drops place 0 at the front. Places 1 to 50 remain.
    history.visit(A);
    ASSERT_EQ(history.back().size(), size_t(NavigationHistory::limit));
    EXPECT_EQ(history.back().front(), project("1"));
    EXPECT_EQ(history.back().back(), project("50"));
}

TEST(NavigationHistoryTest, StepsReturnThePlaceOrNothing) {
    NavigationHistory history;
    // With no visit made there is nothing to step to, and the call returns nothing.
    EXPECT_EQ(history.goBack(), std::nullopt);
    history.visit(A);
    history.visit(B);
    EXPECT_EQ(history.goBack(), A);
    EXPECT_EQ(history.goForward(), B);
    EXPECT_EQ(history.goForward(), std::nullopt);
}

// Visiting A, P, A, B leaves back as {A, P, A}. Removing P puts two A next to each other, and they
// merge into one. Visiting A, P, A leaves {A, P} with A current, so after the removal the last A
// would equal the current place and goes too.
TEST(NavigationHistoryTest, PruningDropsPlacesAndTidiesWhatIsLeft) {
    const struct {
        const char* name;
        std::vector<NavigationPlace> visits;
        std::vector<NavigationPlace> back;
    } cases[] = {
        {"neighbours brought together become one", {A, P, A, B}, {A}},
        {"a last place equal to the current one goes", {A, P, A}, {}},
        {"other places stay", {B, P, C, A}, {B, C}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavigationHistory history;
        for (const NavigationPlace& place : c.visits)
            history.visit(place);
        // No row ends on P, so the removal must leave the current place as it was.
        const std::optional<NavigationPlace> current = history.current();
        history.remove([](const NavigationPlace& place) { return place == P; });
        EXPECT_EQ(history.back(), c.back);
        EXPECT_EQ(history.current(), current);
    }
}

TEST(NavigationHistoryTest, PruningAlsoCleansForwardAndNotifiesOnlyOnChange) {
    NavigationHistory history;
    for (const NavigationPlace& place : {A, B, P, C})
        history.visit(place);
    history.goBack();
    history.goBack();
    // After two steps back from C, B is current. P is at the end because it is the next place
    // forward, and C lies behind it.
    ASSERT_EQ(history.forward(), (std::vector<NavigationPlace>{C, P}));
    int backChanges = 0;
    int forwardChanges = 0;
    // Connected after the visits and steps, so the counters see the removal alone.
    QObject::connect(&history, &NavigationHistory::backChanged, [&] { ++backChanges; });
    QObject::connect(&history, &NavigationHistory::forwardChanged, [&] { ++forwardChanges; });
    history.remove([](const NavigationPlace& place) { return place == P; });
    EXPECT_EQ(history.forward(), std::vector<NavigationPlace>{C});
    // Back holds just A, which the predicate does not match, so its signal stays silent.
    EXPECT_EQ(backChanges, 0);
    EXPECT_EQ(forwardChanges, 1);
}

} // namespace
} // namespace vorlenk::test
