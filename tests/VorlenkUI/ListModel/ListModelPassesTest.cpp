/*
 * Runs the passes that arrange subtasks in a list model over small hand-made sections. modelOf
 * turns short row texts into a model whose tasks come from the fixture's store, a pass edits that
 * model in place, and renderRows gives the text to compare. Most cases use one family, par with
 * its subtasks sub1 and sub2. The last test chains two passes, and their order matters there:
 * subtasks are gathered under parents before folding is applied.
 */
#include "ListModelFixture.h"

namespace vorlenk {
namespace {

using test::renderRows;

// Hand-made sections over the fixture's tasks, so each pass is seen on its own. Rows are written as
// the renderer shows them: "a" a task row, "#a" a header, "^a" a absent parent, ">a" a subtask,
// "context-s-a" a context parent of section s.
class ListModelPassesTest : public test::ListModelFixture {
public:
    // With `live`, the rows hold the store's own live rows rather than copies of them.
    ListRow rowOf(const QString& text, bool live = false) {
        // The text must name a task that store holds, because the copying branch dereferences the
        // lookup.
        const auto taskOf = [&](QStringView raw) {
            const ID<TaskItem> id(raw.toString());
            return live ? SharedTask(store.taskRow(id)) : SharedTask(*store.task(id));
        };
        if (text.startsWith(u'#'))
            return ListRow::header(taskOf(QStringView(text).mid(1)));
        if (text.startsWith(u'^'))
            return ListRow::absentParent(taskOf(QStringView(text).mid(1)));
        if (text.startsWith(u'>'))
            return ListRow::subtask(taskOf(QStringView(text).mid(1)));
        // The last hyphen separates the two ids: "context-later-par" has it at 13, so the task is
        // "par" and the section, 5 characters from position 8, is "later". A section id may
        // contain hyphens, the task id may not.
        if (text.startsWith(QLatin1String("context-"))) {
            const qsizetype cut = text.lastIndexOf(u'-');
            return ListRow::contextParent(taskOf(QStringView(text).mid(cut + 1)), text.mid(8, cut - 8));
        }
        return ListRow::task(taskOf(text));
    }

    // The trailing fields have defaults, so a case can stop after its rows; one that sets just the
    // status group passes {} for the view list.
    struct SectionSpec {
        const char* id;
        std::vector<const char*> rows;
        std::optional<GtdList> viewList{};
        std::optional<StatusGroupID> statusGroup{};
    };

    ListModel modelOf(const std::vector<SectionSpec>& specs, bool live = false) {
        ListModel model;
        for (const SectionSpec& spec : specs) {
            ListModel::Section section{QString::fromUtf8(spec.id), ListModel::SectionKind::flat(),
                                       ContainerKey::uncategorized()};
            for (const char* row : spec.rows)
                section.rows.push_back(rowOf(QString::fromUtf8(row), live));
            section.viewList = spec.viewList;
            section.statusGroup = spec.statusGroup;
            model.sections.push_back(std::move(section));
        }
        return model;
    }
};

struct PassCase {
    const char* name;
    std::vector<ListModelPassesTest::SectionSpec> sections;
    std::vector<std::string> expected;
};

// Subtasks are added as task rows behind their parent, without the ">" marker. With a view list
// set, a subtask that has a list of its own is left out: under anytime, par brings sub1 but not
// sub2. A subtask that is already in the section stays where it is.
TEST_F(ListModelPassesTest, FilteredSubtasksFollowTheirTopLevelParent) {
    const std::vector<PassCase> cases = {
        {"every missing subtask off a list page", {{"s", {"par", "in1"}}}, {"s: par sub1 sub2 in1"}},
        // sub2 is in Today on its own.
        {"only subtasks without a list of their own on a list page",
         {{"s", {"par", "in1"}, GtdList::anytime}},
         {"s: par sub1 in1"}},
        {"a subtask already present is not added again",
         {{"s", {"in1", "sub2", "par"}}},
         {"s: in1 sub2 par sub1"}},
        {"other rows add nothing", {{"s", {"^par", ">sub1", "sub2"}}}, {"s: ^par >sub1 sub2"}},
        {"each section on its own",
         {{"a", {"par"}}, {"b", {"par"}}},
         {"a: par sub1 sub2", "b: par sub1 sub2"}},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        ListModel model = modelOf(c.sections);
        model.insertFilteredSubtasks(store);
        EXPECT_EQ(renderRows(model), c.expected);
    }
}

// In the first case sub1 is at position 1, so ^par goes there with sub1 behind it, and sub2 moves
// up from position 3, which leaves in2 last.
TEST_F(ListModelPassesTest, SubtasksOfParentsOffThePageGatherUnderAbsentParents) {
    // When par has a task row in another section, the subtask rows are removed instead of
    // gathered, and a section emptied that way stays in the model. Different status groups prevent
    // this: par under active does not take sub2 out of upcoming, which gets a context parent
    // instead.
    const std::vector<PassCase> cases = {
        {"the absent parent stands where the first subtask stood",
         {{"s", {"in1", "sub1", "in2", "sub2"}}},
         {"s: in1 ^par >sub1 >sub2 in2"}},
        {"a parent shown at the top level takes its subtasks",
         {{"a", {"par"}}, {"b", {"sub2", "in1"}}},
         {"a: par", "b: in1"}},
        {"a parent needed in two sections is a context parent in the second",
         {{"a", {"sub1"}}, {"b", {"in1", "sub2"}}},
         {"a: ^par >sub1", "b: in1 context-b-par >sub2"}},
        {"a parent present only in another status group does not count",
         {{"active", {"par"}, {}, StatusGroupID::active}, {"later", {"sub2"}, {}, StatusGroupID::upcoming}},
         {"active: par", "later: context-later-par >sub2"}},
        {"the same status group counts",
         {{"a", {"par"}, {}, StatusGroupID::upcoming}, {"b", {"sub2"}, {}, StatusGroupID::upcoming}},
         {"a: par", "b: "}},
        {"a absent parent whose task also has a header row is a context parent",
         {{"a", {"sub1"}}, {"b", {"#par"}}},
         {"a: context-a-par >sub1", "b: #par"}},
        {"sections without subtask rows are left alone",
         {{"a", {"in1", "^par", ">sub1"}}},
         {"a: in1 ^par >sub1"}},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        ListModel model = modelOf(c.sections);
        model.insertAbsentParents(store);
        EXPECT_EQ(renderRows(model), c.expected);
    }
}

TEST_F(ListModelPassesTest, ASubtaskWhoseParentIsGoneStaysATaskRow) {
    // The copy is not written to the database, and its parent "gone" has no record, so its row is
    // pushed into the section directly instead of going through rowOf.
    TaskItem orphan = *store.task(ID<TaskItem>("in1"));
    orphan.id = ID<TaskItem>("orphan");
    orphan.parentId = ID<TaskItem>("gone");
    ListModel model = modelOf({{"s", {"in2"}}});
    model.sections[0].rows.push_back(ListRow::task(orphan));
    model.insertAbsentParents(store);
    EXPECT_EQ(renderRows(model), std::vector<std::string>{"s: in2 orphan"});
}

// For a task row the collapsed set decides whether subtasks are added; for an absent parent, whose
// subtasks are rows already, whether they are removed. Removal ends with those subtasks, so in1
// behind them stays.
TEST_F(ListModelPassesTest, SubtasksUnfoldUnderTheirTasks) {
    struct Case {
        const char* name;
        std::vector<ListModelPassesTest::SectionSpec> sections;
        QSet<ID<TaskItem>> collapsed;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"an unfolded task lists its subtasks",
         {{"s", {"in1", "par", "in2"}}},
         {},
         {"s: in1 par >sub1 >sub2 in2"}},
        {"a folded task lists none", {{"s", {"par"}}}, test::taskIds({"par"}), {"s: par"}},
        {"a folded absent parent hides the subtasks after it",
         {{"s", {"^par", ">sub1", ">sub2", "in1"}}},
         test::taskIds({"par"}),
         {"s: ^par in1"}},
        {"an unfolded absent parent keeps them",
         {{"s", {"^par", ">sub1", ">sub2"}}},
         {},
         {"s: ^par >sub1 >sub2"}},
        {"a context parent never hides its children",
         {{"s", {"context-s-par", ">sub1"}}},
         test::taskIds({"par"}),
         {"s: context-s-par >sub1"}},
        {"header rows are not opened", {{"s", {"#par"}}}, {}, {"s: #par"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListModel model = modelOf(c.sections);
        model.expandSubtasks(c.collapsed, store);
        EXPECT_EQ(renderRows(model), c.expected);
    }
}

TEST_F(ListModelPassesTest, AStatusGroupSectionListsOnlyTheSubtasksOfItsGroup) {
    // Give sub1 a start after today: under the active parent it is upcoming.
    TaskItem sub1 = *store.task(ID<TaskItem>("sub1"));
    sub1.startDate = DayDate{2024, 6, 10};
    put(sub1);
    // store was loaded in SetUp and is loaded again so that the pass works with the new start
    // date.
    store.sweepTrashAndLoad();
    // sub1 starts on 10 June and belongs to the upcoming section, sub2 is in Today and belongs to
    // the active one, and the section without a status group takes both.
    ListModel model = modelOf({{"active", {"par"}, {}, StatusGroupID::active},
                               {"upcoming", {"par"}, {}, StatusGroupID::upcoming},
                               {"plain", {"par"}}});
    model.expandSubtasks({}, store);
    EXPECT_EQ(renderRows(model), (std::vector<std::string>{"active: par >sub2", "upcoming: par >sub1",
                                                           "plain: par >sub1 >sub2"}));
}

// The row of par in a stays an absent parent and its second one, in b, becomes a context parent.
// In c, ^in1 changes because in1 already has a task row.
TEST_F(ListModelPassesTest, ContextParentsAreScopedByTheirSection) {
    ListModel model = modelOf({{"a", {"^par"}}, {"b", {"^par", ">sub1"}}, {"c", {"in1", "^in1"}}});
    model.markContextParents();
    EXPECT_EQ(renderRows(model),
              (std::vector<std::string>{"a: ^par", "b: context-b-par >sub1", "c: in1 context-c-in1"}));
    std::vector<QString> ids;
    for (const ListModel::Section& section : model.sections)
        for (const ListRow& row : section.rows)
            ids.push_back(row.id());
    // A set drops duplicates, so equal sizes mean that no two rows in the model share an id.
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), qsizetype(ids.size()));
}

// Pages made of the store's own live rows know a task by the address of its row, pages holding copies by
// its id: both give the same rows.
TEST_F(ListModelPassesTest, LiveRowsAndCopiesGiveTheSameRows) {
    struct Case {
        const char* name;
        std::vector<ListModelPassesTest::SectionSpec> sections;
        QSet<ID<TaskItem>> collapsed;
    };
    // In the case of the folded absent parent, the first pass gathers sub1 and sub2 under ^par and
    // the second removes them again, so ^par and in1 remain.
    const std::vector<Case> cases = {
        {"a absent parent gathers the subtasks of an absent parent",
         {{"s", {"in1", "sub1", "in2", "sub2"}}},
         {}},
        {"a parent shown at the top level takes its subtasks", {{"a", {"par"}}, {"b", {"sub2", "in1"}}}, {}},
        {"a parent needed in two sections", {{"a", {"sub1"}}, {"b", {"in1", "sub2"}}}, {}},
        {"status groups apart",
         {{"active", {"par"}, {}, StatusGroupID::active}, {"later", {"sub2"}, {}, StatusGroupID::upcoming}},
         {}},
        {"a header row of the parent", {{"a", {"sub1"}}, {"b", {"#par"}}}, {}},
        {"a folded parent", {{"s", {"in1", "par", "in2"}}}, test::taskIds({"par"})},
        {"a folded absent parent", {{"s", {"sub1", "in1", "sub2"}}}, test::taskIds({"par"})},
        {"an unfolded parent", {{"s", {"in1", "par", "in2"}}, {"t", {"par"}, GtdList::anytime}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListModel copies = modelOf(c.sections);
        ListModel live = modelOf(c.sections, true);
        // insertAbsentParents goes first so that loose subtask rows stand under a parent by the
        // time expandSubtasks applies the folding.
        for (ListModel* model : {&copies, &live}) {
            model->insertAbsentParents(store);
            model->expandSubtasks(c.collapsed, store);
        }
        EXPECT_EQ(renderRows(live), renderRows(copies));
        // The rendered rows leave out section fields such as kind and key, so the sections are
        // compared directly as well.
        EXPECT_TRUE(live.sections == copies.sections);
    }
}

} // namespace
} // namespace vorlenk
