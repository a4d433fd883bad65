#include "VorlenkCore/Capture/Grammar/CaptureDestination.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const CaptureLocation errands = CaptureLocation::project("p-errands", ID<Area>("a-life"));
const CaptureLocation life = CaptureLocation::area("a-life");
const std::vector<CaptureTarget> targets = {{"Errands", errands}, {"Life", life}};

GtdTransitions::ViewContext view(std::optional<GtdList> list,
                                 std::optional<ID<Project>> project = std::nullopt,
                                 std::optional<ID<Area>> area = std::nullopt) {
    return {list, project, area};
}

} // namespace

TEST(CaptureDestinationTest, SeedFollowsTheView) {
    struct Case {
        GtdTransitions::ViewContext view;
        CaptureDestination seed;
    };
    const std::vector<Case> cases = {
        {view(std::nullopt, ID<Project>("p-errands")), {errands, std::nullopt}},
        {view(GtdList::today, ID<Project>("p-errands"), ID<Area>("a-life")), {errands, std::nullopt}},
        {view(GtdList::today, std::nullopt, ID<Area>("a-life")), {life, std::nullopt}},
        // A selection that is not a target (a completed project, say) falls through.
        {view(GtdList::someday, ID<Project>("p-done")), {std::nullopt, CaptureBox::someday}},
        {view(std::nullopt, std::nullopt, ID<Area>("a-gone")), CaptureDestination::inbox()},
        {view(std::nullopt), CaptureDestination::inbox()},
        {view(GtdList::inbox), CaptureDestination::inbox()},
        {view(GtdList::upcoming), CaptureDestination::inbox()},
        {view(GtdList::today), {std::nullopt, CaptureBox::today}},
        {view(GtdList::anytime), {std::nullopt, CaptureBox::anytime}},
        {view(GtdList::waitingFor), {std::nullopt, CaptureBox::waiting}},
        {view(GtdList::delegated), {std::nullopt, CaptureBox::delegated}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaptureDestination::seed(c.view, targets), c.seed);
    }
}

TEST(CaptureDestinationTest, LineOverridesContainerAndBoxSeparately) {
    const CaptureDestination inProject{errands, std::nullopt};
    const CaptureDestination inToday{std::nullopt, CaptureBox::today};
    CaptureParse boxOnly;
    boxOnly.box = CaptureBox::today;
    CaptureParse projectOnly;
    projectOnly.location = errands;
    CaptureParse inboxOnly;
    inboxOnly.location = CaptureLocation::inbox();

    EXPECT_EQ(CaptureDestination::resolve(inProject, boxOnly),
              (CaptureDestination{errands, CaptureBox::today}));
    EXPECT_EQ(CaptureDestination::resolve(inToday, projectOnly),
              (CaptureDestination{errands, CaptureBox::today}));
    EXPECT_EQ(CaptureDestination::resolve(inToday, inboxOnly),
              (CaptureDestination{CaptureLocation::inbox(), CaptureBox::today}));
    EXPECT_EQ(CaptureDestination::resolve(inProject, CaptureParse{}), inProject);
}

TEST(CaptureDestinationTest, PatchGivesStatusAndContainer) {
    const DayDate start{2025, 3, 14};
    const DayDate due{2025, 3, 20};
    struct Case {
        CaptureDestination destination;
        CaptureTaskPatch patch;
    };
    const std::vector<Case> cases = {
        {{errands, std::nullopt},
         {GtdStatus::anytime, ID<Project>("p-errands"), ID<Area>("a-life"), start, due}},
        {{CaptureLocation::project("p-x", std::nullopt), CaptureBox::waiting},
         {GtdStatus::waitingFor, ID<Project>("p-x"), std::nullopt, start, due}},
        {{life, std::nullopt}, {GtdStatus::anytime, std::nullopt, ID<Area>("a-life"), start, due}},
        {{CaptureLocation::inbox(), CaptureBox::today},
         {GtdStatus::today, std::nullopt, std::nullopt, start, due}},
        {{std::nullopt, CaptureBox::someday},
         {GtdStatus::somedayMaybe, std::nullopt, std::nullopt, start, due}},
        {{std::nullopt, CaptureBox::delegated},
         {GtdStatus::delegated, std::nullopt, std::nullopt, start, due}},
        {{CaptureLocation::inbox(), std::nullopt},
         {GtdStatus::inbox, std::nullopt, std::nullopt, start, due}},
        {{std::nullopt, std::nullopt}, {GtdStatus::inbox, std::nullopt, std::nullopt, start, due}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaptureDestination::taskPatch(c.destination, start, due), c.patch);
    }
    CaptureParse parse;
    parse.startDate = start;
    EXPECT_EQ(CaptureDestination::taskPatch(CaptureDestination::inbox(), parse),
              (CaptureTaskPatch{GtdStatus::inbox, std::nullopt, std::nullopt, start, std::nullopt}));
}
