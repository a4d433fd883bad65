/*
 * Checks the decision rules of the task list by calling them with hand-built values and comparing
 * what they return, without opening a page. Three small builders make tasks, sections and
 * projects, and most tests run a table of named cases through a rule. The section rules settle
 * headers, insets and visibility, the row rules settle neighbours, fading, spoken values and
 * folds, and the last two tests cover selection tints and scrolling during a drag. No state passes
 * from one test to the next.
 */
#include "VorlenkUI/TaskList/Rules/DragEdgeScroll.h"
#include "VorlenkUI/TaskList/Rules/SoftSelection.h"
#include "VorlenkUI/TaskList/Rules/TaskListRowRules.h"
#include "VorlenkUI/TaskList/Rules/TaskListSectionRules.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

using Kind = ListModel::SectionKind;

// The id doubles as the title, so a test can name a task with one word. The parent is written only
// when one is passed; otherwise the task keeps the parentId it was constructed with.
TaskItem taskNamed(const char* id, std::optional<const char*> parent = std::nullopt) {
    TaskItem task;
    task.id = ID<TaskItem>(id);
    task.title = QString::fromUtf8(id);
    if (parent)
        task.parentId = ID<TaskItem>(*parent);
    return task;
}

ListModel::Section section(const char* id, Kind kind, std::vector<ListRow> rows = {},
                           bool collapsed = false) {
    ListModel::Section s{QString::fromUtf8(id), std::move(kind), ContainerKey{}};
    s.rows = std::move(rows);
    s.isCollapsed = collapsed;
    return s;
}

Project projectNamed(const char* id) {
    Project project;
    project.id = ID<Project>(id);
    project.name = QString::fromUtf8(id);
    return project;
}

// The sections passed in are empty and unfolded, so the answer here comes from the kind alone.
// Status groups are split: the active one has no header while upcoming and someday do, so the
// group's id matters as well as the kind.
TEST(TaskListSectionRulesTest, BareSectionsHaveNoHeaderAndEveryOtherKindHasOne) {
    struct Case {
        const char* name;
        Kind kind;
        bool header;
    };
    const Case cases[] = {
        {"flat", Kind::flat(), false},
        {"loose tags", Kind::looseTags(), false},
        {"active group", Kind::statusGroup(StatusGroupID::active), false},
        {"upcoming group", Kind::statusGroup(StatusGroupID::upcoming), true},
        {"someday group", Kind::statusGroup(StatusGroupID::someday), true},
        {"project group", Kind::projectGroup(projectNamed("p")), true},
        {"area group", Kind::areaGroup(Area{}), true},
        {"date group", Kind::dateGroup(DateBucket::later()), true},
        {"logged", Kind::loggedTasks(ID<Project>("p")), true},
        {"due", Kind::todayDue(), true},
        {"overdue", Kind::overdue(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TaskListSectionRules::hasHeader(section("s", c.kind)), c.header);
    }
}

// The first number is the leading inset and follows the density, 28 compact and 32 normal; the
// second is 4 or 6 for the due section but 0 for the area and project groups.
TEST(TaskListSectionRulesTest, InsetsFollowTheDensityAndGroupsSitFlushOnTop) {
    using Insets = TaskListSectionRules::Insets;
    struct Case {
        const char* name;
        Kind kind;
        RowDensity density;
        Insets insets;
    };
    const Case cases[] = {
        {"due compact", Kind::todayDue(), RowDensity::compact, {28, 4}},
        {"due normal", Kind::todayDue(), RowDensity::normal, {32, 6}},
        {"area compact", Kind::areaGroup(Area{}), RowDensity::compact, {28, 0}},
        {"project normal", Kind::projectGroup(projectNamed("p")), RowDensity::normal, {32, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TaskListSectionRules::headerInsets(c.kind, c.density), c.insets);
    }
    // Rows share the leading inset of the headers at each density, which keeps a title and the
    // rows under it on one edge.
    EXPECT_EQ(TaskListSectionRules::rowLeadingInset(RowDensity::compact), 28);
    EXPECT_EQ(TaskListSectionRules::rowLeadingInset(RowDensity::normal), 32);
}

// The search takes the first section that is shown, in list order, whether or not it has a header.
// In the first case a flat section without rows and a folded flat one are passed over and the
// empty date group is chosen; in the last case the active group is chosen although it is
// headerless.
TEST(TaskListSectionRulesTest, TheLeadingSectionIsTheFirstOneReallyShown) {
    const ListRow row = ListRow::task(taskNamed("a"));
    struct Case {
        const char* name;
        std::vector<ListModel::Section> sections;
        std::optional<QString> leading;
    };
    const Case cases[] = {
        {"bare ones skipped",
         {section("empty", Kind::flat()), section("folded", Kind::flat(), {row}, true),
          section("date-later", Kind::dateGroup(DateBucket::later()))},
         QStringLiteral("date-later")},
        {"a collapsed group counts",
         {section("project-p", Kind::projectGroup(projectNamed("p")), {}, true),
          section("main", Kind::flat(), {row})},
         QStringLiteral("project-p")},
        {"nothing", {}, std::nullopt},
        {"only empty bare ones",
         {section("main", Kind::flat()), section("loose", Kind::looseTags())},
         std::nullopt},
        {"active group with rows",
         {section("status-active", Kind::statusGroup(StatusGroupID::active), {row})},
         QStringLiteral("status-active")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TaskListSectionRules::leadingSectionId(c.sections), c.leading);
    }
}

TEST(TaskListSectionRulesTest, EmptyOrCollapsedFlatSectionsAreLeftOutButEmptyGroupsStay) {
    const ListRow row = ListRow::task(taskNamed("a"));
    EXPECT_FALSE(TaskListSectionRules::isShown(section("main", Kind::flat())));
    EXPECT_FALSE(TaskListSectionRules::isShown(section("main", Kind::flat(), {row}, true)));
    EXPECT_FALSE(TaskListSectionRules::isShown(section("loose", Kind::looseTags())));
    EXPECT_TRUE(TaskListSectionRules::isShown(section("main", Kind::flat(), {row})));
    EXPECT_TRUE(TaskListSectionRules::isShown(section("project-p", Kind::projectGroup(projectNamed("p")))));
    // The active group has neither header nor rows here and still counts as shown, so visibility
    // cannot be worked out from hasHeader() and the row count.
    EXPECT_TRUE(
        TaskListSectionRules::isShown(section("status-active", Kind::statusGroup(StatusGroupID::active))));
}

// Above and below are plain neighbours and cross family borders, so s2 has x below it. The ghost
// under x has no task id to give, so x has nothing below. nextSibling stays within the family: s1
// names s2, s2 names nothing, and par names nothing although x follows it at its own level.
TEST(TaskListRowRulesTest, NeighboursAndTheBlockRowDescribeWhereARowStands) {
    // par with two subtasks, then a plain task, then a ghost without a task.
    SeriesGhost ghost;
    ghost.templateId = ID<TaskItem>("tmpl");
    const ListModel::Section s = section(
        "main", Kind::flat(),
        {ListRow::task(taskNamed("par")), ListRow::subtask(taskNamed("s1", "par")),
         ListRow::subtask(taskNamed("s2", "par")), ListRow::task(taskNamed("x")), ListRow::ghost(ghost)});
    struct Case {
        qsizetype index;
        bool isSubtask;
        std::optional<const char*> above, below, firstChild, parent, nextSibling;
    };
    const Case cases[] = {
        {0, false, std::nullopt, "s1", "s1", std::nullopt, std::nullopt},
        {1, true, "par", "s2", std::nullopt, "par", "s2"},
        {2, true, "s1", "x", std::nullopt, "par", std::nullopt},
        {3, false, "s2", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    const auto id = [](std::optional<const char*> raw) {
        return raw ? std::optional<ID<TaskItem>>(ID<TaskItem>(*raw)) : std::nullopt;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The cases stop at index 3 because the row at index 4 is the ghost, which has no task to
        // dereference.
        const TaskItem task = *s.rows[size_t(c.index)].taskItem();
        EXPECT_EQ(TaskListRowRules::rowAbove(s, c.index), id(c.above));
        EXPECT_EQ(TaskListRowRules::rowBelow(s, c.index), id(c.below));
        const BlockDropRule::Row block = TaskListRowRules::blockRow(s, task, c.index, c.isSubtask);
        EXPECT_EQ(block.firstChild, id(c.firstChild));
        EXPECT_EQ(block.parent, id(c.parent));
        EXPECT_EQ(block.nextSibling, id(c.nextSibling));
    }
    // A collapsed section shows no rows, so no row has neighbours.
    ListModel::Section folded = s;
    folded.isCollapsed = true;
    EXPECT_EQ(TaskListRowRules::rowBelow(folded, 0), std::nullopt);
}

// A list is named only when four things hold: the row is a subtask, the section has a view list,
// the task is in a list of its own, and the two lists differ. Each of the four cases without a
// result breaks one of these.
TEST(TaskListRowRulesTest, ASubtaskFromAnotherListIsDimmedAndNamesItsList) {
    const DayDate today{2024, 6, 1};
    ListModel::Section today_ = section("main", Kind::flat());
    today_.viewList = GtdList::today;
    TaskItem someday = taskNamed("s", "p");
    someday.isInSomedayMaybe = true;
    TaskItem inToday = taskNamed("t", "p");
    inToday.isInToday = true;
    TaskItem nowhere = taskNamed("n", "p");
    struct Case {
        const char* name;
        const TaskItem& task;
        bool isSubtask;
        bool hasList;
        std::optional<GtdList> away;
    };
    const Case cases[] = {
        {"someday subtask on Today", someday, true, true, GtdList::someday},
        {"same list", inToday, true, true, std::nullopt},
        {"no own list", nowhere, true, true, std::nullopt},
        {"not a subtask", someday, false, true, std::nullopt},
        {"page without a list", someday, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on a copy, so clearing the view list for one does not carry over to the
        // next.
        ListModel::Section s = today_;
        if (!c.hasList)
            s.viewList.reset();
        EXPECT_EQ(TaskListRowRules::awayList(s, c.task, c.isSubtask, today), c.away);
        EXPECT_EQ(TaskListRowRules::opacity(s, c.task, c.isSubtask, today), c.away ? 0.55 : 1.0);
    }
}

// Assistive technology hears a subtask row as a subtask, and, while a drag targets a row, where the drop
// would go instead.
TEST(TaskListRowRulesTest, TheRowsValueSaysSubtaskOrTheDropZoneShownOverIt) {
    const QString subtask = TaskListRowRules::subtaskValue();
    EXPECT_EQ(subtask, QStringLiteral("subtask"));
    struct Case {
        const char* name;
        QString rowValue;
        // A zone replaces the row's own value instead of being added to it: a subtask row with the
        // zone after is spoken as drop-after alone.
        std::optional<DropZone> zone;
        QString spoken;
    };
    const Case cases[] = {
        {"a plain row", QString(), std::nullopt, QString()},
        {"a subtask row", subtask, std::nullopt, subtask},
        {"a row the drop goes before", QString(), DropZone::before, QStringLiteral("drop-before")},
        {"a row the drop nests under", QString(), DropZone::nest, QStringLiteral("drop-nest")},
        {"a subtask row the drop goes after", subtask, DropZone::after, QStringLiteral("drop-after")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TaskListRowRules::accessibilityValue(c.rowValue, c.zone), c.spoken);
    }
}

// Only the fold of a subtask's own parent moves its row: from present to gone while folding, the other
// way while unfolding, eased over the fold's duration.
TEST(TaskListRowRulesTest, ASubtaskRowFollowsOnlyItsParentsFold) {
    using Fold = RowMotionStore::TaskFold;
    const ID<TaskItem> parent("par");
    // The last value is the time the fold began, on the same clock as the time passed to
    // foldProgress() below.
    const Fold folding{parent, Fold::Phase::folding, 1, 10.0};
    const Fold unfolding{parent, Fold::Phase::unfolding, 2, 10.0};
    const Fold other{ID<TaskItem>("other"), Fold::Phase::folding, 3, 10.0};
    // subtaskFold() hands the fold back only if its task is the row's parent. A row without a
    // parent, or no running fold, gives nothing, so an unrelated fold leaves the row still.
    EXPECT_EQ(TaskListRowRules::subtaskFold(folding, parent), folding);
    EXPECT_EQ(TaskListRowRules::subtaskFold(other, parent), std::nullopt);
    EXPECT_EQ(TaskListRowRules::subtaskFold(folding, std::nullopt), std::nullopt);
    EXPECT_EQ(TaskListRowRules::subtaskFold(std::nullopt, parent), std::nullopt);

    const double end = 10.0 + RowMotionStore::foldDuration;
    struct Case {
        const char* name;
        std::optional<Fold> fold;
        double now;
        // Progress is the share of the row that is present, 1 for fully there and 0 for gone. No
        // fold counts as 1, and a time past the end of an unfold stays at 1 instead of running
        // beyond it.
        double progress;
    };
    const Case cases[] = {
        {"no fold", std::nullopt, 10.0, 1},
        {"folding, at its start", folding, 10.0, 1},
        {"folding, at its end", folding, end, 0},
        {"unfolding, at its start", unfolding, 10.0, 0},
        {"unfolding, past its end", unfolding, end + 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(TaskListRowRules::foldProgress(c.fold, c.now), c.progress, 1e-9);
    }
    const double halfway = TaskListRowRules::foldProgress(folding, 10.0 + RowMotionStore::foldDuration / 2);
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 0.5) << "the fold eases out: past half its way at half its time";
}

// Without a selection the fill is transparent even in an active window. rgb() ignores alpha, so
// the colour and its strength are checked apart: the accent at about 0.16 while the window is
// active, the label colour at about 0.08 while it is not.
TEST(SoftSelectionTest, TheTintFollowsSelectionAndTheWindowsActivityOverTheGroupShade) {
    const QColor accent(0, 122, 255);
    const QColor label(Qt::black);
    EXPECT_EQ(SoftSelection::fill(false, true, accent, label), QColor(Qt::transparent));
    EXPECT_EQ(SoftSelection::fill(true, true, accent, label).rgb(), accent.rgb());
    EXPECT_NEAR(SoftSelection::fill(true, true, accent, label).alphaF(), 0.16, 0.01);
    EXPECT_EQ(SoftSelection::fill(true, false, accent, label).rgb(), label.rgb());
    EXPECT_NEAR(SoftSelection::fill(true, false, accent, label).alphaF(), 0.08, 0.01);
    struct Case {
        std::optional<GroupShade::Position> shade;
        bool top, bottom;
    };
    const Case cases[] = {
        {GroupShade::Position::first, true, false},
        {GroupShade::Position::mid, false, false},
        {GroupShade::Position::last, false, true},
        {GroupShade::Position::only, true, true},
        {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SoftSelection::roundsTop(c.shade), c.top);
        EXPECT_EQ(SoftSelection::roundsBottom(c.shade), c.bottom);
    }
}

// A list 400 high over 2000 of content, its bands 48 deep: a dragged row held in a band scrolls the
// list, faster the nearer the edge, never past either end.
TEST(DragEdgeScrollTest, AHeldDragScrollsInTheEdgeBandsUpToTheEnds) {
    using View = DragEdgeScroll::View;
    const struct {
        const char* name;
        // In order: the pointer's place within the list, the list's height, the scroll offset, the
        // content's origin and the content's height.
        View view;
        // Signed distance of one step, positive towards the end and at most 20 in size. At 376 the
        // pointer is 24 into the 48 deep band, half way, so 10. At 352.5 the share would be about
        // 0.2 and is raised to 1. At offset 1590 the end lies at 2000 - 400 = 1600, which leaves
        // 10. In the list 100 high the bands are 25 deep, so 90 is 15 in and gives 15 / 25 * 20 =
        // 12.
        double step;
    } cases[] = {
        {"the middle", {200, 400, 500, 0, 2000}, 0},
        {"just outside the bottom band", {352, 400, 500, 0, 2000}, 0},
        {"halfway into the bottom band", {376, 400, 500, 0, 2000}, 10},
        {"on the bottom edge", {400, 400, 500, 0, 2000}, 20},
        {"below the list", {460, 400, 500, 0, 2000}, 20},
        {"the band's inner edge still moves", {352.5, 400, 500, 0, 2000}, 1},
        {"halfway into the top band", {24, 400, 500, 0, 2000}, -10},
        {"above the list", {-30, 400, 500, 0, 2000}, -20},
        {"near the bottom end only to the end", {400, 400, 1590, 0, 2000}, 10},
        {"at the bottom end", {400, 400, 1600, 0, 2000}, 0},
        {"at the top", {0, 400, 0, 0, 2000}, 0},
        {"a content origin above zero", {0, 400, -95, -100, 2000}, -5},
        {"content shorter than the list", {400, 400, 0, 0, 300}, 0},
        {"a short list narrows its bands", {90, 100, 500, 0, 2000}, 12},
        {"an unmeasured list", {10, 0, 0, 0, 2000}, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DragEdgeScroll::step(c.view), c.step) << c.name;
}

} // namespace
} // namespace vorlenk::test
