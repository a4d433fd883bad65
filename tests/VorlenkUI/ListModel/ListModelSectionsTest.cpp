/*
 * Checks how ListModelBuilder turns rows and groups into sections, and how plan icons and the
 * Today page come out. The first tests call the builder with hand-made tasks and need no store;
 * the plan and Today tests use the fixture's store and reload it after each change. Row order
 * matters throughout, since a context parent applies only to the children that directly follow it,
 * and the id given to its row depends on where else on the page the same task appears.
 */
#include "ListModelFixture.h"
#include "VorlenkUI/ListModel/ListModelBuilder.h"
#include "VorlenkUI/ListModel/PlanIcon.h"

namespace vorlenk {
namespace {

// Makes a task with just an id, a type and possibly a parent. A null parent leaves parentId unset,
// which is what makes the task a top-level one in these tests.
TaskItem child(const char* id, const char* parent, TaskType type = TaskType::task) {
    TaskItem t;
    t.id = ID<TaskItem>(id);
    if (parent)
        t.parentId = ID<TaskItem>(parent);
    t.type = type;
    return t;
}

// Renders bare rows without a section around them, joined by single spaces, so that a run of rows
// can be compared as one string.
std::string rowsOf(const std::vector<ListRow>& rows) {
    QStringList parts;
    for (const ListRow& row : rows)
        parts << test::renderRow(row);
    return parts.join(u' ').toStdString();
}

// The flag set to true on a display row marks it as a context parent; rows without it are ordinary
// ones. A row becomes a subtask only while its parent is the current context parent, and the first
// row that does not fit ends the run. In the second case Q has replaced P, so a is plain and ends
// the run, and b is plain too although its parent is Q.
TEST(ListModelDisplayRowsTest, AContextParentHeadsTheRunOfItsChildren) {
    struct Case {
        const char* name;
        std::vector<DisplayRow> rows;
        std::string expected;
    };
    const DisplayRow p{child("P", nullptr), true};
    const DisplayRow q{child("Q", nullptr), true};
    const std::vector<Case> cases = {
        {"a later child after an unrelated task is plain",
         {p, {child("a", "P")}, {child("b", "P")}, {child("x", nullptr)}, {child("c", "P")}},
         "^P >a >b x c"},
        {"a second context parent replaces the first",
         {p, q, {child("a", "P")}, {child("b", "Q")}},
         "^P ^Q a b"},
        {"headers: a child is a subtask, another a header",
         {p, {child("h", "P", TaskType::header)}, {child("k", nullptr, TaskType::header)}},
         "^P >h #k"},
        {"a lone context parent", {p}, "^P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The builder reads and updates this variable. A fresh one for each case keeps the parent
        // of one case from claiming children in the next.
        std::optional<ID<TaskItem>> contextParent;
        EXPECT_EQ(rowsOf(ListModelBuilder::listRows(c.rows, contextParent)), c.expected);
    }
    // The current context parent carries over to the next run of rows handed over.
    std::optional<ID<TaskItem>> contextParent;
    // Only the effect on contextParent matters here, so the returned rows are dropped.
    ListModelBuilder::listRows({p}, contextParent);
    EXPECT_EQ(contextParent, ID<TaskItem>("P"));
    EXPECT_EQ(rowsOf(ListModelBuilder::listRows({{child("a", "P")}}, contextParent)), ">a");
}

TEST(ListModelDisplayRowsTest, GroupsBecomeSectionsByTheirContainer) {
    Project project;
    project.id = ID<Project>("p1");
    Area area;
    area.id = ID<Area>("a1");
    const DisplayRow parent{child("P", nullptr), true};
    // The same area comes twice, at positions 0 and 3, and P is a context parent in two groups and
    // an ordinary task in the last. This makes section ids and row ids collide unless the builder
    // tells them apart.
    const std::vector<GroupedDisplayRows> groups = {
        {Area{area}, {parent, {child("a", "P")}}},
        {GroupedDisplayRows::Loose{}, {}},
        {Project{project}, {parent, {child("b", "P")}}},
        {Area{area}, {{child("P", nullptr)}}},
    };
    ListModel model;
    // Area section ids end in the position of their group, which gives area-a1-0 and area-a1-3.
    // Since P is listed as a task in the last group, both of its context rows get an id made from
    // their section, such as context-area-a1-0-P. The project id in the second argument puts the
    // flag c on that project's section.
    model.sections = ListModelBuilder::displaySections(groups, {ID<Project>("p1")});
    EXPECT_EQ(test::render(model),
              (std::vector<std::string>{"area-a1-0 area:a1 area-a1 d: context-area-a1-0-P >a",
                                        "main looseTags uncategorized d: ",
                                        "project-p1 project:p1 project-p1 cd: context-project-p1-P >b",
                                        "area-a1-3 area:a1 area-a1 d: P"}));
    // Shown nowhere as a task: the first context parent stays a absent parent.
    model.sections = ListModelBuilder::displaySections({groups[0], groups[1], groups[2]}, {});
    EXPECT_EQ(
        test::renderRows(model),
        (std::vector<std::string>{"area-a1-0: ^P >a", "main: ", "project-p1: context-project-p1-P >b"}));

    // Rows of one snapshot make the same sections, their tasks known by the addresses of their rows.
    const TaskRows::Row p = std::make_shared<const TaskItem>(child("P", nullptr));
    const TaskRows::Row a = std::make_shared<const TaskItem>(child("a", "P"));
    const TaskRows::Row b = std::make_shared<const TaskItem>(child("b", "P"));
    // One and the same row p is used in three groups, because a second row made from an equal task
    // would have another address and not be recognised as P.
    const std::vector<GroupedSharedRows> shared = {
        {Area{area}, {{SharedTask(p), true}, {SharedTask(a), false}}},
        {GroupedSharedRows::Loose{}, {}},
        {Project{project}, {{SharedTask(p), true}, {SharedTask(b), false}}},
        {Area{area}, {{SharedTask(p), false}}},
    };
    // The expected sections repeat those of the copied rows above, so the two ways of building
    // must be changed together.
    model.sections = ListModelBuilder::sharedDisplaySections(shared, {ID<Project>("p1")});
    EXPECT_EQ(test::render(model),
              (std::vector<std::string>{"area-a1-0 area:a1 area-a1 d: context-area-a1-0-P >a",
                                        "main looseTags uncategorized d: ",
                                        "project-p1 project:p1 project-p1 cd: context-project-p1-P >b",
                                        "area-a1-3 area:a1 area-a1 d: P"}));
    // Leaving out the last group again removes the only place where P is a task, so its first row
    // is the absent parent and the second gets an id made from its section.
    model.sections = ListModelBuilder::sharedDisplaySections({shared[0], shared[1], shared[2]}, {});
    EXPECT_EQ(
        test::renderRows(model),
        (std::vector<std::string>{"area-a1-0: ^P >a", "main: ", "project-p1: context-project-p1-P >b"}));
}

class ListModelPlanSectionsTest : public test::ListModelFixture {};

// A layout may name things that the store does not have. A project or area that is not found still
// gets its section and container but is of the flat kind, as with plan-area-gone, while the area
// home gets the area kind. The task id "nowhere" is skipped, and in1 and in2 keep their order
// around it.
TEST_F(ListModelPlanSectionsTest, PlanGroupsBecomeSections) {
    using Group = PlanLayout::Group;
    const std::vector<Group> groups = {
        {Group::Kind::project(ID<Project>("gone")),
         {ID<TaskItem>("in1"), ID<TaskItem>("nowhere"), ID<TaskItem>("in2")}},
        {Group::Kind::area(ID<Area>("gone")), {}},
        {Group::Kind::area(ID<Area>("home")), {ID<TaskItem>("hdr")}},
        {Group::Kind::arealess(), {}},
        {Group::Kind::due(), {ID<TaskItem>("due1")}},
    };
    ListModel model;
    model.sections = ListModelBuilder::planSections(groups, store, {ID<Project>("gone")});
    EXPECT_EQ(test::render(model),
              (std::vector<std::string>{
                  "plan-project-gone flat project-gone cd: in1 in2",
                  "plan-area-gone flat area-gone d: ", "plan-area-home area:home area-home d: #hdr",
                  "plan-arealess flat uncategorized d: ", "plan-due todayDue today-due rd: due1"}));
}

// An icon name is matched without regard to case, so "Folder" and "folder" give the same symbol. A
// plan without an icon and one with an unknown name both fall back to sparkles.
TEST_F(ListModelPlanSectionsTest, PlanGlyphsComeFromTheCollectionIcons) {
    const std::vector<std::pair<std::optional<QString>, const char*>> cases = {
        {std::nullopt, "sparkles"},
        {QStringLiteral("folder"), "folder"},
        {QStringLiteral("Folder"), "folder"},
        {QStringLiteral("zap"), "bolt"},
        {QStringLiteral("no-such-icon"), "sparkles"},
    };
    for (const auto& [id, symbol] : cases) {
        SCOPED_TRACE(id.value_or(QStringLiteral("none")).toStdString());
        EXPECT_EQ(PlanIcon::glyph(id), Glyph::system(QString::fromUtf8(symbol)));
        // The same icon is then stored in a plan and read back through its page, which checks that
        // the page takes its glyph from the same mapping as the direct call.
        Plan plan = *store.plan(ID<Plan>("pl-1"));
        plan.glyph = id;
        put(plan);
        store.sweepTrashAndLoad();
        EXPECT_EQ(page(SidebarItem::plan(ID<Plan>("pl-1"))).glyph, Glyph::system(QString::fromUtf8(symbol)));
    }
}

TEST_F(ListModelPlanSectionsTest, TodayAlwaysBeginsWithItsMainSection) {
    // Only tasks due soon: an empty main section first, then the due section.
    for (const char* id : {"today1", "sub2"}) {
        // Takes the task as the store has it and clears only its Today mark, which empties the
        // main section while the due tasks keep their dates.
        TaskItem t = *store.task(ID<TaskItem>(id));
        t.isInToday = false;
        put(t);
    }
    store.sweepTrashAndLoad();
    EXPECT_EQ(test::render(page(SidebarItem::list(GtdList::today))),
              (std::vector<std::string>{"main flat uncategorized d v=today: ",
                                        "due todayDue today-due rd v=today: due1 daily-1"}));
    for (const char* id : {"due1", "daily-1"}) {
        TaskItem t = *store.task(ID<TaskItem>(id));
        // Without due dates the due section disappears from the page, whereas the main section
        // stays with no rows.
        t.dueDate.reset();
        put(t);
    }
    store.sweepTrashAndLoad();
    EXPECT_EQ(test::render(page(SidebarItem::list(GtdList::today))),
              std::vector<std::string>{"main flat uncategorized d v=today: "});
}

} // namespace
} // namespace vorlenk
