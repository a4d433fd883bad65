/*
 * Drives the account dialogs without a view: a test brings the account store into a state that
 * raises a question or an error, reads the dialog derived from it, and answers by button index or
 * by closing. The answer goes back to the store, which may work on after the call returns, so the
 * tests wait for it to settle before they look at the session, the next question or the tasks.
 */
#include "VorlenkUI/Account/AccountDialogs.h"

#include "AccountFixture.h"
#include "support/Eventually.h"

namespace vorlenk::test {
namespace {

using AccountDialogsTest = AccountFixture;

// Keeps the order of the buttons, so a title's position is the index choose() takes. The list is
// empty when no dialog is shown.
QStringList titles(const AccountDialogs& dialogs) {
    QStringList out;
    if (const auto dialog = dialogs.current())
        for (const AccountDialogs::Button& button : dialog->buttons)
            out << button.title;
    return out;
}

TEST_F(AccountDialogsTest, NothingPendingShowsNothingAndAnInactiveInstanceNeverShows) {
    AccountStore& account = makeStore();
    AccountDialogs dialogs(account);
    AccountDialogs inactive(account, false);
    EXPECT_FALSE(dialogs.presented());
    EXPECT_EQ(dialogs.defaultButton(), -1);
    // Both instances exist before the error is reported, so the active one has to pick it up from
    // the store it already watches.
    account.reportActionError(std::make_exception_ptr(std::runtime_error("Disk full")));
    EXPECT_TRUE(dialogs.presented());
    EXPECT_EQ(dialogs.defaultButton(), 0);
    EXPECT_FALSE(inactive.presented());
    inactive.dismiss();
    EXPECT_TRUE(account.lastError().has_value()) << "an inactive instance clears nothing";
}

TEST_F(AccountDialogsTest, TheAttachQuestionOffersMergeReplaceAndCancelAndClosingItSignsOut) {
    addTask(QStringLiteral("One"));
    addTask(QStringLiteral("Two"));
    // A button of -1 means that none is chosen and the dialog is only dismissed.
    const struct {
        const char* what;
        int button;
        bool signedIn;
        bool sessionKept;
    } cases[] = {
        {"merge", 0, true, true},
        {"cancel", 2, false, false},
        {"closed without a button", -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The engine is stopped before the workspace row is deleted, so no sync of the previous
        // case is running while its binding goes away. Without the row the next sign-in asks the
        // attach question again.
        runTask(engine->stopAndWait());
        database->writer().write([](Connection& db) { db.execute(QStringLiteral("DELETE FROM workspace")); });
        AccountStore& account = makeStore();
        AccountDialogs dialogs(account);
        // The sign-in finishes without an error while its question is still open; the answer
        // decides whether it lasts.
        ASSERT_FALSE(runTask(account.signIn(email, password)).has_value());
        ASSERT_TRUE(dialogs.presented());
        EXPECT_EQ(dialogs.title(), QStringLiteral("Keep the 2 items already on this computer?"));
        EXPECT_EQ(titles(dialogs), (QStringList{"Merge", "Replace", "Cancel"}));
        EXPECT_EQ(dialogs.defaultButton(), 0) << "Return merges";
        const QVariantList entries = dialogs.buttonEntries();
        EXPECT_EQ(entries[1].toMap().value(QStringLiteral("role")), QStringLiteral("destructive"));
        EXPECT_EQ(entries[2].toMap().value(QStringLiteral("role")), QStringLiteral("cancel"));
        if (c.button >= 0)
            dialogs.choose(c.button);
        // The view closes the dialog afterwards, as it does after any button.
        dialogs.dismiss();
        // For merge, the dismissal after the button must not count as a second answer: a dismissal
        // alone signs out, as the last case shows.
        ASSERT_TRUE(waitUntil([&] { return !account.isBusy() && !account.prompt(); }));
        EXPECT_EVENTUALLY_EQ(account.isSignedIn(), c.signedIn);
        EXPECT_EVENTUALLY_EQ(auth->session().has_value(), c.sessionKept);
        EXPECT_FALSE(dialogs.presented());
        // Lets the sync that a merge may have started finish before the session is taken away for
        // the next case.
        idle();
        if (c.sessionKept)
            runTask(auth->signOut());
    }
}

TEST_F(AccountDialogsTest, SignOutQuestionsAreAnsweredFromTheirDialogs) {
    // Session and binding are in place before the store is made and started, so it comes up as
    // already signed in, with one task to send.
    storeSession(email);
    bindWorkspace(email);
    addTask(QStringLiteral("Stuck"));
    AccountStore& account = makeStore();
    AccountDialogs dialogs(account);
    account.start();
    TestServer::Fault refuse = TestServer::Fault::status(500);
    // Keeps the fault in force for repeated requests, since the retry below has to fail too.
    refuse.times = -1;
    server.addFault(QStringLiteral("PUT"), QStringLiteral("tasks/.*"), refuse);
    idle();

    runTask(account.requestSignOut());
    ASSERT_TRUE(dialogs.presented());
    EXPECT_EQ(dialogs.title(), QStringLiteral("1 change has not reached the server"));
    EXPECT_EQ(titles(dialogs), (QStringList{"Retry", "Sign Out Anyway", "Cancel"}));

    // Retry while the server still refuses: the same question comes back, not cleared by the closing.
    dialogs.choose(0);
    // Waiting for the prompt alone could catch the old one before the retry has run, hence the
    // check for busy as well.
    ASSERT_TRUE(waitUntil([&] { return !account.isBusy() && account.prompt().has_value(); }));
    EXPECT_TRUE(account.prompt()->is<AccountPrompt::FlushFailed>());

    dialogs.choose(1);
    ASSERT_TRUE(waitUntil([&] { return account.prompt() && account.prompt()->is<AccountPrompt::Detach>(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Keep a copy of your tasks on this computer?"));
    EXPECT_EQ(titles(dialogs), (QStringList{"Keep a Local Copy", "Remove", "Cancel"}));

    dialogs.choose(0);
    ASSERT_TRUE(waitUntil([&] { return !account.isSignedIn() && !account.isBusy(); }));
    EXPECT_FALSE(dialogs.presented());
    EXPECT_EQ(taskCount(), 1);
}

TEST_F(AccountDialogsTest, TheErrorAlertShowsTheTextVerbatimUntilOk) {
    AccountStore& account = makeStore();
    AccountDialogs dialogs(account);
    // The percent sequences would be altered if the text were used as a format string.
    account.reportActionError(std::make_exception_ptr(std::runtime_error("The server said no. %@ 100%")));
    ASSERT_TRUE(dialogs.presented());
    EXPECT_EQ(dialogs.title(), QStringLiteral("Something went wrong"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("The server said no. %@ 100%"));
    EXPECT_EQ(titles(dialogs), (QStringList{"OK"}));
    dialogs.choose(0);
    EXPECT_FALSE(account.lastError().has_value());
    EXPECT_FALSE(dialogs.presented());
    // With no dialog left, a late button press or closing must be harmless.
    dialogs.choose(0);
    dialogs.dismiss();
}

} // namespace
} // namespace vorlenk::test
