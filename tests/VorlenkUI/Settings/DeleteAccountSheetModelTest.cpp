/*
 * Checks the delete-account sheet from the typed confirmation to its outcome. Submitting posts the
 * feedback and the deletion timing to "account/cancel" on the test server, and the reply becomes
 * either an error message, which leaves the form and the session as they were, or an outcome,
 * which signs the account out. A test sets the server's answer with answerCancel() before it
 * submits and then reads what was sent through cancels().
 */
#include "VorlenkUI/Settings/DeleteAccountSheetModel.h"

#include "VorlenkUI/Account/AccountFixture.h"

namespace vorlenk::test {
namespace {

// The delete-account sheet over the real account store of alice's account workspace, against the test
// server's "account/cancel".
class DeleteAccountSheetModelTest : public AccountFixture {
public:
    // The session and the workspace are put in place before the store is made and started, so that
    // it comes up signed in. idle() lets the work begun by start() settle before a sheet uses the
    // account.
    AccountStore& signedIn() {
        storeSession(email);
        bindWorkspace(email);
        AccountStore& account = makeStore();
        account.start();
        idle();
        return account;
    }
    // Sets the answer for the next attempts, replacing an earlier one, and empties the request
    // log, so cancels() counts only what is sent afterwards. The handler keeps its own copy of the
    // reply because it outlives this call.
    void answerCancel(TestServer::Reply reply) {
        server.route(QStringLiteral("POST"), QStringLiteral("account/cancel"),
                     [reply](const TestServer::Request&) { return reply; });
        server.clearRequests();
    }
    std::vector<TestServer::Request> cancels() const {
        return server.requests(QStringLiteral("POST"), QStringLiteral("account/cancel"));
    }
};

TEST_F(DeleteAccountSheetModelTest, OnlyTheExactWordEnablesDeleteAndTheTimingIsImmediate) {
    // No session is needed here, as the confirmation word is judged without asking who is signed
    // in.
    AccountStore& account = makeStore();
    DeleteAccountSheetModel sheet(account);
    EXPECT_EQ(sheet.timing(), DataDeletionTiming::immediate);
    EXPECT_EQ(sheet.timingOptions(), QStringList{QStringLiteral("Immediately")});
    const struct {
        const char* typed;
        bool enabled;
    } cases[] = {{"DELETE", true},   {"delete", false},   {"Delete", false}, {" DELETE", false},
                 {"DELETE ", false}, {"DELETE\n", false}, {"", false}};
    // The word is compared as typed, with no trimming and no change of case, although the feedback
    // field is trimmed before it is sent.
    for (const auto& c : cases) {
        sheet.setConfirmText(QString::fromLatin1(c.typed));
        EXPECT_EQ(sheet.canSubmit(), c.enabled) << c.typed;
    }
    EXPECT_TRUE(sheet.canCancel());
    EXPECT_TRUE(sheet.isDismissible());
    EXPECT_FALSE(sheet.hasOutcome());
}

TEST_F(DeleteAccountSheetModelTest, AWorkspaceTurnedLocalSendsNothingAndSaysToSignIn) {
    AccountStore& account = makeStore();
    DeleteAccountSheetModel sheet(account);
    sheet.setFeedback(QStringLiteral("bye"));
    sheet.setConfirmText(QStringLiteral("DELETE"));
    // The refusal comes from the sheet itself: the server's log stays empty, so the message cannot
    // be a reply.
    runTask(sheet.submit());
    EXPECT_EQ(sheet.errorMessage(), QStringLiteral("Sign in to delete your account."));
    EXPECT_FALSE(sheet.hasOutcome());
    EXPECT_TRUE(server.requests().empty());
    // What was typed stays for another attempt.
    EXPECT_EQ(sheet.confirmText(), QStringLiteral("DELETE"));
    EXPECT_EQ(sheet.feedback(), QStringLiteral("bye"));
}

TEST_F(DeleteAccountSheetModelTest, AFailureKeepsTheFormAndTheNextAttemptClearsItFirst) {
    AccountStore& account = signedIn();
    DeleteAccountSheetModel sheet(account);
    answerCancel(TestServer::Reply::error(400, QStringLiteral("nope"), QStringLiteral("Refused")));
    sheet.setFeedback(QStringLiteral("  Too many reminders \n\n"));
    sheet.setConfirmText(QStringLiteral("DELETE"));

    // startSubmit() returns while the request is still under way, so the sheet has to be busy
    // already at that point. submit(), used in the other tests, is run to its end by runTask().
    sheet.startSubmit();
    // While the request runs the sheet holds everything back.
    EXPECT_TRUE(sheet.isBusy());
    EXPECT_FALSE(sheet.canSubmit());
    EXPECT_FALSE(sheet.canCancel());
    EXPECT_FALSE(sheet.isDismissible());
    ASSERT_TRUE(waitUntil([&] { return !sheet.isBusy(); }));
    ASSERT_TRUE(sheet.errorMessage().has_value());
    EXPECT_FALSE(sheet.errorMessage()->isEmpty());
    EXPECT_FALSE(sheet.hasOutcome());
    EXPECT_TRUE(account.isSignedIn());
    EXPECT_EQ(sheet.confirmText(), QStringLiteral("DELETE"));
    // The feedback went without its surrounding blanks.
    ASSERT_EQ(cancels().size(), 1u);
    EXPECT_EQ(cancels()[0].json().value(QStringLiteral("feedback")),
              JsonValue(QStringLiteral("Too many reminders")));
    EXPECT_EQ(cancels()[0].json().value(QStringLiteral("dataDeletionTiming")),
              JsonValue(QStringLiteral("immediate")));

    // Typing leaves the message; pressing again clears it before anything else.
    sheet.setConfirmText(QStringLiteral("DELETEX"));
    sheet.setConfirmText(QStringLiteral("DELETE"));
    EXPECT_TRUE(sheet.errorMessage().has_value());
    answerCancel(TestServer::Reply::json(200, JsonObject{}));
    sheet.startSubmit();
    // Checked before the event loop runs again, so it is the start of the attempt that clears the
    // message and not its success.
    EXPECT_FALSE(sheet.errorMessage().has_value());
    ASSERT_TRUE(waitUntil([&] { return sheet.hasOutcome(); }));
    // The empty JSON object carries no message, which gives a scheduled result without one and an
    // empty text in the sheet.
    EXPECT_EQ(sheet.outcome(), (AccountDeletionResult{AccountDeletionResult::Scheduled{std::nullopt}}));
    EXPECT_EQ(sheet.outcomeTitle(), QStringLiteral("Account deletion requested"));
    EXPECT_EQ(sheet.outcomeMessage(), QString());
    EXPECT_FALSE(account.isSignedIn());
    // "DELETE" was the last text typed, so it is the finished deletion that now blocks another
    // submit.
    EXPECT_FALSE(sheet.canSubmit());
}

TEST_F(DeleteAccountSheetModelTest, BlankFeedbackIsSentAsNoneAndAnEarlierDeletionShowsItsOwnOutcome) {
    // A 409 counts as an outcome and not as a failure: it signs out like an accepted request, but
    // has its own title. In both rows the server's words become the message.
    const struct {
        const char* what;
        TestServer::Reply reply;
        const char* title;
        const char* message;
    } cases[] = {
        {"already cancelled",
         TestServer::Reply::error(409, QStringLiteral("conflict"), QStringLiteral("Already")),
         "Your account was already scheduled for deletion", "Already"},
        {"accepted with words", TestServer::Reply::json(200, JsonObject{{"message", "Bye"}}),
         "Account deletion requested", "Bye"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row before ended signed out, so each row needs a new signed-in store. The engine is
        // stopped and waited for first, so that it is not still running when the store goes.
        runTask(engine->stopAndWait());
        store.reset();
        AccountStore& account = signedIn();
        DeleteAccountSheetModel sheet(account);
        answerCancel(c.reply);
        sheet.setFeedback(QStringLiteral(" \n\t "));
        sheet.setConfirmText(QStringLiteral("DELETE"));
        runTask(sheet.submit());
        ASSERT_EQ(cancels().size(), 1u);
        // Feedback made only of blanks leaves the key out of the request altogether; an empty
        // string would fail here.
        EXPECT_FALSE(cancels()[0].json().contains(QStringLiteral("feedback")));
        EXPECT_EQ(sheet.outcomeTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(sheet.outcomeMessage(), QString::fromUtf8(c.message));
        EXPECT_FALSE(sheet.errorMessage().has_value());
        EXPECT_FALSE(account.isSignedIn());
        EXPECT_TRUE(sheet.signedOutNote().startsWith(QStringLiteral("This device is signed out")));
    }
}

} // namespace
} // namespace vorlenk::test
