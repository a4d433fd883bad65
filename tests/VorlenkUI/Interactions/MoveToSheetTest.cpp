/*
 * Checks the sheet that moves tasks to another list, project or area: its title, its sections and
 * row labels, and what choosing or cancelling does. The sections are built from the store, so
 * their order and the labels' completion follow from the seeded areas, projects and tasks. The
 * last test follows one task through the flow: targets are set on the presentation store, a row's
 * destination is handed to choose, and the targets must be gone afterwards, whether the task moved
 * or not.
 */
#include "VorlenkUI/Interactions/MoveToSheet.h"

#include "VorlenkUI/Trash/TrashFixture.h"
#include "support/StoreCaughtUp.h"

namespace vorlenk::test {
namespace {

// Area a1 "Home" with project h1 "Kitchen" (one of its two tasks completed), area a2 "Work" without
// projects, project lp "Garden" without an area, and Inbox task t.
class MoveToSheetTest : public TrashFixture {
public:
    void seed() override {
        for (const auto& [id, name, rank] :
             {std::tuple{"a1", "Home", "0|a"}, std::tuple{"a2", "Work", "0|b"}}) {
            Area area;
            area.id = ID<Area>(id);
            area.name = QString::fromUtf8(name);
            // The qualified name is needed because the loop's own variable rank hides the helper
            // function of that name.
            area.order = vorlenk::test::rank(rank);
            area.createdAt = area.updatedAt = at(2024, 1, 1);
            put(area);
        }
        Project kitchen = project("h1");
        kitchen.name = QStringLiteral("Kitchen");
        kitchen.areaId = ID<Area>("a1");
        put(kitchen);
        Project garden = project("lp");
        garden.name = QStringLiteral("Garden");
        put(garden);
        // k1 is completed and k2 is open, so Kitchen's completion is 1 of 2, the 0.5 expected of
        // its label.
        for (const auto& [id, done] : {std::pair{"k1", true}, std::pair{"k2", false}}) {
            TaskItem t = task(id);
            t.isAnytime = true, t.projectId = kitchen.id;
            if (done)
                t.isCompleted = true, t.completion = 1, t.completedAt = at(2024, 5, 1);
            put(t);
        }
        TaskItem inbox = task("t");
        inbox.isInInbox = true;
        put(inbox);
    }

    static QStringList titles(const MoveToSheet::Section& section) {
        QStringList out;
        for (const MoveToSheet::Row& row : section.rows)
            out << row.destination.title;
        return out;
    }
};

TEST_F(MoveToSheetTest, TitleCountsTheTasks) {
    // A count of 1 drops the number from the title, while 0 is worded like 3, with the number and
    // the plural.
    EXPECT_EQ(MoveToSheet::title(1), QStringLiteral("Move to"));
    EXPECT_EQ(MoveToSheet::title(3), QStringLiteral("Move 3 Tasks to"));
    EXPECT_EQ(MoveToSheet::title(0), QStringLiteral("Move 0 Tasks to"));
}

TEST_F(MoveToSheetTest, ListsThenLooseProjectsThenEachAreaWithItsProjects) {
    const std::vector<MoveToSheet::Section> sections = MoveToSheet::sections(store);
    // Stops the test when the number is off, since the indexing below would run past the end. The
    // four are the fixed destinations, the loose projects, Home and Work.
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(titles(sections[0]), QStringList({"Inbox", "Today", "Upcoming\u2026", "Anytime", "Someday",
                                                "Waiting For", "Delegated"}));
    for (const MoveToSheet::Row& row : sections[0].rows)
        EXPECT_FALSE(row.label.has_value());
    EXPECT_EQ(titles(sections[1]), QStringList{"Garden"});
    EXPECT_EQ(titles(sections[2]), QStringList({"Home", "Kitchen"}));
    EXPECT_EQ(titles(sections[3]), QStringList{"Work"}) << "an area without projects keeps its row";

    const ContainerRowLabel garden = *sections[1].rows[0].label;
    EXPECT_TRUE(garden.isProject);
    EXPECT_EQ(garden.indent, 0) << "a project without an area is not nested";
    EXPECT_EQ(garden.completion, 0) << "no tasks, an empty ring";
    EXPECT_DOUBLE_EQ(garden.size, 19.125);
    const ContainerRowLabel home = *sections[2].rows[0].label;
    EXPECT_FALSE(home.isProject);
    EXPECT_EQ(home.glyph, QStringLiteral("package"));
    EXPECT_DOUBLE_EQ(home.size, 17);
    // The stroke grows with the label's size: 2.0 * 17 / 24 is about 1.417.
    EXPECT_DOUBLE_EQ(home.strokeWidth, 2.0 * 17 / 24);
    EXPECT_EQ(home.indent, 0);
    const ContainerRowLabel kitchen = *sections[2].rows[1].label;
    EXPECT_EQ(kitchen.indent, 20);
    EXPECT_DOUBLE_EQ(kitchen.completion, 0.5);
    EXPECT_FALSE(kitchen.isProjectCompleted);
}

TEST_F(MoveToSheetTest, AMissingProjectStillGetsALabel) {
    // No project "gone" is seeded, so the title comes from the argument and the state falls back
    // to not completed, with completion 0.
    const ContainerRowLabel label = ContainerRowLabel::make(
        QStringLiteral("Gone"), ContainerRowLabel::Kind::forProject(ID<Project>("gone"), false), store);
    EXPECT_EQ(label.title, QStringLiteral("Gone"));
    EXPECT_FALSE(label.isProjectCompleted);
    EXPECT_EQ(label.completion, 0);
}

TEST_F(MoveToSheetTest, ChoosingMovesAndClosesCancellingMovesNothing) {
    const std::vector<ID<TaskItem>> ids{ID<TaskItem>("t")};
    navigation.presentation().setMoveSheetTargets(MoveSheetTargets{ids});
    MoveToSheet::cancel(navigation.presentation());
    EXPECT_FALSE(navigation.presentation().moveSheetTargets());
    // Lets the store catch up with the database first, so that a move made by mistake would be
    // visible in the next check.
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_TRUE(store.task(ID<TaskItem>("t"))->isInInbox);

    navigation.presentation().setMoveSheetTargets(MoveSheetTargets{ids});
    // Section 2 is Home and its row 1 is Kitchen, whose id h1 is checked after the move.
    const MoveToSheet::Row kitchen = MoveToSheet::sections(store)[2].rows[1];
    published([&] { MoveToSheet::choose(actions.touch(), ids, kitchen.destination); });
    EXPECT_FALSE(navigation.presentation().moveSheetTargets());
    EXPECT_EQ(store.task(ID<TaskItem>("t"))->projectId, ID<Project>("h1"));

    // Upcoming asks for a day instead of moving.
    navigation.presentation().setMoveSheetTargets(MoveSheetTargets{ids});
    // Section 0, row 2 is Upcoming. This call is not expected to change the task, only to open the
    // popover.
    MoveToSheet::choose(actions.touch(), ids, MoveToSheet::sections(store)[0].rows[2].destination);
    EXPECT_FALSE(navigation.presentation().moveSheetTargets());
    ASSERT_TRUE(navigation.presentation().activePopover());
    EXPECT_EQ(navigation.presentation().activePopover()->kind, EditorPopover::Kind::when);
    // The task keeps the project from the earlier choice, as no day has been picked yet.
    EXPECT_EQ(store.task(ID<TaskItem>("t"))->projectId, ID<Project>("h1"));
}

} // namespace
} // namespace vorlenk::test
