/*
 * Checks the sign-in form's rules on their own and then its flows against the test server: signing
 * in, resetting a password, creating and verifying an account, and being rate limited. The model
 * sits on an AccountStore and is always in one step; submit() acts for that step and moves on when
 * it succeeds, while go() changes the step directly. Fields typed in one step are kept for later
 * ones, except the code, which go() clears. The tests read the form's state from the model, but
 * whether the sign-in worked from the store.
 */
#include "VorlenkUI/Account/SignInModel.h"

#include "AccountFixture.h"
#include "support/OpenedLinks.h"

#include <QDesktopServices>

namespace vorlenk::test {
namespace {

using Step = SignInModel::Step;
using SignInModelTest = AccountFixture;

TEST(SignInModelRulesTest, AnEmailIsPlausibleWithAnAtSignAndAFullStopAfterIt) {
    const struct {
        const char* email;
        bool plausible;
    } cases[] = {
        {"alice@example.test", true},
        {"  alice@example.test\t", true},
        {"@example.test", false},
        {"alice.example.test", false},
        {"alice@example", false},
        {"alice@example.", true},
        {"a@b@c.d", true},
        {"", false},
        {" \t", false},
        {" @example.test", false},
        {"\n@example.test", true},

    };
    for (const auto& c : cases)
        EXPECT_EQ(SignInModel::isPlausibleEmail(QString::fromLatin1(c.email)), c.plausible) << c.email;
}

// Fractions round up so that the form never opens too early: 2.1 gives 3, while 2.0 stays 2. Zero
// and negative values become 1, and a missing or NaN value becomes 60. The upper limit is 86400,
// one day; it has to act on the double, because 1e300 does not fit into a qint64.
TEST(SignInModelRulesTest, ARateLimitHoldsTheFormForWholeSeconds) {
    const struct {
        std::optional<double> retryAfter;
        qint64 seconds;
    } cases[] = {
        {std::nullopt, 60}, {2.1, 3}, {2.0, 2}, {0.0, 1}, {-5.0, 1}, {std::nan(""), 60}, {1e300, 86400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SignInModel::coolDownSeconds(c.retryAfter), c.seconds)
            << (c.retryAfter ? std::to_string(*c.retryAfter) : "none");
}

// The terms label links the first occurrence of its link text, escaped as text; a translation whose
// whole text lacks its own link text shows the label without a link.
TEST(SignInModelRulesTest, TheTermsLabelLinksItsLinkTextOnlyWhereTheWholeTextHoldsIt) {
    // The query holds an ampersand so that the expected labels show the address escaped as well,
    // with `&amp;` inside the href.
    const QUrl terms(QStringLiteral("https://vorlenk.app/terms?a=1&b=2"));
    const struct {
        const char* whole;
        const char* link;
        // The search respects case, so `terms of service` stays unlinked. In `Terms & <Terms>`
        // only the first of two matches becomes a link, and the text after it is escaped, so its
        // angle brackets show as text and are not read as a tag.
        const char* label;
    } cases[] = {
        {"I accept the Terms of Service", "Terms of Service",
         "I accept the <a href=\"https://vorlenk.app/terms?a=1&amp;b=2\">Terms of Service</a>"},
        {"Terms of Service: I accept", "Terms of Service",
         "<a href=\"https://vorlenk.app/terms?a=1&amp;b=2\">Terms of Service</a>: I accept"},
        {"J'accepte les conditions d'utilisation", "Terms of Service",
         "J'accepte les conditions d'utilisation"},
        {"I accept the terms of service", "Terms of Service", "I accept the terms of service"},
        {"Terms & <Terms>", "Terms",
         "<a href=\"https://vorlenk.app/terms?a=1&amp;b=2\">Terms</a> &amp; &lt;Terms&gt;"},
        {"I accept", "", "I accept"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SignInModel::termsLabel(QString::fromUtf8(c.whole), QString::fromUtf8(c.link), terms),
                  QString::fromUtf8(c.label))
            << c.whole;
}

// The sheet's own label links the terms page, and only that address is opened from it, through the
// desktop's opener.
TEST_F(SignInModelTest, TheTermsLinkOpensTheTermsPageThroughTheDesktop) {
    AccountStore& account = makeStore();
    SignInModel model(account);
    EXPECT_TRUE(model.termsLinked());
    EXPECT_EQ(model.termsText(), QStringLiteral("I accept the Terms of Service"));
    EXPECT_EQ(model.termsLabel(),
              QStringLiteral("I accept the <a href=\"https://vorlenk.app/terms\">Terms of "
                             "Service</a>"));
    OpenedLinks catcher;
    // Takes the place of the desktop's opener for https, so no browser starts and the catcher
    // records what would have been opened.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    // This address is https too and would reach the catcher if it were opened. The single entry
    // expected at the end therefore also proves that it was refused.
    EXPECT_FALSE(model.openTermsLink(QStringLiteral("https://elsewhere.example/terms")));
    EXPECT_TRUE(model.openTermsLink(SignInModel::termsOfServiceURL().toString()));
    // Handlers are registered for the whole process, so this one is removed before the local
    // catcher goes out of scope and before other tests open links.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(catcher.urls, QList<QUrl>{SignInModel::termsOfServiceURL()});
}

// Only the fields shown in a step count for it: `verify, no code` stays disabled although e-mail
// and password are filled in. Passwords and codes need only be non-empty here; whether they are
// right is for the server to say.
TEST_F(SignInModelTest, TheSubmitButtonFollowsTheStepsFields) {
    AccountStore& account = makeStore();
    SignInModel model(account);
    const struct {
        const char* what;
        Step step;
        const char* email;
        const char* password;
        const char* code;
        const char* newPassword;
        bool terms;
        bool enabled;
    } cases[] = {
        {"sign in", Step::signIn, "a@b.c", "x", "", "", false, true},
        {"sign in, no password", Step::signIn, "a@b.c", "", "", "", false, false},
        {"sign in, odd e-mail", Step::signIn, "ab.c", "x", "", "", false, false},
        {"forgot", Step::forgotPassword, "a@b.c", "", "", "", false, true},
        {"forgot, odd e-mail", Step::forgotPassword, "a@", "", "", "", false, false},
        {"reset", Step::resetPassword, "", "", "1", "n", false, true},
        {"reset, no code", Step::resetPassword, "", "", "", "n", false, false},
        {"reset, no new password", Step::resetPassword, "", "", "1", "", false, false},
        {"create", Step::createAccount, "a@b.c", "x", "", "", true, true},
        {"create, terms not accepted", Step::createAccount, "a@b.c", "x", "", "", false, false},
        {"verify", Step::verifyEmail, "", "", "1", "", false, true},
        {"verify, no code", Step::verifyEmail, "a@b.c", "x", "", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The step comes first because go() clears the code, which would undo setCode(). Every
        // field is then set again, so nothing is left over from the previous case of the shared
        // model.
        model.go(c.step);
        model.setEmail(QString::fromLatin1(c.email));
        model.setPassword(QString::fromLatin1(c.password));
        model.setCode(QString::fromLatin1(c.code));
        model.setNewPassword(QString::fromLatin1(c.newPassword));
        model.setTermsAccepted(c.terms);
        EXPECT_EQ(model.canSubmit(), c.enabled);
    }
}

TEST_F(SignInModelTest, EachStepHasItsTitleLabelFieldsAndLinks) {
    AccountStore& account = makeStore();
    SignInModel model(account);
    const struct {
        Step step;
        const char* title;
        const char* submit;
        QStringList fields;
        QStringList links;
    } cases[] = {
        {Step::signIn,
         "Sign in to Vorlenk",
         "Sign In",
         {"signin-email", "signin-password"},
         {"signin-forgot", "signin-create"}},
        {Step::forgotPassword, "Reset your password", "Send Code", {"signin-email"}, {"signin-back"}},
        {Step::resetPassword,
         "Choose a new password",
         "Reset Password",
         {"signin-code", "signin-new-password"},
         {"signin-resend", "signin-back"}},
        {Step::createAccount,
         "Create an account",
         "Create Account",
         {"signin-email", "signin-password"},
         {"signin-back"}},
        {Step::verifyEmail, "Check your email", "Verify", {"signin-code"}, {"signin-resend", "signin-back"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Set before the change of step, so that the empty code below is the work of go(). The
        // first case goes to the step the model is already in, and the code is cleared there as
        // well.
        model.setCode(QStringLiteral("123"));
        model.go(c.step);
        EXPECT_EQ(model.code(), QString()) << "a step starts without a code";
        EXPECT_EQ(model.title(), QString::fromUtf8(c.title));
        EXPECT_EQ(model.submitLabel(), QString::fromUtf8(c.submit));
        // Collected as a list and compared as one, so the order of the fields is checked along
        // with their ids; the same holds for the links below.
        QStringList fields;
        for (const QVariant& field : model.fieldEntries())
            fields << field.toMap().value(QStringLiteral("id")).toString();
        EXPECT_EQ(fields, c.fields);
        QStringList links;
        for (const QVariant& link : model.linkEntries())
            links << link.toMap().value(QStringLiteral("id")).toString();
        EXPECT_EQ(links, c.links);
    }
}

// A failed sign-in leaves the step and the typed password alone, so the user can correct it. The
// next success also clears the old error.
TEST_F(SignInModelTest, SigningInWithAWrongPasswordShowsTheErrorAndKeepsTheFields) {
    AccountStore& account = makeStore();
    SignInModel model(account);
    model.setEmail(email);
    model.setPassword(QStringLiteral("wrong"));
    runTask(model.submit());
    EXPECT_EQ(model.lastError(), QStringLiteral("The email or password is incorrect."));
    EXPECT_EQ(model.step(), Step::signIn);
    EXPECT_EQ(model.password(), QStringLiteral("wrong"));
    // A right one signs in: the empty local workspace is attached at once.
    model.setPassword(password);
    runTask(model.submit());
    EXPECT_EQ(model.lastError(), std::nullopt);
    EXPECT_TRUE(account.isSignedIn());
}

TEST_F(SignInModelTest, AForgottenPasswordIsResetWithTheMailedCodeAndThenSignsIn) {
    AccountStore& account = makeStore();
    SignInModel model(account);
    model.go(Step::forgotPassword);
    model.setEmail(email);
    runTask(model.submit());
    EXPECT_EQ(model.step(), Step::resetPassword);
    EXPECT_EQ(model.notice(), QStringLiteral("We sent a code to alice@example.test."));
    // Not the code the test server accepts, so the form has to stay in this step with the new
    // password still filled in for the second try.
    model.setCode(QStringLiteral("999999"));
    model.setNewPassword(QStringLiteral("new horse"));
    runTask(model.submit());
    EXPECT_EQ(model.step(), Step::resetPassword);
    EXPECT_EQ(model.lastError(), QStringLiteral("That code is not right."));
    EXPECT_EQ(model.notice(), std::nullopt) << "a submit clears the old notice";
    model.setCode(QStringLiteral("654321"));
    runTask(model.submit());
    EXPECT_EQ(model.step(), Step::signIn);
    // The new password moves into the sign-in field and its own field is emptied. With the e-mail
    // kept from the first step, the submit below signs in without any further typing.
    EXPECT_EQ(model.password(), QStringLiteral("new horse"));
    EXPECT_EQ(model.newPassword(), QString());
    EXPECT_EQ(model.notice(), QStringLiteral("Password changed. Sign in with the new one."));
    runTask(model.submit());
    EXPECT_EQ(model.lastError(), std::nullopt);
    EXPECT_TRUE(account.isSignedIn());
}

TEST_F(SignInModelTest, ANewAccountIsVerifiedAndSignedIn) {
    AccountStore& account = makeStore();
    SignInModel model(account);
    model.go(Step::createAccount);
    model.setEmail(QStringLiteral("dan@example.test"));
    model.setPassword(password);
    model.setTermsAccepted(true);
    runTask(model.submit());
    // The message carries the model's error, so a failed creation tells its reason. The test stops
    // here because the rest needs an account waiting for verification.
    ASSERT_EQ(model.step(), Step::verifyEmail) << model.lastError().value_or(QString()).toStdString();
    EXPECT_EQ(model.notice(), QStringLiteral("Enter the code we sent to dan@example.test."));
    // Takes the place of the mail: the code is read from the test server's own record of the
    // account. This is a copy made before resendCode(), and the test relies on that code still
    // being valid afterwards.
    const std::optional<TestServer::Account> created = server.account(QStringLiteral("dan@example.test"));
    ASSERT_TRUE(created.has_value());
    model.setCode(QStringLiteral("000000"));
    runTask(model.submit());
    EXPECT_EQ(model.step(), Step::verifyEmail);
    EXPECT_FALSE(account.isSignedIn()) << "a failed verification does not sign in";
    runTask(model.resendCode());
    EXPECT_EQ(model.notice(), QStringLiteral("A new code is on its way."));
    model.setCode(created->verificationCode);
    // Verification alone ends in a signed-in store, using the e-mail and password kept from the
    // creation step; no separate sign-in follows.
    runTask(model.submit());
    EXPECT_EQ(model.lastError(), std::nullopt);
    EXPECT_TRUE(account.isSignedIn());
    EXPECT_EQ(account.email(), QStringLiteral("dan@example.test"));
}

TEST_F(SignInModelTest, ARateLimitHoldsEveryStepBackAndASecondOneStartsAfresh) {
    AccountStore& account = makeStore();
    SignInModel model(account);
    model.setEmail(email);
    model.setPassword(password);
    // Makes the server answer the route with status 429. A null retryAfter sends no header at all,
    // which is a different case from a header of `0`: the first holds the form for 60 seconds, the
    // second for 1.
    const auto limit = [&](const char* route, const char* retryAfter) {
        QList<QPair<QByteArray, QByteArray>> headers;
        if (retryAfter)
            headers.append(qMakePair(QByteArray("Retry-After"), QByteArray(retryAfter)));
        server.addFault(QStringLiteral("POST"), QString::fromLatin1(route),
                        TestServer::Fault::status(429, headers));
    };

    limit("auth/cognito/login", "30");
    runTask(model.submit());
    EXPECT_EQ(model.retryAfterSeconds(), 30);
    EXPECT_FALSE(model.canSubmit());
    EXPECT_EQ(model.submitLabel(), QStringLiteral("Try again in 30 s"));
    EXPECT_TRUE(model.lastError().has_value());
    EXPECT_FALSE(account.isSignedIn());
    // Held in every step; a submit meanwhile does nothing at all.
    for (const Step step : {Step::signIn, Step::forgotPassword, Step::createAccount}) {
        model.go(step);
        // E-mail and password are still filled in, and accepting the terms completes the creation
        // step too. Each step would thus be ready to submit, and only the rate limit can be what
        // disables it.
        model.setTermsAccepted(true);
        EXPECT_FALSE(model.canSubmit());
    }
    model.go(Step::signIn);
    // Cleared so that the empty record afterwards proves the held submit sent nothing.
    server.clearRequests();
    runTask(model.submit());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(model.lastError(), std::nullopt);

    // Asking for a code again is never held back; a second limit starts the count afresh.
    const struct {
        // The newest answer replaces the running count and is not merged with it: the hold of 30
        // becomes 3, then 60, and then drops to 1, so a shorter wait wins over a longer one still
        // running.
        const char* retryAfter;
        qint64 seconds;
    } again[] = {{"2.1", 3}, {nullptr, 60}, {"0", 1}};
    for (const auto& c : again) {
        SCOPED_TRACE(c.retryAfter ? c.retryAfter : "none");
        limit("auth/cognito/forgot-password", c.retryAfter);
        // The model is in the sign-in step here, and from there the request goes to the
        // forgot-password route, which is why the fault is set on that one.
        runTask(model.resendCode());
        EXPECT_EQ(model.retryAfterSeconds(), c.seconds);
        EXPECT_EQ(model.submitLabel(), QStringLiteral("Try again in %1 s").arg(c.seconds));
    }
}

} // namespace
} // namespace vorlenk::test
