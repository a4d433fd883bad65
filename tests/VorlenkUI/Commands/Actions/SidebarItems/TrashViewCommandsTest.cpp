/*
 * Drives the Trash page's actions against a seeded store of four trash rows and checks what each
 * leaves behind: rows, selection, pending dialog, undo name and last error. The confirm calls only
 * raise a dialog; restoring, deleting and emptying then act on the shared navigation selection and
 * clear or move it. Selection and dialog are checked straight after the call, while the trash rows
 * and counts are polled because the write shows up later.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/TrashViewCommands.h"

#include "VorlenkCore/API/Errors/APIError.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/LogbookTrashFixture.h"

namespace vorlenk::test {
namespace {

// The replacement is looked for below the last selected row first, and above only when nothing is
// left there. With r1 and r3 selected the answer is r4, not the unselected r2 between them; with
// r3 and r4 selected it falls back to r2. No selection, or nothing left over, gives no row.
TEST(RowAfterRemovingSelection, TakesTheRowBelowElseAbove) {
    const std::vector<QString> rows{"r1", "r2", "r3", "r4"};
    struct Case {
        QSet<QString> selected;
        std::optional<QString> next;
    };
    for (const Case& c : std::vector<Case>{{{"r2", "r3"}, QStringLiteral("r4")},
                                           {{"r3", "r4"}, QStringLiteral("r2")},
                                           {{"r1", "r2", "r3", "r4"}, std::nullopt},
                                           {{}, std::nullopt},
                                           {{"r1", "r3"}, QStringLiteral("r4")}})
        EXPECT_EQ(TrashViewCommands::rowAfterRemovingSelection(c.selected, rows), c.next);
}

TEST_F(LogbookTrash, RestoringAndDeletingTrashRows) {
    ASSERT_EQ(trashRowIds(), (QStringList{"task:x1", "task:x2", "task:x3", "project:xp"}));
    navigation.trashSelected = {"task:x1", "task:x2"};
    EXPECT_TRUE(actions.trashView().hasTrashSelection());
    actions.trashView().restoreFromTrash();
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Restore"));
    EXPECT_EQ(navigation.trashSelected, (QSet<QString>{"task:x3"}));
    ASSERT_TRUE(waitUntil([&] { return trashRowIds() == QStringList{"task:x3", "project:xp"}; }));
    EXPECT_TRUE(store.task(ID<TaskItem>("x1")));

    navigation.trashSelected = {"task:x3"};
    actions.trashView().confirmDeletePermanently();
    // The dialog carries the number of selected rows, here 1, and nothing is deleted until
    // deletePermanently is called.
    EXPECT_EQ(navigation.presentationStore.pendingDialog(),
              std::optional<PendingDialog>(PendingDialog{PendingDialog::DeletePermanently{1}}));
    // The feedback value is compared with its earlier reading, so only the rise caused by this one
    // delete counts.
    const qint64 warnings = actions.warningFeedback();
    actions.trashView().deletePermanently();
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());
    EXPECT_EQ(actions.warningFeedback(), warnings + 1);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Restore")); // never an undo step
    EXPECT_EQ(navigation.trashSelected, (QSet<QString>{"project:xp"}));
    EXPECT_TRUE(waitUntil([&] { return trashRowIds() == QStringList{"project:xp"}; }));

    // With nothing selected the confirmation must not open a dialog at all.
    navigation.trashSelected.clear();
    actions.trashView().confirmDeletePermanently();
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());
}

TEST_F(LogbookTrash, EmptyingTheTrash) {
    actions.trashView().confirmEmptyTrash();
    // The count covers projects as well as tasks: x1, x2, x3 and xp make 4.
    EXPECT_EQ(navigation.presentationStore.pendingDialog(),
              std::optional<PendingDialog>(PendingDialog{PendingDialog::EmptyTrash{4}}));
    navigation.trashSelected = {"task:x1"};
    actions.trashView().emptyTrash();
    EXPECT_TRUE(navigation.trashSelected.isEmpty());
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());
    // Waits for the emptying to finish, not only for its commit to show: the handler notes what went after
    // the write, and that must not run once this fixture is gone.
    ASSERT_TRUE(waitUntil([&] {
        return store.trashCount() == 0 && handler.permanentlyDeletedProjects().contains(QStringLiteral("xp"));
    }));
    EXPECT_FALSE(actions.trashView().canEmptyTrash());
    actions.trashView().confirmEmptyTrash();
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());

    navigation.selecting = true;
    navigation.trashSelected = {"task:x1"};
    actions.trashView().endTrashSelection();
    EXPECT_FALSE(navigation.selecting);
    EXPECT_TRUE(navigation.trashSelected.isEmpty());
}

// The sync engine's side of emptying an account's Trash while the server cannot be reached.
class Unreachable final : public SyncSignal {
public:
    void noteChange() override {}
    // The co_return after the throw is never reached, but it makes this function a coroutine.
    // Without it the throw would leave the plain call itself instead of reaching the caller
    // through the awaited task.
    QCoro::Task<> emptyTrashRemotely(std::stop_token) override {
        ++asked;
        throw APIError(APIError::Network{7});
        co_return;
    }
    int asked = 0;
};

TEST_F(LogbookTrash, AnAccountsTrashIsEmptiedOnlyWhileOnline) {
    database->updateWorkspace([](WorkspaceRecord& record) { record.mode = WorkspaceMode::account; });
    const auto unreachable = std::make_shared<Unreachable>();
    MutationHandler offline{database, unreachable, clock, &undo};
    // This second set of actions shares the fixture's store and navigation but is given the
    // handler whose signal fails, so its error shows in window and not in actions.
    WorkspaceActions window{store, navigation, handler, offline, calendar, clock};
    const qint64 trashed = store.trashCount();
    ASSERT_GT(trashed, 0);
    navigation.trashSelected = {"task:x1"};
    window.trashView().emptyTrash();
    ASSERT_TRUE(waitUntil([&] { return !window.lastError().isEmpty(); }));
    EXPECT_EQ(window.lastError(), QStringLiteral("The Trash can only be emptied while online."));
    EXPECT_EQ(unreachable->asked, 1);
    // The selection goes anyway; the Trash itself stays as it was.
    EXPECT_TRUE(navigation.trashSelected.isEmpty());
    // Runs what is still queued before counting, so that a late delete would be caught.
    pump();
    EXPECT_EQ(store.trashCount(), trashed);
}

} // namespace
} // namespace vorlenk::test
