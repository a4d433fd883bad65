/*
 * Tests what the Account settings pane shows and what its buttons do, using an account store over
 * a workspace database and a test server. A test brings the workspace into a local, account or
 * expired state, builds the pane on that store and reads its rows, footer, titles and flags.
 * Button presses are followed through the store's signals and the callback that brings up the main
 * window. The workspace record has to be in place before the store is made, and work the store
 * does in the background is waited for before its outcome is checked.
 */
#include "VorlenkUI/Settings/AccountSettingsPaneModel.h"

#include "VorlenkUI/Account/AccountFixture.h"
#include "VorlenkUI/Account/SyncStatusPresentation.h"

namespace vorlenk::test {
namespace {

using Limit = BackgroundSyncStatus::Limit;

// The Account pane over the real account store of a "dev" workspace file and the test server.
class AccountSettingsPaneModelTest : public AccountFixture {
public:
    static std::vector<QString> labels(const AccountSettingsPaneModel& pane) {
        std::vector<QString> list;
        for (const auto& row : pane.rows())
            list.push_back(row.label);
        return list;
    }
    // Session and workspace binding are stored before the store is made and started, so that it
    // comes up signed in. After idle() the tests count on a first sync having succeeded.
    AccountStore& signedIn() {
        storeSession(email);
        bindWorkspace(email);
        AccountStore& account = makeStore();
        account.start();
        idle();
        return account;
    }
};

TEST_F(AccountSettingsPaneModelTest, ALocalWorkspaceShowsItsNameEnvironmentNoteAndSignIn) {
    AccountStore& account = makeStore();
    // Both callbacks write to one list, so the list shows the order of the two events and not just
    // that they happened.
    std::vector<std::string> calls;
    QObject::connect(&account, &AccountStore::isSignInPresentedChanged,
                     [&] { calls.push_back("sign-in flag"); });
    AccountSettingsPaneModel pane(account, [&] { calls.push_back("main window"); });
    const std::vector<AccountSettingsPaneModel::Row> rows = pane.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (AccountSettingsPaneModel::Row{"Account", "Local workspace", {}}));
    EXPECT_EQ(rows[1], (AccountSettingsPaneModel::Row{"Environment", "dev", {}}));
    EXPECT_TRUE(pane.footer().startsWith(QStringLiteral("Your tasks are kept on this device only.")));
    EXPECT_EQ(pane.accountButtonTitle(), QStringLiteral("Sign In\u2026"));
    EXPECT_TRUE(pane.accountButtonEnabled());
    EXPECT_FALSE(pane.showsDelete());
    EXPECT_TRUE(pane.limits().empty());

    // The main window comes first, so the sheet opens there.
    pane.pressAccountButton();
    EXPECT_EQ(calls, (std::vector<std::string>{"main window", "sign-in flag"}));
    EXPECT_TRUE(account.isSignInPresented());
    // Delete does nothing in a local workspace.
    pane.pressDelete();
    EXPECT_EQ(pane.deleteSheet(), nullptr);
}

TEST_F(AccountSettingsPaneModelTest, TheAccountRowDependsOnTheEMailAloneAndTheSyncRowOnTheMode) {
    const struct {
        const char* what;
        // Mode and e-mail vary separately: the mode decides the Sync row, footer and Delete, while
        // the e-mail alone decides the Account value. A local workspace that remembers an address
        // therefore shows it, and an account without one reads "Local workspace".
        bool account;
        std::optional<QString> email;
        std::vector<QString> labels;
        QString value;
    } cases[] = {
        {"account with its e-mail",
         true,
         QStringLiteral("alice@example.test"),
         {"Account", "Sync", "Environment"},
         "alice@example.test"},
        {"account without an e-mail",
         true,
         std::nullopt,
         {"Account", "Sync", "Environment"},
         "Local workspace"},
        {"local that remembers an e-mail",
         false,
         QStringLiteral("alice@example.test"),
         {"Account", "Environment"},
         "alice@example.test"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The old store goes before the record is rewritten, and the new one is made afterwards,
        // so that each case runs on a store built from its own mode and e-mail.
        store.reset();
        database->updateWorkspace([&](WorkspaceRecord& record) {
            record.mode = c.account ? WorkspaceMode::account : WorkspaceMode::local;
            record.accountEmail = c.email;
        });
        AccountStore& account = makeStore();
        AccountSettingsPaneModel pane(account, {});
        EXPECT_EQ(labels(pane), c.labels);
        EXPECT_EQ(pane.rows()[0].value, c.value);
        EXPECT_EQ(pane.footer().isEmpty(), c.account);
        EXPECT_EQ(pane.showsDelete(), c.account);
        if (c.account) {
            // The expected text is taken from the presentation itself, so this checks that the
            // pane uses it and not how it is worded.
            EXPECT_EQ(pane.rows()[1].value, SyncStatusPresentation::of(account.syncStatus(), 0).text);
            EXPECT_EQ(pane.accountButtonTitle(), QStringLiteral("Sign Out\u2026"));
            EXPECT_EQ(pane.accountButtonId(), QStringLiteral("settings-sign-out"));
        }
    }
}

TEST_F(AccountSettingsPaneModelTest, BackgroundLimitsAndLastSyncedShowOnlyWithAHostsStatusInAnAccount) {
    const struct {
        const char* what;
        // No value means that the host gives no status at all, while an empty list is a host with
        // nothing to report. Only the second shows "Last synced".
        std::optional<std::vector<Limit>> limits;
        std::vector<QString> symbols;
        // In these cases it is true only where refreshOff is among the limits: neither low power
        // nor a restricted refresh offers the button by itself.
        bool openSettings;
        bool lastSynced;
    } cases[] = {
        {"no status (the desktop window)", std::nullopt, {}, false, false},
        {"a status without limits", std::vector<Limit>{}, {}, false, true},
        {"low power alone", std::vector<Limit>{Limit::lowPowerMode}, {"battery.25"}, false, true},
        {"low power, then refresh off",
         std::vector<Limit>{Limit::lowPowerMode, Limit::refreshOff},
         {"battery.25", "arrow.clockwise"},
         true,
         true},
        {"restricted alone", std::vector<Limit>{Limit::refreshRestricted}, {"arrow.clockwise"}, false, true},
    };
    bindWorkspace(email);
    AccountStore& account = makeStore();
    // The order matters: `account` is made while the workspace is bound to an account, and
    // `reallyLocal` after the mode has been set to local. Both kinds of store then exist side by
    // side on one database, and the loop gives the same status to a pane on each.
    database->updateWorkspace([&](WorkspaceRecord& record) { record.mode = WorkspaceMode::local; });
    AccountStore reallyLocal(database, engine, std::make_shared<ServiceAuthenticator>(auth));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int opened = 0;
        std::optional<BackgroundSyncStatus> status;
        if (c.limits)
            status = BackgroundSyncStatus{*c.limits, [&] { ++opened; }};
        AccountSettingsPaneModel pane(account, {}, status);
        std::vector<QString> symbols;
        for (const QVariant& entry : pane.limitEntries())
            symbols.push_back(entry.toMap().value(QStringLiteral("symbol")).toString());
        EXPECT_EQ(symbols, c.symbols);
        EXPECT_EQ(pane.showsOpenSettings(), c.openSettings);
        const std::vector<QString> rowLabels = labels(pane);
        EXPECT_EQ(std::count(rowLabels.begin(), rowLabels.end(), QStringLiteral("Last synced")),
                  c.lastSynced ? 1 : 0);
        // Called in every case, even where the button is not shown. The host's callback then runs
        // once whenever there is a status, and without a status the call does nothing.
        pane.openSystemSettings();
        EXPECT_EQ(opened, c.limits ? 1 : 0);
        // A local workspace shows neither, whatever the host says.
        AccountSettingsPaneModel localPane(reallyLocal, {}, status);
        EXPECT_TRUE(localPane.limits().empty());
        EXPECT_EQ(labels(localPane), (std::vector<QString>{"Account", "Environment"}));
    }
    // Never synced: "Not yet", under its identifier.
    AccountSettingsPaneModel pane(account, {}, BackgroundSyncStatus{{}, {}});
    // "Last synced" is the third row, after Account and Sync, hence index 2 here and in the next
    // test.
    const auto rows = pane.rows();
    EXPECT_EQ(rows[2], (AccountSettingsPaneModel::Row{"Last synced", "Not yet", "settings-last-synced"}));
}

TEST_F(AccountSettingsPaneModelTest, LastSyncedAgesWithTheClockAndSignOutAndDeleteWaitWhileBusy) {
    AccountStore& account = signedIn();
    // The optional is dereferenced from here on, so the test stops if no sync has succeeded.
    ASSERT_TRUE(account.lastSuccessfulSync().has_value());
    AccountSettingsPaneModel pane(account, {}, BackgroundSyncStatus{{}, {}});
    QDateTime now = *account.lastSuccessfulSync();
    // The clock reads `now` by reference. Moving the variable on by three hours ages the row
    // without a new pane or another sync.
    pane.setNow([&] { return now; });
    EXPECT_EQ(pane.rows()[2].value, lastSyncedPhrase(*account.lastSuccessfulSync(), now));
    now = now.addSecs(3 * 3600);
    EXPECT_EQ(pane.rows()[2].value, lastSyncedPhrase(*account.lastSuccessfulSync(), now));
    // Shows that three hours do change the phrase; otherwise the comparison above could pass with
    // a clock that is ignored.
    EXPECT_NE(pane.rows()[2].value,
              lastSyncedPhrase(*account.lastSuccessfulSync(), *account.lastSuccessfulSync()));

    // Delete Account… opens the sheet; a second press while it is up makes no other.
    EXPECT_TRUE(pane.deleteEnabled());
    pane.pressDelete();
    DeleteAccountSheetModel* sheet = pane.deleteSheet();
    ASSERT_NE(sheet, nullptr);
    pane.pressDelete();
    EXPECT_EQ(pane.deleteSheet(), sheet);
    // The pane keeps its sheet until it is told that the sheet has closed; only then could a press
    // make a new one.
    pane.deleteSheetClosed();
    EXPECT_EQ(pane.deleteSheet(), nullptr);

    // Sign Out… starts the store's sign-out; while it runs both account buttons wait.
    pane.pressAccountButton();
    // Busy is set within the press itself. The checks down to the wait belong to that interval and
    // must stay ahead of it.
    EXPECT_TRUE(account.isBusy());
    EXPECT_FALSE(pane.accountButtonEnabled());
    EXPECT_FALSE(pane.deleteEnabled());
    pane.pressDelete();
    EXPECT_EQ(pane.deleteSheet(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return !account.isBusy(); }));
    // A workspace without rows signs out without a question, and the pane turns local.
    EXPECT_FALSE(account.isSignedIn());
    EXPECT_EQ(pane.accountButtonTitle(), QStringLiteral("Sign In\u2026"));
    EXPECT_FALSE(pane.showsDelete());
}

// Once the account's session has expired the pane offers Sign In… beside Sign Out…, which brings the
// main window up and its sign-in sheet; signed in again, it goes.
TEST_F(AccountSettingsPaneModelTest, AnExpiredSessionOffersSignInBesideSignOut) {
    AccountStore& account = signedIn();
    std::vector<std::string> calls;
    QObject::connect(&account, &AccountStore::isSignInPresentedChanged,
                     [&] { calls.push_back("sign-in flag"); });
    AccountSettingsPaneModel pane(account, [&] { calls.push_back("main window"); });
    EXPECT_FALSE(pane.showsSignInAgain());
    // Pressed before the expiry, it must neither raise the main window nor present the sheet; the
    // empty list also gives the order check further down a clean start.
    pane.pressSignInAgain();
    EXPECT_TRUE(calls.empty()) << "nothing to sign in to while the session holds";

    // Both kinds of token have to go: an expired ID token alone could be renewed with a refresh
    // token that is still valid. The sync started next is what makes the store run into the
    // refusal.
    server.expireIdTokens();
    for (const QString& token : server.validRefreshTokens())
        server.revokeRefreshToken(token);
    account.startSyncNow();
    ASSERT_TRUE(waitUntil([&] { return pane.showsSignInAgain(); }));
    EXPECT_EQ(pane.signInAgainTitle(), QStringLiteral("Sign In\u2026"));
    EXPECT_EQ(pane.accountButtonTitle(), QStringLiteral("Sign Out\u2026"));
    pane.pressSignInAgain();
    EXPECT_EQ(calls, (std::vector<std::string>{"main window", "sign-in flag"}));
    // An empty result means that the sign-in reported no error. The pane may follow a little
    // later, so the offer's disappearance is waited for.
    EXPECT_EQ(runTask(account.signIn(email, password)), std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return !pane.showsSignInAgain(); }));
}

} // namespace
} // namespace vorlenk::test
