/*
 * Checks the plain data types behind a list: rows, sections, view state and the model that holds
 * the sections. They are built by hand without a store or window, so each expectation follows from
 * the values given. Rows supply ids and tasks, sections add shading and collapsing on top, and the
 * model gathers the tasks of its sections. Equality and hashing are covered at the end.
 */
#include "VorlenkUI/ListModel/ListModel.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using Position = GroupShade::Position;

// Everything but the id keeps its default, so two tasks with the same id are equal and any
// difference between rows comes from the rows themselves.
TaskItem taskNamed(const char* id) {
    TaskItem task;
    task.id = ID<TaskItem>(id);
    return task;
}

// Id and container key are the same for every section, so sections differ only in kind, rows and
// collapsing.
ListModel::Section sectionOf(ListModel::SectionKind kind, std::vector<ListRow> rows, bool collapsed = false) {
    ListModel::Section section{QStringLiteral("s"), std::move(kind), ContainerKey::uncategorized(),
                               std::move(rows)};
    section.isCollapsed = collapsed;
    return section;
}

TEST(ListModelDataTest, RowsAreKnownByTheirIds) {
    Project project;
    project.id = ID<Project>("p1");
    SeriesGhost ghost;
    ghost.templateId = ID<TaskItem>("tpl");
    // The slot is part of the ghost's id, with month and day padded to two digits, so ghosts of
    // one template stay apart by day.
    ghost.slot = DayDate{2024, 6, 2};
    struct Case {
        ListRow row;
        const char* id;
        // False for rows that show a task without offering it through taskItem(), such as logged
        // rows and context parents.
        bool hasTask;
        bool isSubtask;
    };
    // Task, header, absent parent and subtask rows use the bare task id. The others carry a
    // prefix, so a logged "a" cannot collide with a live "a". A context parent also names its
    // section, since "main" and "project-p1" may both show the same parent.
    const std::vector<Case> cases = {
        {ListRow::task(taskNamed("a")), "a", true, false},
        {ListRow::header(taskNamed("a")), "a", true, false},
        {ListRow::project(project), "project-p1", false, false},
        {ListRow::absentParent(taskNamed("a")), "a", true, false},
        {ListRow::contextParent(taskNamed("a"), QStringLiteral("main")), "context-main-a", false, false},
        {ListRow::contextParent(taskNamed("a"), QStringLiteral("project-p1")), "context-project-p1-a", false,
         false},
        {ListRow::subtask(taskNamed("a")), "a", true, true},
        {ListRow::logged(taskNamed("a")), "logged-a", false, false},
        {ListRow::ghost(ghost), "ghost:tpl:2024-06-02", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.row.id(), QString::fromUtf8(c.id));
        EXPECT_EQ(c.row.taskItem() != nullptr, c.hasTask);
        EXPECT_EQ(c.row.isSubtask(), c.isSubtask);
    }
    // The case takes part in equality: one task as a task row and as a header row are two rows.
    EXPECT_NE(ListRow::task(taskNamed("a")), ListRow::header(taskNamed("a")));
    // The section name takes part in equality as well, even with the same task.
    EXPECT_NE(ListRow::contextParent(taskNamed("a"), QStringLiteral("x")),
              ListRow::contextParent(taskNamed("a"), QStringLiteral("y")));
}

TEST(ListModelDataTest, ProjectGroupsShadeHeaderAndRowsAsOneBlock) {
    Project project;
    project.id = ID<Project>("p1");
    Area area;
    area.id = ID<Area>("a1");
    // Makes rows with the ids "0", "1" and so on.
    const auto rows = [](int count) {
        std::vector<ListRow> result;
        for (int index = 0; index < count; ++index)
            result.push_back(ListRow::task(taskNamed(QByteArray::number(index).constData())));
        return result;
    };
    struct Case {
        const char* name;
        ListModel::Section section;
        // No value means that the section is not shaded at all, as for areas, flat sections and
        // collapsed projects.
        std::optional<Position> header;
        // Four indexes are asked for whatever the number of rows. With three rows the header is
        // first, rows 0 and 1 are mid and row 2 is last; index 3 is past the end and gives mid.
        // With one row, row 0 is last at once.
        std::vector<std::optional<Position>> positions; // indexes 0, 1, 2, 3
    };
    const std::optional<Position> none;
    const std::vector<Case> cases = {
        {"empty project",
         sectionOf(ListModel::SectionKind::projectGroup(project), {}),
         Position::only,
         {Position::mid, Position::mid, Position::mid, Position::mid}},
        {"one row",
         sectionOf(ListModel::SectionKind::projectGroup(project), rows(1)),
         Position::first,
         {Position::last, Position::mid, Position::mid, Position::mid}},
        {"three rows, one past the end",
         sectionOf(ListModel::SectionKind::projectGroup(project), rows(3)),
         Position::first,
         {Position::mid, Position::mid, Position::last, Position::mid}},
        {"collapsed project",
         sectionOf(ListModel::SectionKind::projectGroup(project), rows(3), true),
         none,
         {none, none, none, none}},
        {"area", sectionOf(ListModel::SectionKind::areaGroup(area), rows(3)), none, {none, none, none, none}},
        {"flat", sectionOf(ListModel::SectionKind::flat(), rows(3)), none, {none, none, none, none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.section.headerShadePosition(), c.header);
        for (qsizetype index = 0; index < 4; ++index)
            EXPECT_EQ(c.section.shadePosition(index), c.positions[size_t(index)]) << index;
        // The project is there for project groups alone, and collapsing does not take it away.
        EXPECT_EQ(c.section.project().has_value(), c.section.kind.is<ListModel::SectionKind::ProjectGroup>());
    }
}

TEST(ListModelDataTest, CollapsedSectionsKeepTheirTasks) {
    ListModel model;
    model.sections.push_back(sectionOf(ListModel::SectionKind::flat(),
                                       {ListRow::task(taskNamed("a")), ListRow::logged(taskNamed("l")),
                                        ListRow::contextParent(taskNamed("c"), QStringLiteral("s")),
                                        ListRow::subtask(taskNamed("b"))},
                                       true));
    EXPECT_TRUE(model.sections[0].visibleRows().empty());
    // Of the four rows only a and b count. The logged row and the context parent show a task but
    // offer none to act on.
    ASSERT_EQ(model.tasks().size(), 2u);
    // The tasks keep the order of their rows, so b follows a directly.
    EXPECT_EQ(model.tasks()[1].id, ID<TaskItem>("b"));
    EXPECT_EQ(model.sections[0].tasks(), model.tasks());
    // Being empty is judged by all rows, not by the visible ones, of which there are none here.
    EXPECT_FALSE(model.isEmpty());

    // Logged rows only: no task to act on, but not empty.
    ListModel logged;
    logged.appendLoggedSection({taskNamed("l")}, ID<Project>("p"), false);
    EXPECT_TRUE(logged.tasks().empty());
    EXPECT_FALSE(logged.isEmpty());
    // The section itself stays in the model. Without rows it no longer counts, so the model is
    // empty although it has a section.
    logged.sections.front().rows.clear();
    EXPECT_TRUE(logged.isEmpty());
}

TEST(ListModelDataTest, EveryFieldTakesPartInEquality) {
    ListModel a;
    // The copy starts out equal, so the one field changed next is the only possible cause of the
    // difference.
    ListModel b = a;
    b.createContext.activeList = GtdList::inbox;
    EXPECT_NE(a, b);

    ListModel::ViewState shown;
    shown.loggedTasksShown = true;
    EXPECT_NE(ListModel::ViewState{}, shown);
    // Unequal values may share a hash in general; this pins down that the flag goes into it.
    EXPECT_NE(qHash(ListModel::ViewState{}), qHash(shown));
    ListModel::ViewState folded;
    folded.collapsedTasks.insert(ID<TaskItem>("a"));
    EXPECT_NE(ListModel::ViewState{}, folded);
    // Equal values must have equal hashes, so the copy's set of collapsed tasks has to hash by
    // content.
    EXPECT_EQ(qHash(folded), qHash(ListModel::ViewState(folded)));

    ListModel::Section section = sectionOf(ListModel::SectionKind::flat(), {ListRow::task(taskNamed("a"))});
    ListModel::Section counted = section;
    // The rows stay the same, so the count alone has to make the sections differ.
    counted.matchingCount = 1;
    EXPECT_NE(section, counted);
    EXPECT_EQ(qHash(section), qHash(ListModel::Section(section)));
}

} // namespace
} // namespace vorlenk
