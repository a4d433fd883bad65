/*
 * Drives a footer model and a popover over one shared AccountStore and checks the text, counts and
 * buttons they derive from it. The tests change state underneath, by editing the workspace record,
 * saving task rows with chosen sync metadata or switching the store on and offline, and then read
 * both view models. Row changes reach the store by observation, so a test that writes rows calls
 * start() on the store first and waits for flagged() or pending() to catch up before it compares
 * any text. Changes to the workspace record are pulled in by an explicit reload instead.
 */
#include "VorlenkUI/Account/SyncStatusPopover.h"

#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Sync/Tables/SyncWriter.h"
#include "VorlenkUI/Account/ServiceAuthenticator.h"
#include "VorlenkUI/Account/SidebarFooterModel.h"
#include "VorlenkUI/Account/SyncStatusPresentation.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/LogbookCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Shell/ShellFixture.h"

namespace vorlenk::test {
namespace {

// The sidebar footer and its popovers over the fixture workspace's real stores and an account store
// that observes the workspace file (its engine has no server, so nothing is sent).
class SyncStatusPopoverTest : public ShellFixture {
public:
    void SetUp() override {
        // The base fixture has to be set up first, because the account store and the popover are
        // built from its database, stores and clock.
        ShellFixture::SetUp();
        // No authentication service is loaded: no session, nothing to revoke.
        account = std::make_unique<AccountStore>(
            database, engine, std::make_shared<ServiceAuthenticator>(ServiceAuthenticator::Source{}));
        // The popover gets a function rather than a time, so each reading follows the fixture's
        // clock as a test moves it.
        popover =
            std::make_unique<SyncStatusPopover>(*account, stores->actions(), [this] { return clock->now(); });
        footer = std::make_unique<SidebarFooterModel>(*account);
    }
    void TearDown() override {
        // Both view models are built over *account, so they go before it. The store is then
        // stopped and the event loop given a moment to finish work already under way, and only
        // after that is the store destroyed.
        footer.reset();
        popover.reset();
        // googletest runs TearDown even after a fatal failure in SetUp, so the store may not exist
        // yet.
        if (account)
            account->stop();
        settle(50);
        account.reset();
    }
    // Turns the workspace into an account workspace and makes the store read the record again,
    // since the footer and popover see it only through the store. Both nullopt and an empty
    // address are accepted, and the footer test passes each of them.
    void bind(const std::optional<QString>& email) {
        database->updateWorkspace([&](WorkspaceRecord& record) {
            record.mode = WorkspaceMode::account;
            record.accountEmail = email;
        });
        account->reloadWorkspace();
    }
    // Tasks whose push failed as often as sync allows, the first `deletions` of them deletions.
    void flag(int count, int deletions = 0) {
        database->writer().write([&](Connection& db) {
            for (int i = 0; i < count; ++i) {
                // The index is padded to twelve decimal digits, so i = 3 gives an id ending in
                // 000000000003. The same index gives the same id on every call, which is why a
                // caller that wants an exact number of rows empties the table first.
                TaskItem t = task(QStringLiteral("7d000000-0000-4000-8000-%1")
                                      .arg(i, 12, 10, QLatin1Char('0'))
                                      .toUtf8()
                                      .constData());
                t.title = QStringLiteral("Row %1").arg(i);
                t.isInInbox = true;
                SyncMeta meta;
                meta.syncState = i < deletions ? SyncState::deleted : SyncState::updated;
                meta.failureCount = 5;
                // Only even rows carry an error text. Odd ones leave it unset, so the lists
                // contain rows with and without a reason.
                if (i % 2 == 0)
                    meta.lastError = QStringLiteral("The server refused row %1").arg(i);
                SyncedKind<TaskItem>::save(db, {t, meta});
            }
        });
    }

    std::shared_ptr<SyncEngine> engine = SyncEngine::localOnly();
    std::unique_ptr<AccountStore> account;
    std::unique_ptr<SyncStatusPopover> popover;
    std::unique_ptr<SidebarFooterModel> footer;
};

TEST_F(SyncStatusPopoverTest, TheFooterShowsTheAccountsInitialOrTheLocalWorkspace) {
    EXPECT_FALSE(footer->isAccount());
    EXPECT_EQ(footer->localTitle(), QStringLiteral("Local workspace"));
    footer->signIn();
    EXPECT_TRUE(account->isSignInPresented());
    // Asking again while the sheet is asked for changes nothing.
    int changes = 0;
    // Connected after the first signIn(), so the counter sees only what the second request does.
    QObject::connect(account.get(), &AccountStore::isSignInPresentedChanged, [&] { ++changes; });
    footer->signIn();
    EXPECT_EQ(changes, 0);

    // The letter is the upper-cased first character of the address. A null string and a missing
    // address both fall back to "?" and show an empty e-mail.
    const struct {
        std::optional<QString> email;
        const char* letter;
        const char* shown;
    } cases[] = {{QStringLiteral("alice@example.test"), "A", "alice@example.test"},
                 {QStringLiteral("Zed@example.test"), "Z", "Zed@example.test"},
                 {QString(), "?", ""},
                 {std::nullopt, "?", ""}};
    for (const auto& c : cases) {
        bind(c.email);
        EXPECT_TRUE(footer->isAccount());
        EXPECT_EQ(footer->avatarLetter(), QString::fromLatin1(c.letter));
        EXPECT_EQ(footer->email(), QString::fromLatin1(c.shown));
        // Zero failed rows is right here because this test saves no tasks, so the footer's own
        // status has none to report either.
        const QString status = SyncStatusPresentation::of(account->syncStatus(), 0).text;
        EXPECT_EQ(footer->accessibleLabel(),
                  QStringLiteral("Account %1, %2").arg(QString::fromLatin1(c.shown), status));
    }
    // An e-mail that looks like a placeholder stays as typed.
    bind(QStringLiteral("%@odd@example.test"));
    EXPECT_TRUE(footer->accessibleLabel().startsWith(QStringLiteral("Account %@odd@example.test, ")));
}

TEST_F(SyncStatusPopoverTest, FlaggedRowsListFiveCountTheRestAndTakeOverTheGlyph) {
    bind(QStringLiteral("alice@example.test"));
    account->start();
    // At most five rows are listed and the rest are summed up: 12 flagged rows give 5 lines and
    // "and 7 more…", while exactly 5 give no extra line.
    const struct {
        int rows;
        int deletions;
        int listed;
        const char* more;
    } cases[] = {{0, 0, 0, ""},
                 {2, 1, 2, ""},
                 {5, 0, 5, ""},
                 {6, 0, 5, "and 1 more\u2026"},
                 {12, 2, 5, "and 7 more\u2026"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        // Removes the previous case's rows, so that the number flagged is exactly this case's
        // number.
        database->writer().write([](Connection& db) { db.execute(QStringLiteral("DELETE FROM task")); });
        flag(c.rows, c.deletions);
        // The store learns of the rows through its observation of the file, some time after the
        // write returns. For the first case, with no rows, the condition can hold at once.
        ASSERT_TRUE(waitUntil([&] { return int(account->flagged().size()) == c.rows; }));
        EXPECT_EQ(popover->showsFlagged(), c.rows > 0);
        const auto lines = popover->flaggedLines();
        ASSERT_EQ(int(lines.size()), c.listed);
        EXPECT_EQ(popover->moreText(), QString::fromUtf8(c.more));
        if (c.rows > 0) {
            // The header counts every flagged row.
            EXPECT_EQ(popover->flaggedTitle(), QStringLiteral("%1 changes could not be sent").arg(c.rows));
            EXPECT_EQ(footer->glyphSymbol(), QStringLiteral("exclamationmark.arrow.triangle.2.circlepath"));
        }
        for (const auto& line : lines) {
            // The begin and end iterators come from separate calls, so this relies on flagged()
            // handing back the same container each time, and on nothing changing it inside the
            // loop.
            const auto row = std::find_if(account->flagged().begin(), account->flagged().end(),
                                          [&](const FlaggedRow& r) { return r.id() == line.id; });
            ASSERT_NE(row, account->flagged().end());
            // A flagged deletion is worded as an action: in the case of 2 rows with 1 deletion,
            // row 0 reads Delete “Row 0” and row 1 just Row 1.
            EXPECT_EQ(line.title,
                      row->isDelete ? QStringLiteral("Delete \u201c%1\u201d").arg(row->title) : row->title);
            EXPECT_EQ(line.reason, row->reason.value_or(QString()));
        }
    }

    // Discard hands a listed row to the store (which gives it up through sync); an identity not listed
    // starts nothing.
    EXPECT_FALSE(popover->discard(QStringLiteral("tasks/none")));
    EXPECT_TRUE(popover->discard(popover->flaggedLines().front().id));
    // Lets the work begun by the discard run while the popover and the store still exist.
    settle(50);
}

TEST_F(SyncStatusPopoverTest, PendingOfflineAndBusyDecideTheLinesAndButtons) {
    bind(QStringLiteral("alice@example.test"));
    EXPECT_EQ(popover->accountLine(), QStringLiteral("alice@example.test"));
    EXPECT_EQ(popover->pendingText(), QStringLiteral("Everything is on the server"));
    EXPECT_TRUE(popover->canSync());
    EXPECT_TRUE(popover->canSignOut());
    EXPECT_FALSE(popover->showsOfflineNote());

    // Being offline takes away only the means to sync and adds the note. Coming back online
    // restores the button without a reload.
    account->setOnline(false);
    EXPECT_TRUE(popover->showsOfflineNote());
    EXPECT_FALSE(popover->canSync());
    account->setOnline(true);
    EXPECT_TRUE(popover->canSync());

    // Changes waiting: the pending line counts them.
    account->start();
    const struct {
        const char* id;
        const char* line;
    } unsent[] = {{"7e000000-0000-4000-8000-000000000001", "1 change waiting to send"},
                  {"7e000000-0000-4000-8000-000000000002", "2 changes waiting to send"}};
    // Rows from earlier rounds stay unsent, because the engine has no server. The second round
    // therefore expects 2 pending changes, which also moves the text from singular to plural.
    qint64 count = 0;
    for (const auto& row : unsent) {
        database->writer().write([&](Connection& db) {
            TaskItem t = task(row.id);
            t.title = QStringLiteral("Unsent");
            t.isInInbox = true;
            SyncMeta meta;
            meta.syncState = SyncState::created;
            SyncedKind<TaskItem>::save(db, {t, meta});
        });
        ++count;
        ASSERT_TRUE(waitUntil([&] { return account->pending() == count; }));
        EXPECT_EQ(popover->pendingText(), QString::fromUtf8(row.line));
    }
}

TEST_F(SyncStatusPopoverTest, TheTrashRowCountsTheTrashAndOpensIt) {
    // An empty trash gives an empty count rather than "0", and a label without a number.
    EXPECT_EQ(popover->trashCount(), QString());
    EXPECT_EQ(popover->trashLabel(), QStringLiteral("Trash"));
    published([&] { stores->actions().trashing().moveToTrash(EntitySelection{{dig}, {}}); });
    EXPECT_EQ(popover->trashCount(), QStringLiteral("1"));
    EXPECT_EQ(popover->trashLabel(), QStringLiteral("Trash, 1 item"));
    published([&] { stores->actions().trashing().moveToTrash(EntitySelection{{rent}, {}}); });
    EXPECT_EQ(popover->trashLabel(), QStringLiteral("Trash, 2 items"));
    popover->openTrash();
    EXPECT_EQ(stores->navigation().shownView(), AppView::trash);
}

} // namespace
} // namespace vorlenk::test
