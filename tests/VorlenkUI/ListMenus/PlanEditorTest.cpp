/*
 * Runs the dialogs for creating, editing and deleting a plan against a seeded store. A target in
 * the window's presentation state, set directly or through the plan commands, makes PlanDialogs
 * hold an editor form. Committing writes the form's values and, on success, clears the target and
 * the form, while cancelling clears them without a write. Deletion passes through the same object
 * as a pending confirmation. Writes that are checked run inside published, and pump comes before
 * the checks that nothing was written.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/PlanCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/ListMenus/PlanDialogs.h"

namespace vorlenk::test {
namespace {

// Plans pl ("Weekend", listing a, glyph "sun", listing due tasks) and bare ("Bare", no glyph, options
// that are no JSON object).
class PlanEditor : public CommandsFixture {
public:
    // putPlan already stores the plan, so the glyph and options set on the returned value reach
    // the store only through the second put.
    void seed() override {
        CommandsFixture::seed();
        Plan weekend = putPlan("pl", "Weekend", {ID<Task>("a")});
        weekend.glyph = QStringLiteral("sun");
        weekend.optionsJSON = QStringLiteral(R"({"includeDue":true})");
        put(weekend);
        Plan bare = putPlan("bare", "Bare");
        // This is valid JSON but an array, so it tests options of the wrong shape, not text that
        // fails to parse.
        bare.optionsJSON = QStringLiteral("[1]");
        put(bare);
    }
    using Task = TaskItem;
};

TEST_F(PlanEditor, TheFormStartsFromThePlanOrEmptyForANewOne) {
    struct Case {
        const char* name;
        PlanEditorTarget target;
        // glyph is the text the form holds and symbol is what is shown for it. They differ for
        // "sun", shown as "sun.max", and for an empty glyph, shown as "sparkles".
        QString title, formName, glyph, symbol;
        bool includeDue;
    };
    const std::vector<Case> cases{
        {"a new plan", PlanEditorTarget::create(), "New Plan", "", "sparkles", "sparkles", false},
        {"a plan with a glyph and the option", PlanEditorTarget::edit(ID<Plan>("pl")), "Edit Plan", "Weekend",
         "sun", "sun.max", true},
        {"no glyph shows sparkles, options that are no object read off",
         PlanEditorTarget::edit(ID<Plan>("bare")), "Edit Plan", "Bare", "", "sparkles", false},
        {"a plan that is gone", PlanEditorTarget::edit(ID<Plan>("gone")), "Edit Plan", "", "sparkles",
         "sparkles", false},
    };
    for (const Case& c : cases) {
        // The target is set before PlanDialogs exists, so the constructor itself has to pick up an
        // editor that is already open. Building the dialogs anew in each round keeps one case's
        // form out of the next.
        actions.navigation().presentation().setPlanEditor(c.target);
        PlanDialogs dialogs(actions, actions.plans());
        ASSERT_NE(dialogs.editor(), nullptr) << c.name;
        const PlanEditorModel& form = *dialogs.editor();
        EXPECT_EQ(form.title(), c.title) << c.name;
        EXPECT_EQ(form.name(), c.formName) << c.name;
        EXPECT_EQ(form.glyphText(), c.glyph) << c.name;
        EXPECT_EQ(form.glyphSymbol(), c.symbol) << c.name;
        EXPECT_EQ(form.includeDue(), c.includeDue) << c.name;
        // A form with an empty name must refuse to commit, which concerns the new plan and the one
        // that is gone. The two named plans meet the condition through the second operand.
        EXPECT_FALSE(form.canCommit() && form.name().isEmpty()) << c.name;
    }
}

TEST_F(PlanEditor, OkNeedsMoreThanBlanksAndSavesTheNameTrimmed) {
    const std::vector<std::pair<QString, bool>> names{
        {"", false}, {"   ", false}, {" \n\t ", false}, {" a", true}, {"Trip  North ", true}};
    // The form is built without PlanDialogs, so the blank check is tested with nothing but the
    // typed name.
    PlanEditorModel form(PlanEditorTarget::create(), std::nullopt);
    for (const auto& [name, can] : names) {
        form.setName(name);
        EXPECT_EQ(form.canCommit(), can) << name.toStdString();
    }
    // The form still holds the loop's last name, "Trip  North ". Only the outer blank goes; the
    // two spaces inside stay.
    EXPECT_EQ(form.trimmedName(), QStringLiteral("Trip  North"));
    actions.plans().newPlan();
    PlanDialogs dialogs(actions, actions.plans());
    dialogs.editor()->setName(QStringLiteral("  Trip  North "));
    dialogs.editor()->setIncludeDue(true);
    bool saved = false;
    published([&] { saved = dialogs.commitEditor(); });
    EXPECT_TRUE(saved);
    EXPECT_FALSE(navigation.presentationStore.planEditor());
    // A successful commit drops the form, so a pointer taken from editor() earlier must not be
    // used after it.
    EXPECT_EQ(dialogs.editor(), nullptr);
    ASSERT_TRUE(store.activePlan());
    EXPECT_EQ(store.activePlan()->name, QStringLiteral("Trip  North"));
    // The glyph was never touched, so the form's starting value is what gets stored.
    EXPECT_EQ(store.activePlan()->glyph, QStringLiteral("sparkles"));
    EXPECT_TRUE(PlanOptions::fromJson(store.activePlan()->optionsJSON).includeDue);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Plan"));
}

TEST_F(PlanEditor, TheEditorStaysOpenWithWhatWasTypedWhenTheSaveFails) {
    actions.plans().editPlan(ID<Plan>("gone"));
    PlanDialogs dialogs(actions, actions.plans());
    // With a name typed, the failure cannot come from the blank check; it comes from the plan that
    // does not exist.
    dialogs.editor()->setName(QStringLiteral("Typed"));
    EXPECT_FALSE(dialogs.commitEditor());
    EXPECT_EQ(navigation.presentationStore.planEditor(), PlanEditorTarget::edit(ID<Plan>("gone")));
    ASSERT_NE(dialogs.editor(), nullptr);
    // A form rebuilt from the missing plan would have an empty name, so this shows that the typed
    // text was kept.
    EXPECT_EQ(dialogs.editor()->name(), QStringLiteral("Typed"));
    EXPECT_FALSE(actions.lastError().isEmpty());
}

TEST_F(PlanEditor, EditingSavesEvenUnchangedAndCancelWritesNothing) {
    actions.plans().editPlan(ID<Plan>("bare"));
    PlanDialogs dialogs(actions, actions.plans());
    dialogs.editor()->setGlyphText(QStringLiteral("flame"));
    const quint64 serial = undo.undoStepSerial();
    dialogs.cancelEditor();
    EXPECT_FALSE(navigation.presentationStore.planEditor());
    // Gives a stray write the chance to arrive before the undo serial and the stored glyph are
    // compared.
    pump();
    EXPECT_EQ(undo.undoStepSerial(), serial);
    EXPECT_EQ(store.plan(ID<Plan>("bare"))->glyph, std::nullopt);

    // Without a glyph chosen the plan keeps having none; the update is issued all the same.
    actions.plans().editPlan(ID<Plan>("bare"));
    // The same PlanDialogs opens a fresh form after a cancel.
    ASSERT_NE(dialogs.editor(), nullptr);
    dialogs.editor()->setGlyphText(QString());
    published([&] { EXPECT_TRUE(dialogs.commitEditor()); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Edit Plan"));
    // Empty glyph text is stored as no value, not as an empty string.
    EXPECT_EQ(store.plan(ID<Plan>("bare"))->glyph, std::nullopt);
}

TEST_F(PlanEditor, ASecondTargetReplacesTheOpenForm) {
    actions.plans().editPlan(ID<Plan>("pl"));
    PlanDialogs dialogs(actions, actions.plans());
    dialogs.editor()->setName(QStringLiteral("Typed"));
    // The target changes while a form is open: the form is built again for the new plan, and the
    // name typed for the old one is dropped without being saved.
    actions.plans().editPlan(ID<Plan>("bare"));
    ASSERT_NE(dialogs.editor(), nullptr);
    EXPECT_EQ(dialogs.editor()->name(), QStringLiteral("Bare"));
}

TEST_F(PlanEditor, TheDeleteConfirmationNamesThePlanAndDeletesOnlyOnConfirm) {
    PlanDialogs dialogs(actions, actions.plans());
    EXPECT_FALSE(dialogs.isDeletePending());
    // With nothing pending the title can still be asked for and just has an empty name between the
    // quotes.
    EXPECT_EQ(dialogs.deleteTitle(), QStringLiteral("Delete “”?"));
    actions.plans().confirmDeletePlan(ID<Plan>("pl"));
    EXPECT_TRUE(dialogs.isDeletePending());
    EXPECT_EQ(dialogs.deleteTitle(), QStringLiteral("Delete “Weekend”?"));
    EXPECT_EQ(dialogs.deleteMessage(), QStringLiteral("The tasks and projects in it are not deleted."));
    dialogs.cancelDelete();
    EXPECT_FALSE(dialogs.isDeletePending());
    pump();
    EXPECT_TRUE(store.plan(ID<Plan>("pl")));
    actions.plans().confirmDeletePlan(ID<Plan>("pl"));
    published([&] { dialogs.confirmDelete(); });
    EXPECT_FALSE(store.plan(ID<Plan>("pl")));
    EXPECT_FALSE(dialogs.isDeletePending());
    // Task a was listed in the deleted plan and has to outlive it, as the message promises.
    EXPECT_TRUE(store.task(ID<TaskItem>("a")));
}

TEST_F(PlanEditor, TheGlyphMenuOffersTheWholeCatalogue) {
    const QVariantList choices = PlanEditorModel::glyphChoices();
    ASSERT_FALSE(choices.isEmpty());
    bool sparkles = false;
    // A new plan starts with "sparkles", so the menu has to contain that glyph for the default to
    // be selectable again.
    for (const QVariant& choice : choices)
        sparkles |= choice.toMap().value(QStringLiteral("lucide")).toString() == QStringLiteral("sparkles");
    EXPECT_TRUE(sparkles);
}

} // namespace
} // namespace vorlenk::test
