/*
 * Drives the collection editing model on its own, with no store or window. A test builds a model
 * from a target and perhaps a stored collection, edits it through its setters, then reads back the
 * rows or the mutation that commit() returns. An empty result from commit() means there is nothing
 * to send or that sending is refused. Rows are addressed by id for edits and by position for
 * moves, so the tests keep the ids that addRow() returns. Both clocks are fixed constants, which
 * lets seeded dates and timestamps be compared exactly.
 */
#include "VorlenkUI/Collections/CollectionEditorModel.h"

#include "VorlenkCore/Lists/Filters/FilterRuleSet.h"
#include "support/SignalCount.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// Goes to the constructor, where it becomes the seed for empty dates; the literal "2024-06-01" in
// the expectations below is this day.
const DayDate today{2024, 6, 1};
// Goes to commit() instead, which stamps it on a created collection. It falls on the same day as
// today, so the two never disagree about the date.
const QDateTime now = QDateTime(QDate(2024, 6, 1), QTime(10, 0), Qt::UTC);

// The value is taken by copy and moved into the rule, so callers can pass temporaries without a
// second copy.
FilterRule rule(FilterField field, FilterOperator op, FilterValue value) {
    return FilterRule{field, op, std::move(value)};
}

// "Errands": tags any of t1, then flagged; icon "zap", logic any.
TaskCollection stored(QString rulesJson = {}) {
    // Only an empty argument selects the two default rules. Other text goes in exactly as given,
    // which is how a test plants rules that cannot be read.
    TaskCollection collection;
    collection.id = ID<TaskCollection>("c1");
    collection.name = QStringLiteral("Errands");
    collection.icon = QStringLiteral("zap");
    collection.matchLogic = CollectionMatchLogic::any;
    collection.filterRulesJSON =
        rulesJson.isEmpty()
            ? FilterRuleSet::json(
                  {rule(FilterField::tags, FilterOperator::containsAny,
                        FilterValue{FilterValue::Strings{{QStringLiteral("t1")}}}),
                   rule(FilterField::flagged, FilterOperator::equals, FilterValue{FilterValue::Bool{true}})})
            : rulesJson;
    // Both stamps get the same moment, 2024-05-02 10:00 UTC, well apart from now.
    collection.createdAt = collection.updatedAt = now.addDays(-30);
    return collection;
}

// Returning the constructed model directly builds it in the caller's variable, so no copy or move
// constructor is needed. Naming it in a local first would require one.
CollectionEditorModel editing(const TaskCollection& collection) {
    return CollectionEditorModel(CollectionEditorTarget::edit(collection.id), collection, today);
}

// Spells the row order as letters: a row's letter is its id's index in ids, so rows C, A read as
// "C", "A" whatever their positions. An id missing from ids gets the letter after the last one
// ("E" with four ids), so a new row's id must be pushed before calling this.
QStringList names(const CollectionEditorModel& model, const std::vector<QUuid>& ids) {
    QStringList result;
    for (const CollectionEditorModel::Row& row : model.rows())
        result << QString(QChar(u'A' + int(std::find(ids.begin(), ids.end(), row.id) - ids.begin())));
    return result;
}

// With no stored collection the model falls back to its defaults, and the empty name alone is
// enough to keep it from committing.
TEST(CollectionEditorModel, ANewModelStartsEmptyWithTheFolderAndAll) {
    CollectionEditorModel model(CollectionEditorTarget::makeNew(), std::nullopt, today);
    EXPECT_TRUE(model.name().isEmpty());
    EXPECT_EQ(model.icon(), QStringLiteral("folder"));
    EXPECT_EQ(model.logic(), CollectionMatchLogic::all);
    EXPECT_TRUE(model.rows().empty());
    EXPECT_FALSE(model.isReadOnly());
    EXPECT_FALSE(model.canCommit());
    const struct {
        QString name;
        bool can;
    } names[] = {{"", false}, {"   ", false}, {" \n\t ", false}, {" x", true}, {"Errands", true}};
    // One model takes the names in turn, so the last two cases also show that a refused name
    // leaves no lasting block. Whitespace of any kind counts as blank, while " x" passes because
    // something is left after trimming.
    for (const auto& c : names) {
        model.setName(c.name);
        EXPECT_EQ(model.canCommit(), c.can) << c.name.toStdString();
        // commit() is tried for the refused names, to show that it makes the same check itself and
        // does not rely on the caller asking canCommit() first.
        if (!c.can) {
            EXPECT_FALSE(model.commit(now)) << c.name.toStdString();
        }
    }
}

// Row ids belong to one model and are not part of the stored rules, so an id must not be carried
// over from one editor to another, even for the same collection.
TEST(CollectionEditorModel, AStoredCollectionLoadsItsRowsEachWithAFreshId) {
    const TaskCollection collection = stored();
    CollectionEditorModel model = editing(collection);
    EXPECT_EQ(model.name(), QStringLiteral("Errands"));
    EXPECT_EQ(model.icon(), QStringLiteral("zap"));
    EXPECT_EQ(model.logic(), CollectionMatchLogic::any);
    ASSERT_EQ(model.rows().size(), 2u);
    EXPECT_EQ(model.rows()[0].rule.field, FilterField::tags);
    EXPECT_EQ(model.rows()[1].rule.field, FilterField::flagged);
    EXPECT_NE(model.rows()[0].id, model.rows()[1].id);
    // Until the first edit the current rules equal the ones loaded; the two are separate readings,
    // and a change to the rows is judged against the loaded ones.
    EXPECT_EQ(model.originalRules(), model.rules());
    CollectionEditorModel again = editing(collection);
    EXPECT_NE(again.rows()[0].id, model.rows()[0].id);
}

// The expected patch is compared as a whole, so a case fails both when its change is absent and
// when an untouched field slips in. A case without a patch expects no mutation at all.
TEST(CollectionEditorModel, CommittingAnEditSendsOnlyWhatChanged) {
    const TaskCollection collection = stored();
    struct Case {
        const char* name;
        std::function<void(CollectionEditorModel&)> edit;
        std::optional<CollectionPatch> patch;
    };
    CollectionPatch renamed;
    renamed.name = QStringLiteral("Shopping");
    CollectionPatch iconCleared;
    // Setting the icon to no value is a change in its own right. It must stay distinct from a
    // patch that says nothing about the icon, or removing an icon would be lost.
    iconCleared.icon = FieldChange<QString>::set(std::nullopt);
    CollectionPatch logic;
    logic.matchLogic = CollectionMatchLogic::all;
    const std::vector<FilterRule> original = FilterRuleSet::read(collection.filterRulesJSON).rules()
                                                 ? *FilterRuleSet::read(collection.filterRulesJSON).rules()
                                                 : std::vector<FilterRule>{};
    CollectionPatch reordered;
    // A reorder is sent as the full list in its new order, here flagged then tags, and not as a
    // description of the move.
    reordered.rules = std::vector<FilterRule>{original[1], original[0]};
    // Three of these cases touch the model yet end where they began. Padding is trimmed before the
    // name is compared, moving row 0 to gap 1 puts it back in its own place, and choosing tags
    // again keeps the operator and the "t1" value.
    const std::vector<Case> cases{
        {"nothing", [](CollectionEditorModel&) {}, std::nullopt},
        {"spaces around the stored name",
         [](CollectionEditorModel& m) { m.setName(QStringLiteral("  Errands \n")); }, std::nullopt},
        {"a new name, trimmed", [](CollectionEditorModel& m) { m.setName(QStringLiteral(" Shopping ")); },
         renamed},
        {"the icon removed", [](CollectionEditorModel& m) { m.setIcon(std::nullopt); }, iconCleared},
        {"the logic", [](CollectionEditorModel& m) { m.setLogic(CollectionMatchLogic::all); }, logic},
        {"the rows reordered", [](CollectionEditorModel& m) { m.moveRows({1}, 0); }, reordered},
        {"a row moved onto its own place", [](CollectionEditorModel& m) { m.moveRows({0}, 1); },
         std::nullopt},
        {"the same field chosen again",
         [](CollectionEditorModel& m) { m.setField(FilterField::tags, m.rows()[0].id); }, std::nullopt},
    };
    // Each case gets its own model; with a shared one the earlier edits would pile up in the later
    // patches.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CollectionEditorModel model = editing(collection);
        c.edit(model);
        const std::optional<Mutation> mutation = model.commit(now);
        if (!c.patch) {
            EXPECT_FALSE(mutation);
            // Leaves before the checks below, which dereference a mutation that this case does not
            // have.
            continue;
        }
        ASSERT_TRUE(mutation);
        ASSERT_TRUE(mutation->as<Mutation::UpdateCollection>());
        EXPECT_EQ(mutation->as<Mutation::UpdateCollection>()->id, collection.id);
        EXPECT_EQ(mutation->as<Mutation::UpdateCollection>()->patch, *c.patch);
    }
}

TEST(CollectionEditorModel, CommittingANewCollectionCreatesItWithItsRules) {
    CollectionEditorModel model(CollectionEditorTarget::makeNew(), std::nullopt, today);
    model.setName(QStringLiteral("  Someday  "));
    // The returned id is the handle for later edits of this row; setField() needs it to find the
    // row.
    const QUuid row = model.addRow();
    model.setField(FilterField::actionable, row);
    const std::optional<Mutation> first = model.commit(now);
    ASSERT_TRUE(first && first->as<Mutation::CreateCollection>());
    // Refers into first, which stays alive and unchanged to the end of the test, so created can
    // still be compared after the second commit.
    const TaskCollection& created = first->as<Mutation::CreateCollection>()->collection;
    EXPECT_EQ(created.name, QStringLiteral("Someday"));
    EXPECT_EQ(created.icon, QStringLiteral("folder"));
    EXPECT_EQ(created.matchLogic, CollectionMatchLogic::all);
    EXPECT_EQ(created.sortOrder, std::nullopt);
    EXPECT_EQ(created.createdAt, now);
    EXPECT_EQ(created.updatedAt, now);
    // The new id must be a UUID in lower case: equal to its own lowered form, and parsed by QUuid
    // to something other than null.
    EXPECT_EQ(created.id.rawValue, created.id.rawValue.toLower());
    EXPECT_FALSE(QUuid::fromString(created.id.rawValue.toString()).isNull());
    ASSERT_TRUE(FilterRuleSet::read(created.filterRulesJSON).rules());
    // Reading the stored text back has to give the same rules as the rows, which covers writing
    // and reading in one go.
    EXPECT_EQ(*FilterRuleSet::read(created.filterRulesJSON).rules(), model.rules());
    // The model is not reset by a commit; each commit makes a new id.
    const std::optional<Mutation> second = model.commit(now);
    ASSERT_TRUE(second);
    EXPECT_NE(second->as<Mutation::CreateCollection>()->collection.id, created.id);
}

// An edit target with no collection behind it keeps isNew() false, since that follows the target,
// but commit() has nothing to patch and creates instead. The new collection gets an id of its own
// and does not revive "gone".
TEST(CollectionEditorModel, AnEditTargetWhoseCollectionIsGoneCreatesANewOne) {
    CollectionEditorModel model(CollectionEditorTarget::edit(ID<TaskCollection>("gone")), std::nullopt,
                                today);
    EXPECT_FALSE(model.isNew());
    EXPECT_EQ(model.icon(), QStringLiteral("folder"));
    model.setName(QStringLiteral("Again"));
    const std::optional<Mutation> mutation = model.commit(now);
    ASSERT_TRUE(mutation && mutation->as<Mutation::CreateCollection>());
    EXPECT_NE(mutation->as<Mutation::CreateCollection>()->collection.id, ID<TaskCollection>("gone"));
}

// The first text is not JSON; the second is well-formed JSON holding a rule that the reader does
// not accept. Both must end the same way, because committing rows from a partial reading would
// overwrite rules the user never saw.
TEST(CollectionEditorModel, UnreadableRulesMakeItReadOnlyAndNeverChanged) {
    for (const QString& rules :
         {QStringLiteral("not json"), QStringLiteral(R"({"rules":[{"field":"colour","op":"equals"}]})")}) {
        SCOPED_TRACE(rules.toStdString());
        CollectionEditorModel model = editing(stored(rules));
        EXPECT_TRUE(model.isReadOnly());
        EXPECT_TRUE(model.rows().empty());
        EXPECT_TRUE(model.originalRules().empty());
        EXPECT_FALSE(model.canCommit());
        // addRow() still works on a read-only model. It is used here so that the four edits below
        // aim at a row that exists; their lack of effect then comes from the read-only state and
        // not from an unknown id.
        const QUuid added = model.addRow();
        EXPECT_EQ(model.rows().size(), 1u);
        model.setField(FilterField::flagged, added);
        model.setOperator(FilterOperator::containsAll, added);
        model.setValue(FilterValue{FilterValue::Strings{{QStringLiteral("x")}}}, added);
        model.applyCompact(CompactOption{FilterOperator::equals, FilterValue{FilterValue::Bool{false}}},
                           added);
        EXPECT_EQ(model.rows()[0].rule, FilterRule::newRule());
        // On a readable collection this rename would give a patch, so the empty commit shows that
        // read-only blocks the name as well as the rules.
        model.setName(QStringLiteral("Renamed"));
        EXPECT_FALSE(model.commit(now));
    }
}

TEST(CollectionEditorModel, FieldAndOperatorChangesResetWhatFollowsThem) {
    CollectionEditorModel model(CollectionEditorTarget::makeNew(), std::nullopt, today);
    const QUuid id = model.addRow();
    // The cases share one row and build on each other, so their order matters. The date 2024-07-09
    // set in the third survives choosing the same operator and the same field, then is dropped by
    // "between", which starts again with today at both ends.
    const struct {
        const char* name;
        std::function<void()> edit;
        FilterRule expected;
    } cases[] = {
        {"a date field starts in the last 7 days", [&] { model.setField(FilterField::dueDate, id); },
         rule(FilterField::dueDate, FilterOperator::inLast,
              FilterValue{FilterValue::Relative{7, RelativeUnit::days}})},
        {"before seeds today", [&] { model.setOperator(FilterOperator::before, id); },
         rule(FilterField::dueDate, FilterOperator::before, FilterValue{FilterValue::Date{"2024-06-01"}})},
        {"a value is stored as given",
         [&] { model.setValue(FilterValue{FilterValue::Date{"2024-07-09"}}, id); },
         rule(FilterField::dueDate, FilterOperator::before, FilterValue{FilterValue::Date{"2024-07-09"}})},
        {"the same operator keeps the value", [&] { model.setOperator(FilterOperator::before, id); },
         rule(FilterField::dueDate, FilterOperator::before, FilterValue{FilterValue::Date{"2024-07-09"}})},
        {"the same field keeps operator and value", [&] { model.setField(FilterField::dueDate, id); },
         rule(FilterField::dueDate, FilterOperator::before, FilterValue{FilterValue::Date{"2024-07-09"}})},
        {"between seeds today at both ends", [&] { model.setOperator(FilterOperator::between, id); },
         rule(FilterField::dueDate, FilterOperator::between,
              FilterValue{FilterValue::Range{"2024-06-01", "2024-06-01"}})},
        {"is not set has no value", [&] { model.setOperator(FilterOperator::isNull, id); },
         rule(FilterField::dueDate, FilterOperator::isNull, FilterValue{FilterValue::None{}})},
        {"flagged starts as is flagged", [&] { model.setField(FilterField::flagged, id); },
         rule(FilterField::flagged, FilterOperator::equals, FilterValue{FilterValue::Bool{true}})},
        {"a compact choice sets operator and value",
         [&] {
             // Operator and value arrive in one call. Setting the operator separately could reset
             // the value that belongs with it.
             model.applyCompact(
                 CompactOption{FilterOperator::notEquals, FilterValue{FilterValue::Bool{false}}}, id);
         },
         rule(FilterField::flagged, FilterOperator::notEquals, FilterValue{FilterValue::Bool{false}})},
        {"an id no row has changes nothing", [&] { model.setField(FilterField::tags, QUuid::createUuid()); },
         rule(FilterField::flagged, FilterOperator::notEquals, FilterValue{FilterValue::Bool{false}})},
    };
    // The edits capture model and id by reference, so each one acts on the state the case before
    // it left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.edit();
        ASSERT_EQ(model.rows().size(), 1u);
        EXPECT_EQ(model.rows()[0].rule, c.expected);
    }
}

// A range is seeded only when both ends are empty: "2020-01-01" with an open end comes back as it
// was. Keywords pass through even when empty, since today means nothing to them. The function
// returns the value and the model needs no rows for it.
TEST(CollectionEditorModel, SeedingFillsOnlyEmptyDates) {
    CollectionEditorModel model(CollectionEditorTarget::makeNew(), std::nullopt, today);
    const struct {
        FilterValue in, out;
    } cases[] = {
        {FilterValue{FilterValue::Date{""}}, FilterValue{FilterValue::Date{"2024-06-01"}}},
        {FilterValue{FilterValue::Date{"2020-01-01"}}, FilterValue{FilterValue::Date{"2020-01-01"}}},
        {FilterValue{FilterValue::Range{"", ""}},
         FilterValue{FilterValue::Range{"2024-06-01", "2024-06-01"}}},
        {FilterValue{FilterValue::Range{"2020-01-01", ""}},
         FilterValue{FilterValue::Range{"2020-01-01", ""}}},
        {FilterValue{FilterValue::Keyword{""}}, FilterValue{FilterValue::Keyword{""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.seededWithToday(c.in), c.out);
}

TEST(CollectionEditorModel, RowsAreAddedRemovedAndMovedByIdAndPosition) {
    CollectionEditorModel model(CollectionEditorTarget::makeNew(), std::nullopt, today);
    std::vector<QUuid> ids;
    for (int i = 0; i < 4; ++i)
        ids.push_back(model.addRow());
    EXPECT_EQ(names(model, ids), QStringList({"A", "B", "C", "D"}));
    for (const CollectionEditorModel::Row& row : model.rows())
        EXPECT_EQ(row.rule, FilterRule::newRule());

    // The destination is a gap counted in the list before anything is taken out. Moving A to gap 3
    // of A B C D puts it before D, giving B C A D; moving B and C to gap 4 puts them at the end in
    // their old order.
    const struct {
        QList<qsizetype> offsets;
        qsizetype destination;
        QStringList order;
    } moves[] = {
        {{0}, 3, {"B", "C", "A", "D"}}, {{3}, 0, {"D", "A", "B", "C"}}, {{1, 2}, 4, {"A", "D", "B", "C"}},
        {{0}, 4, {"B", "C", "D", "A"}}, {{2}, 2, {"A", "B", "C", "D"}},
    };
    // Rows are rebuilt with the same ids before each move, so every case starts from A B C D and
    // the letters keep their meaning.
    for (const auto& move : moves) {
        model.setRows({});
        std::vector<CollectionEditorModel::Row> rows;
        for (const QUuid& id : ids)
            rows.push_back({id, FilterRule::newRule()});
        model.setRows(rows);
        model.moveRows(move.offsets, move.destination);
        EXPECT_EQ(names(model, ids), move.order);
    }

    // An empty move changes nothing. The last case left its row in place, so the steps from here
    // on start from A B C D.
    model.moveRows({}, 0);
    // Given a row's id, addRow() inserts directly after that row. The new id is pushed fifth,
    // hence the letter E between B and C.
    const QUuid afterB = model.addRow(ids[1]);
    ids.push_back(afterB);
    EXPECT_EQ(names(model, ids), QStringList({"A", "B", "E", "C", "D"}));
    // An id that no row has is no error: the new row goes to the end.
    const QUuid appended = model.addRow(QUuid::createUuid());
    ids.push_back(appended);
    EXPECT_EQ(names(model, ids).last(), QStringLiteral("F"));
    // ids[2] is C. The second removal names an unknown id and must leave the list alone.
    model.removeRow(ids[2]);
    model.removeRow(QUuid::createUuid());
    EXPECT_EQ(names(model, ids), QStringList({"A", "B", "E", "D", "F"}));
    // Positions refer to the list as it stood before the call. In A B E D F, 3 is D and 1 is B,
    // which leaves A E F.
    model.deleteRows({3, 1});
    EXPECT_EQ(names(model, ids), QStringList({"A", "E", "F"}));
}

// The first half sets what is already there and must stay silent; the second makes one real change
// of each kind and expects exactly one signal for it. Views that write back on a change signal
// depend on this to avoid looping.
TEST(CollectionEditorModel, ObserversHearOnlyRealChanges) {
    CollectionEditorModel model = editing(stored());
    SignalCount names(&model, &CollectionEditorModel::nameChanged);
    SignalCount icons(&model, &CollectionEditorModel::iconChanged);
    SignalCount rows(&model, &CollectionEditorModel::rowsChanged);
    model.setName(QStringLiteral("Errands"));
    model.setIconText(QStringLiteral("zap"));
    model.moveRows({0}, 1);
    // The first stored rule already uses containsAny, so this repeats the current operator.
    model.setOperator(FilterOperator::containsAny, model.rows()[0].id);
    EXPECT_EQ(names.count(), 0);
    EXPECT_EQ(icons.count(), 0);
    EXPECT_EQ(rows.count(), 0);
    model.setName(QStringLiteral("E"));
    // Empty text means no icon at all, so icon() ends up without a value and not with an empty
    // string.
    model.setIconText(QString());
    model.moveRows({1}, 0);
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(icons.count(), 1);
    EXPECT_EQ(model.icon(), std::nullopt);
    EXPECT_EQ(rows.count(), 1);
}

} // namespace
} // namespace vorlenk::test
