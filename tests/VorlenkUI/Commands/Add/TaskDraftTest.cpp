/*
 * Checks that a task draft keeps its status and container consistent, whichever of the two is set
 * last. It also covers the conversion to and from a capture destination, and the conditions under
 * which a remembered drop position still applies.
 */
#include "VorlenkUI/Commands/Add/TaskDraft.h"

#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

TEST(TaskDraft, InboxDraftsHaveNoContainer) {
    const CaptureLocation project = CaptureLocation::project(ID<Project>("p"), ID<Area>("home"));
    TaskDraft draft;
    // A new draft is in the Inbox, which cannot go with a container, so setting one raises the
    // status to anytime.
    draft.setContainer(project);
    EXPECT_EQ(draft.status(), GtdStatus::anytime);
    draft.setStatus(GtdStatus::today);
    EXPECT_EQ(draft.container(), project);
    // Removing the container does not send the draft back to the Inbox; today stays.
    draft.setContainer(std::nullopt);
    EXPECT_EQ(draft.status(), GtdStatus::today);
    draft.setContainer(project);
    draft.setStatus(GtdStatus::inbox);
    EXPECT_FALSE(draft.container());
    draft.setContainer(CaptureLocation::inbox());
    EXPECT_FALSE(draft.container());
    EXPECT_EQ(draft.status(), GtdStatus::inbox);

    draft.setContainer(project);
    // An inbox status drops the container by this route too, but the start date is kept.
    draft.setStartSchedule({DayDate{2024, 6, 2}, GtdStatus::inbox});
    EXPECT_FALSE(draft.container());
    EXPECT_EQ(draft.startDate, (DayDate{2024, 6, 2}));
}

TEST(TaskDraft, FromADestination) {
    struct Case {
        CaptureDestination destination;
        GtdStatus status;
        std::optional<CaptureLocation> container;
    };
    const CaptureLocation area = CaptureLocation::area(ID<Area>("home"));
    // A box decides the status when there is one, with or without an area. An area alone gives
    // anytime, and neither gives the Inbox.
    const std::vector<Case> cases{
        {CaptureDestination::inbox(), GtdStatus::inbox, std::nullopt},
        {{std::nullopt, CaptureBox::someday}, GtdStatus::somedayMaybe, std::nullopt},
        {{area, std::nullopt}, GtdStatus::anytime, area},
        {{area, CaptureBox::waiting}, GtdStatus::waitingFor, area},
        {{std::nullopt, std::nullopt}, GtdStatus::inbox, std::nullopt},
    };
    for (const Case& c : cases) {
        const TaskDraft draft(c.destination);
        EXPECT_EQ(draft.status(), c.status);
        EXPECT_EQ(draft.container(), c.container);
    }
    TaskDraft inbox;
    EXPECT_EQ(inbox.destination(), CaptureDestination::inbox());
    TaskDraft someday;
    someday.setStatus(GtdStatus::somedayMaybe);
    EXPECT_EQ(someday.destination(), (CaptureDestination{std::nullopt, CaptureBox::someday}));
}

TEST(TaskDraft, APlacementIsReplayedOnlyWhileStillTrue) {
    TaskDraft draft;
    draft.placement = TaskDraftPlacement{DropTarget{DropTarget::Row{ID<TaskItem>("a"), DropZone::nest}},
                                         GtdStatus::inbox, std::nullopt, QStringLiteral("a")};
    EXPECT_TRUE(draft.placementTarget());
    EXPECT_EQ(draft.placementParentTitle(), QStringLiteral("a"));
    // The placement was made for an inbox draft, so another status hides it. It is kept, though,
    // and counts again once the status returns.
    draft.setStatus(GtdStatus::today);
    EXPECT_FALSE(draft.placementTarget());
    draft.setStatus(GtdStatus::inbox);
    EXPECT_TRUE(draft.placementTarget());
    // The status still matches here; it is the sidebar target that is not replayed, unlike a drop
    // on a row.
    draft.placement->target = DropTarget{DropTarget::Sidebar{SidebarItem::list(GtdList::today)}};
    EXPECT_FALSE(draft.placementTarget());
    draft.title = QStringLiteral(" \n ");
    EXPECT_FALSE(draft.hasTitle());
}

} // namespace
} // namespace vorlenk::test
