/*
 * Checks the store that holds which popover, picker, sheet or dialog is up. A setter signals only
 * when the value really changes, while the popover and filter picker setters also run the
 * transient hook on every assignment, changed or not. The tests count signals and hook calls side
 * by side to keep these two rules apart, then check the equality and hashing on which change
 * detection of such payloads rests.
 */
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

#include "support/SignalCount.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// Everything but the targets is fixed, so comparisons between two of these turn on the target list
// alone.
EditorPopover popover(std::vector<ID<TaskItem>> targets) {
    return {EditorPopover::Kind::when, ID<TaskItem>("a"), std::move(targets), EditorPopover::Anchor::row,
            EditorPopover::Purpose::edit};
}

TEST(PresentationStore, StartsEmpty) {
    PresentationStore store;
    EXPECT_FALSE(store.activePopover());
    EXPECT_FALSE(store.pickerSurfaceOpen());
    EXPECT_FALSE(store.openFilterPicker());
    EXPECT_FALSE(store.moveSheetTargets());
    EXPECT_FALSE(store.datesSheetTarget());
    EXPECT_FALSE(store.projectDetailsSheet());
    EXPECT_FALSE(store.planEditor());
    EXPECT_FALSE(store.planPendingDeletion());
    EXPECT_FALSE(store.loggedTasksShownFor());
    EXPECT_FALSE(store.pendingDialog());
    EXPECT_FALSE(store.collectionEditor());
    EXPECT_FALSE(store.keyboardShortcutsPresented());
}

TEST(PresentationStore, PopoverAndFilterPickerAlwaysRunTheTransientHookButNotifyOnlyOnChange) {
    PresentationStore store;
    int transient = 0;
    store.setTransientDidChange([&] { ++transient; });
    test::SignalCount popovers(&store, &PresentationStore::activePopoverChanged);
    test::SignalCount pickers(&store, &PresentationStore::openFilterPickerChanged);

    store.setActivePopover(popover({ID<TaskItem>("a")}));
    // An equal value again: the signal count stays at 1, but the hook count goes to 2.
    store.setActivePopover(popover({ID<TaskItem>("a")}));
    EXPECT_EQ(popovers.count(), 1);
    EXPECT_EQ(transient, 2);

    // The picker is already empty, so there is no signal, yet the hook runs a third time.
    store.setOpenFilterPicker(std::nullopt);
    EXPECT_EQ(pickers.count(), 0);
    EXPECT_EQ(transient, 3);
    store.setOpenFilterPicker(FilterPickerKind::tag);
    EXPECT_EQ(pickers.count(), 1);
    EXPECT_EQ(transient, 4);
}

TEST(PresentationStore, OtherFieldsNeitherRunTheHookNorNotifyTwice) {
    PresentationStore store;
    int transient = 0;
    store.setTransientDidChange([&] { ++transient; });
    test::SignalCount dialogs(&store, &PresentationStore::pendingDialogChanged);
    const PendingDialog dialog{PendingDialog::DeleteTag{ID<Tag>("t")}};
    store.setPendingDialog(dialog);
    store.setPendingDialog(dialog);
    EXPECT_EQ(dialogs.count(), 1);
    // Same kind of dialog with another tag: the payload counts in the comparison, so this is a
    // change.
    store.setPendingDialog(PendingDialog{PendingDialog::DeleteTag{ID<Tag>("u")}});
    EXPECT_EQ(dialogs.count(), 2);
    store.setPlanEditor(PlanEditorTarget::create());
    store.setKeyboardShortcutsPresented(true);
    EXPECT_EQ(transient, 0);
}

TEST(PresentationStore, WithoutTheHookAssignmentsOnlyStoreAndNotify) {
    PresentationStore store;
    test::SignalCount popovers(&store, &PresentationStore::activePopoverChanged);
    // Assigning has to work with no hook set. A popover with an empty target list still counts as
    // present; only nullopt means none.
    store.setActivePopover(popover({}));
    EXPECT_EQ(popovers.count(), 1);
    EXPECT_TRUE(store.activePopover());
}

TEST(PresentationStore, PayloadIdentity) {
    // The order of the targets is part of the identity: a, b is not b, a.
    EXPECT_NE(popover({ID<TaskItem>("a"), ID<TaskItem>("b")}),
              popover({ID<TaskItem>("b"), ID<TaskItem>("a")}));
    // The hash has to depend on the order too, so combining the targets with a plain sum or XOR
    // would fail here.
    EXPECT_NE(qHash(popover({ID<TaskItem>("a"), ID<TaskItem>("b")})),
              qHash(popover({ID<TaskItem>("b"), ID<TaskItem>("a")})));
    EXPECT_EQ(qHash(popover({ID<TaskItem>("a")})), qHash(popover({ID<TaskItem>("a")})));
    EXPECT_NE(PlanEditorTarget::create(), PlanEditorTarget::edit(ID<Plan>("x")));
    EXPECT_EQ(PlanEditorTarget::edit(ID<Plan>("x")), PlanEditorTarget::edit(ID<Plan>("x")));
    EXPECT_NE(PlanEditorTarget::edit(ID<Plan>("x")), PlanEditorTarget::edit(ID<Plan>("y")));
    EXPECT_NE(CollectionEditorTarget::makeNew(), CollectionEditorTarget::edit(ID<TaskCollection>("x")));
}

} // namespace
} // namespace vorlenk
