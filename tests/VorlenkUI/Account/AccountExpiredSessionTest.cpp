#include "AccountFixture.h"
#include "VorlenkUI/Account/AccountDialogs.h"
#include "VorlenkUI/Account/SidebarFooterModel.h"

namespace vorlenk::test {
namespace {

using DetachStrategy = WorkspaceTransition::DetachStrategy;

// Alice's account workspace after the server stopped honouring her session: the engine halted on
// "Sign in to sync" with two changes waiting.
class AccountExpiredSessionTest : public AccountFixture {
protected:
    AccountStore& expired() {
        storeSession(email);
        bindWorkspace(email);
        AccountStore& account = makeStore();
        account.start();
        idle();
        first = addTask(QStringLiteral("Written while signed out"));
        second = addTask(QStringLiteral("Written too"));
        server.expireIdTokens();
        for (const QString& token : server.validRefreshTokens())
            server.revokeRefreshToken(token);
        account.startSyncNow();
        EXPECT_TRUE(waitUntil([&] { return account.needsSignIn() && account.pending() == 2; }));
        return account;
    }
    QString first;
    QString second;
};

// Signing in again to the same account resumes the workspace: no question about local copies, the sheet
// closes, and the changes that waited reach the server.
TEST_F(AccountExpiredSessionTest, SigningInAgainSendsTheWaitingChangesAndAsksNothing) {
    AccountStore& account = expired();
    SidebarFooterModel footer(account);
    EXPECT_TRUE(footer.showsSignIn());
    EXPECT_FALSE(auth->session().has_value());
    account.setSignInPresented(true);

    EXPECT_EQ(runTask(account.signIn(email, password)), std::nullopt);
    EXPECT_FALSE(account.prompt().has_value());
    EXPECT_FALSE(account.isSignInPresented());
    EXPECT_EQ(account.lastError(), std::nullopt);
    EXPECT_TRUE(account.isSignedIn());
    ASSERT_TRUE(waitUntil([&] {
        return server.row(QStringLiteral("tasks"), first).has_value() &&
               server.row(QStringLiteral("tasks"), second).has_value() && account.pending() == 0;
    }));
    EXPECT_FALSE(account.needsSignIn());
    EXPECT_FALSE(footer.showsSignIn());
    EXPECT_EQ(taskCount(), 2);
}

// Signing out of an expired session: the first question offers Sign In in place of a retry that could
// not send anything, and neither question claims more is lost than is: the unsent changes stay in a
// local copy, and only Remove loses them.
TEST_F(AccountExpiredSessionTest, TheSignOutQuestionsSayWhatIsReallyLost) {
    AccountStore& account = expired();
    AccountDialogs dialogs(account);

    runTask(account.requestSignOut());
    ASSERT_TRUE(account.prompt() && account.prompt()->is<AccountPrompt::FlushFailed>());
    ASSERT_TRUE(dialogs.current().has_value());
    EXPECT_EQ(dialogs.title(), QStringLiteral("2 changes have not reached the server"));
    EXPECT_EQ(dialogs.message(),
              QStringLiteral("They are not in your account. Signed out, only a local copy on "
                             "this computer keeps them; without one they are lost."));
    ASSERT_EQ(dialogs.current()->buttons.size(), 3u);
    EXPECT_EQ(dialogs.current()->buttons[0].title, QStringLiteral("Sign In\u2026"));
    EXPECT_EQ(dialogs.defaultButton(), 0);
    dialogs.choose(0);
    EXPECT_TRUE(account.isSignInPresented());
    EXPECT_FALSE(account.prompt().has_value());
    account.setSignInPresented(false);

    runTask(account.signOutDiscardingChanges());
    ASSERT_TRUE(account.prompt() && account.prompt()->is<AccountPrompt::Detach>());
    EXPECT_EQ(account.prompt()->as<AccountPrompt::Detach>()->unsent, 2);
    EXPECT_EQ(dialogs.message(),
              QStringLiteral("Your account keeps what reached the server. The 2 changes that "
                             "did not reach it are kept only in a local copy: Remove loses "
                             "them."));
    runTask(account.signOut(DetachStrategy::keepLocalCopy));
    EXPECT_FALSE(account.isSignedIn());
    EXPECT_EQ(taskCount(), 2) << "the local copy keeps the changes, as the question said";
    EXPECT_EQ(task(first)->model.title, QStringLiteral("Written while signed out"));
}

// With nothing unsent the local-copy question says the tasks stay on the server, which is then true.
TEST_F(AccountExpiredSessionTest, WithNothingUnsentTheQuestionPromisesTheServerKeepsEverything) {
    storeSession(email);
    bindWorkspace(email);
    AccountStore& account = makeStore();
    account.start();
    addTask(QStringLiteral("Sent"));
    idle();
    ASSERT_EQ(account.pending(), 0);
    AccountDialogs dialogs(account);
    runTask(account.requestSignOut());
    ASSERT_TRUE(account.prompt() && account.prompt()->is<AccountPrompt::Detach>());
    EXPECT_EQ(account.prompt()->as<AccountPrompt::Detach>()->unsent, 0);
    EXPECT_EQ(dialogs.message(),
              QStringLiteral("Your tasks stay on the server either way. A local copy keeps "
                             "working without an account."));
}

} // namespace
} // namespace vorlenk::test
