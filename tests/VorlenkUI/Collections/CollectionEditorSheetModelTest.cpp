/*
 * Exercises the editor sheet together with the presentation state, the command layer and the
 * store. Setting a collection target in the presentation store, directly or through a command,
 * makes the sheet present a fresh editor with its rule rows. Edits go to that editor and those
 * rows, and commit() on the sheet sends the result and closes it unless the save fails. Tests wrap
 * a write in published() when they go on to read its outcome from the store.
 */
#include "VorlenkUI/Collections/CollectionEditorSheetModel.h"

#include "VorlenkUI/Collections/CollectionsFixture.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/CollectionCommands.h"
#include "support/ModelContract.h"
#include "support/SignalCount.h"
#include "support/StoreCaughtUp.h"

namespace vorlenk::test {
namespace {

// The editor sheet of the window's command layer over the collections fixture.
class CollectionEditorSheetModelTest : public CollectionsFixture {
public:
    void SetUp() override {
        // The base must run first: it provides the stores that the sheet is built on.
        CollectionsFixture::SetUp();
        sheet =
            std::make_unique<CollectionEditorSheetModel>(stores->actions(), stores->actions().collections());
        // Every editor's rule rows, from the moment the sheet hands them out.
        const auto check = [this] { contract = sheet->rules() ? checkContract(sheet->rules()) : nullptr; };
        // Each new editor brings new rule rows, so the tester is replaced on every change and
        // dropped when the sheet has no rows to offer.
        QObject::connect(sheet.get(), &CollectionEditorSheetModel::editorChanged, check);
        // The connection was made after the sheet was built, so the state it started in is checked
        // by hand.
        check();
    }
    // The target held here decides whether the sheet is shown; tests write it to open an editor
    // and read it to see that the sheet closed.
    PresentationStore& presentation() { return stores->navigation().presentation(); }
    QVariant role(int row, CollectionRuleRows::Role role) { return sheet->rules()->value(row, role); }
    // Edits on the rows take this id and not a position, so it is fetched before a call that may
    // shift the rows.
    QString rowId(int row) { return role(row, CollectionRuleRows::rowIdRole).toString(); }

    std::unique_ptr<CollectionEditorSheetModel> sheet;
    // Declared after the sheet so that it is destroyed first, while the rows it watches can still
    // exist.
    std::unique_ptr<QAbstractItemModelTester> contract;
};

TEST_F(CollectionEditorSheetModelTest, AFreshEditorFollowsEachTarget) {
    EXPECT_FALSE(sheet->presented());
    // The symbol and the picker value differ for an icon the table lacks: the symbol falls back to
    // "folder", but the value stays empty, so the picker does not claim that Folder was chosen. A
    // missing collection gets the plain defaults under the edit title.
    const struct {
        const char* name;
        CollectionEditorTarget target;
        const char* title;
        const char* formName;
        const char* symbol;
        const char* iconValue;
        bool readOnly;
        int rows;
    } cases[] = {
        {"new", CollectionEditorTarget::makeNew(), "New Collection", "", "folder", "Folder", false, 0},
        {"a collection with a rule", CollectionEditorTarget::edit(workCollection), "Edit Collection", "Work",
         "bolt", "Lightning", false, 1},
        {"an icon the table does not know", CollectionEditorTarget::edit(oddCollection), "Edit Collection",
         "Odd", "folder", "", true, 0},
        {"a collection that is gone", CollectionEditorTarget::edit(ID<TaskCollection>("gone")),
         "Edit Collection", "", "folder", "Folder", false, 0},
    };
    // Targets follow one another with no cancel between them, so a name or row left over from the
    // previous editor would show up here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presentation().setCollectionEditor(c.target);
        ASSERT_TRUE(sheet->presented());
        EXPECT_EQ(sheet->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(sheet->editor()->name(), QString::fromUtf8(c.formName));
        EXPECT_EQ(sheet->iconSymbol(), QString::fromUtf8(c.symbol));
        EXPECT_EQ(sheet->iconValue(), QString::fromUtf8(c.iconValue));
        EXPECT_EQ(sheet->editor()->isReadOnly(), c.readOnly);
        EXPECT_EQ(sheet->rules()->count(), c.rows);
    }
    // A typed name would be enough to create a collection, so the unchanged count of three shows
    // that cancel() threw it away.
    sheet->editor()->setName(QStringLiteral("Typed"));
    sheet->cancel();
    EXPECT_FALSE(presentation().collectionEditor());
    EXPECT_FALSE(sheet->presented());
    EXPECT_EQ(store.collections().size(), 3u);
}

TEST_F(CollectionEditorSheetModelTest, OkCreatesTheCollectionAndSelectsIt) {
    stores->actions().collections().newCollection();
    EXPECT_EQ(stores->navigation().shownView(), AppView::collections);
    ASSERT_TRUE(sheet->presented());
    CollectionEditorModel& form = *sheet->editor();
    form.setName(QStringLiteral("  Deadlines "));
    form.setIconText(QStringLiteral("flame"));
    form.setLogicText(QStringLiteral("any"));
    sheet->addRule();
    ASSERT_EQ(sheet->rules()->count(), 1);
    // The field comes first because a condition index counts within the field's own list: 2 is "is
    // in the next" for a date but "is more than" for completion. The unit is never chosen here and
    // stays at the days a date field starts with, so "3" is read as 3 days.
    sheet->rules()->chooseField(rowId(0), 13);    // Deadline
    sheet->rules()->chooseCondition(rowId(0), 2); // is in the next
    sheet->rules()->commitAmount(rowId(0), QStringLiteral("3"));
    EXPECT_EQ(role(0, CollectionRuleRows::summaryRole).toString(),
              QStringLiteral("Deadline is in the next 3 days"));
    // The result is carried out of the lambda by reference and checked once published() has
    // returned.
    bool closed = false;
    published([&] { closed = sheet->commit(); });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(presentation().collectionEditor());
    EXPECT_FALSE(sheet->presented());
    ASSERT_EQ(store.collections().size(), 4u);
    // The id is made during the commit, so the collection is looked up by its trimmed name.
    const auto created =
        std::find_if(store.collections().begin(), store.collections().end(),
                     [](const TaskCollection& c) { return c.name == QStringLiteral("Deadlines"); });
    ASSERT_NE(created, store.collections().end());
    EXPECT_EQ(created->icon, QStringLiteral("flame"));
    EXPECT_EQ(created->matchLogic, CollectionMatchLogic::any);
    const FilterRuleSet rules = ruleSet(*created);
    ASSERT_TRUE(rules.rules());
    EXPECT_EQ(*rules.rules(), (std::vector<FilterRule>{
                                  FilterRule{FilterField::dueDate, FilterOperator::inNext,
                                             FilterValue{FilterValue::Relative{3, RelativeUnit::days}}}}));
    // The selection has to point at the id that was stored, not merely at some collection.
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::collection(created->id));
}

TEST_F(CollectionEditorSheetModelTest, AFailedSaveKeepsTheSheetWithWhatWasTypedAndSelectsNothing) {
    stores->navigation().show(AppView::collections);
    stores->actions().collections().editCollection(emptyCollection);
    ASSERT_TRUE(sheet->presented());
    // The edits give commit() something to send. Without a change it would succeed and close the
    // sheet, and the failure would never come up.
    sheet->editor()->setName(QStringLiteral("Typed"));
    sheet->addRule();
    // The collection goes behind the open editor's back: its update then fails.
    published([&] { handler.apply(Mutation::DeleteCollection{emptyCollection}); });
    // A failed save leaves the target, the typed name and the added rule in place for another try,
    // and reports through lastError(). The selection is still empty because it is made only after
    // a successful save.
    EXPECT_FALSE(sheet->commit());
    EXPECT_TRUE(sheet->presented());
    EXPECT_EQ(presentation().collectionEditor(), CollectionEditorTarget::edit(emptyCollection));
    EXPECT_EQ(sheet->editor()->name(), QStringLiteral("Typed"));
    EXPECT_EQ(sheet->rules()->count(), 1);
    EXPECT_FALSE(stores->actions().lastError().isEmpty());
    EXPECT_EQ(stores->navigation().currentItem(), std::nullopt);
}

TEST_F(CollectionEditorSheetModelTest, OkWithoutAChangeClosesAndRecordsNothing) {
    stores->actions().collections().editCollection(workCollection);
    ASSERT_TRUE(sheet->presented());
    // A copy, since the store's own entry may change while the test runs and could not then serve
    // as the earlier state.
    const TaskCollection before = *store.collection(workCollection);
    const qint64 version = store.snapshotVersion();
    // Having nothing to send counts as success, so the sheet closes as it would after a save.
    EXPECT_TRUE(sheet->commit());
    EXPECT_FALSE(sheet->presented());
    // The store must be level with the database before versions are compared; a write still on its
    // way would otherwise go unnoticed.
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(store.snapshotVersion(), version);
    EXPECT_EQ(*store.collection(workCollection), before);

    // Renaming only leaves the stored rules text as written.
    stores->actions().collections().editCollection(workCollection);
    sheet->editor()->setName(QStringLiteral("Office"));
    published([&] { EXPECT_TRUE(sheet->commit()); });
    EXPECT_EQ(store.collection(workCollection)->name, QStringLiteral("Office"));
    EXPECT_EQ(store.collection(workCollection)->filterRulesJSON, before.filterRulesJSON);
}

TEST_F(CollectionEditorSheetModelTest, TheRuleRowsKeepTheirIdentityAndShowWhatEachEditorNeeds) {
    stores->actions().collections().editCollection(workCollection);
    CollectionRuleRows& rules = *sheet->rules();
    ASSERT_EQ(rules.count(), 1);
    const QString first = rowId(0);
    EXPECT_EQ(role(0, CollectionRuleRows::valueKindRole).toString(), QStringLiteral("tags"));
    EXPECT_EQ(role(0, CollectionRuleRows::tagsSummaryRole).toString(), QStringLiteral("Work"));
    EXPECT_EQ(role(0, CollectionRuleRows::conditionTitlesRole).toStringList(),
              QStringList({"include any of", "include all of", "include none of"}));
    // The tag joins the one already chosen, and the summary lists both by name although the call
    // passes an id.
    rules.toggleTag(first, tools.rawValue, true);
    EXPECT_EQ(role(0, CollectionRuleRows::tagsSummaryRole).toString(), QStringLiteral("Work, Garden Tools"));

    // Counting starts here and runs to the end of the test. A reset would make a view rebuild
    // every row and lose focus in the field being typed in, so none may occur.
    SignalCount resets(&rules, &QAbstractItemModel::modelReset);
    SignalCount inserts(&rules, &QAbstractItemModel::rowsInserted);
    rules.addRowAfter(first);
    // Inserted directly after the first row again, so this row takes position 1 and the one added
    // before it moves down to 2.
    rules.addRowAfter(first);
    ASSERT_EQ(rules.count(), 3);
    EXPECT_EQ(rowId(0), first);
    EXPECT_EQ(inserts.count(), 2);
    EXPECT_FALSE(role(0, CollectionRuleRows::alternateRole).toBool());
    EXPECT_TRUE(role(1, CollectionRuleRows::alternateRole).toBool());

    // All cases edit the same row in sequence, each starting from the last. Typed numbers are
    // brought into range: 150 percent becomes 100, and 0 weeks becomes 1. Text that is not a date
    // is ignored, so "soon" leaves both ends of the range as they were.
    const struct {
        const char* name;
        std::function<void(const QString&)> edit;
        const char* kind;
        const char* summary;
    } cases[] = {
        {"flagged has one condition picker", [&](const QString& id) { rules.chooseField(id, 3); }, "nothing",
         "Flagged is flagged"},
        {"its second condition", [&](const QString& id) { rules.chooseCondition(id, 1); }, "nothing",
         "Flagged is not flagged"},
        {"project", [&](const QString& id) { rules.chooseField(id, 1); }, "project", "Project is"},
        {"Kitchen picked", [&](const QString& id) { rules.chooseId(id, 2); }, "project",
         "Project is Kitchen"},
        {"completion", [&](const QString& id) { rules.chooseField(id, 10); }, "keyword",
         "Completion is incomplete"},
        {"complete picked", [&](const QString& id) { rules.chooseKeyword(id, 0); }, "keyword",
         "Completion is complete"},
        {"more than", [&](const QString& id) { rules.chooseCondition(id, 2); }, "percent",
         "Completion is more than 0"},
        {"150 typed", [&](const QString& id) { rules.commitPercent(id, QStringLiteral("150")); }, "percent",
         "Completion is more than 100"},
        {"start date between",
         [&](const QString& id) {
             // Choosing the field resets the condition, so the condition has to be picked second;
             // "between" then fills both ends with the same day.
             rules.chooseField(id, 12);
             rules.chooseCondition(id, 6);
         },
         "range", "Start Date is between 2024-06-01 \u2013 2024-06-01"},
        {"its end typed",
         [&](const QString& id) { rules.commitRangeEnd(id, false, QStringLiteral("2024-07-01")); }, "range",
         "Start Date is between 2024-06-01 \u2013 2024-07-01"},
        {"text that is no day",
         [&](const QString& id) { rules.commitRangeEnd(id, true, QStringLiteral("soon")); }, "range",
         "Start Date is between 2024-06-01 \u2013 2024-07-01"},
        {"weeks",
         [&](const QString& id) {
             // Condition 0 returns the rule to a relative period, which must happen before a unit
             // and an amount have anything to act on.
             rules.chooseCondition(id, 0);
             rules.chooseUnit(id, 1);
             rules.commitAmount(id, QStringLiteral("0"));
         },
         "relative", "Start Date is in the last 1 weeks"},
    };
    // The id is taken once and used for all the cases; the check in the loop shows that even a
    // change of field keeps the row instead of replacing it.
    const QString middle = rowId(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.edit(middle);
        ASSERT_EQ(rowId(1), middle);
        EXPECT_EQ(role(1, CollectionRuleRows::valueKindRole).toString(), QString::fromUtf8(c.kind));
        EXPECT_EQ(role(1, CollectionRuleRows::summaryRole).toString(), QString::fromUtf8(c.summary));
    }

    // The last row goes to the top, giving last, first, middle. Removing the middle row by id and
    // then position 0 leaves only the row the test began with.
    rules.moveRow(2, 0);
    EXPECT_EQ(rowId(1), first);
    rules.removeRow(middle);
    EXPECT_EQ(rules.count(), 2);
    rules.deleteRow(0);
    EXPECT_EQ(rules.count(), 1);
    EXPECT_EQ(rowId(0), first);
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(CollectionEditorSheetModelTest, AReadOnlyEditorOffersNoRuleEdits) {
    stores->actions().collections().editCollection(oddCollection);
    ASSERT_TRUE(sheet->presented());
    EXPECT_TRUE(sheet->editor()->isReadOnly());
    EXPECT_FALSE(sheet->editor()->canCommit());
    // The sheet refuses to add a rule here, although addRow() on a read-only editor model would
    // still add one.
    sheet->addRule();
    EXPECT_EQ(sheet->rules()->count(), 0);
    sheet->editor()->setName(QStringLiteral("Renamed"));
    // The rename is typed but never sent: the read-only editor yields no mutation, so the sheet
    // closes as if nothing had changed and the stored name stays "Odd".
    EXPECT_TRUE(sheet->commit());
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(store.collection(oddCollection)->name, QStringLiteral("Odd"));
}

} // namespace
} // namespace vorlenk::test
