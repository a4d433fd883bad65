/*
 * Drives the account store's sign-in, attach, resume, registration, verification and password
 * flows against the fixture's server, database, sync engine and auth service. A call's result is
 * checked in three places: the returned `AuthError`, what the store shows (busy flag, last error,
 * prompt, sign-in sheet), and what is left in the database and the auth service. Table-driven
 * tests that reuse the fixture put engine, session and rows back before they build a store,
 * because those outlive a single case. The keyring tests change where the session is saved, either
 * by making the fixture's keyring fail or by building another auth service over a different one.
 */
#include "AccountFixture.h"
#include "Platform/Keychain/SystemKeychain.h"
#include "VorlenkUI/Account/AccountDialogs.h"
#include "VorlenkUI/Commands/Messages/ErrorText.h"
#include "support/LogCapture.h"
#include "support/PrivateSessionBus.h"
#include "support/UnansweringKeyring.h"

#include <qt6keychain/keychain.h>

namespace vorlenk::test {
namespace {

using AccountSignInTest = AccountFixture;
using AttachStrategy = WorkspaceTransition::AttachStrategy;

// The busy flag's writes while an action runs.
struct BusyTrace {
    // The connection has no context object, so it lasts until the account is destroyed or the
    // signal is disconnected, not until the trace goes out of scope. The lambda writes through
    // `this`, so the trace must stay where it was built while the signal can fire.
    explicit BusyTrace(AccountStore& account) {
        QObject::connect(&account, &AccountStore::isBusyChanged,
                         [this, &account] { values.push_back(account.isBusy()); });
    }
    // One entry per notification, read from the account at that moment. An action that raises the
    // flag once and lowers it once leaves {true, false}.
    std::vector<bool> values;
};

// Each case prepares a workspace, signs in with the same good credentials and checks one of three
// ends: attached, held back by a question about the local rows, or refused because the workspace
// is bound elsewhere.
TEST_F(AccountSignInTest, ASuccessfulSignInDecidesWhatBecomesOfTheWorkspace) {
    const struct {
        const char* what;
        int localRows;
        // Left unset, the workspace is not updated after the tables are emptied, and `boundEmail`
        // is not read.
        std::optional<WorkspaceMode> boundMode;
        std::optional<QString> boundEmail;
        // Outcome.
        bool attachedAtOnce;
        // The row count the attach question must carry; unset means that no question may be
        // raised.
        std::optional<qint64> promptRows;
        bool engineStarted;
        // The whole text of the refusal; unset means that the sign-in must return no error, which
        // is also the result when it stops at the question.
        std::optional<QString> error;
        bool sessionKept;
    } cases[] = {
        {"empty local workspace", 0, std::nullopt, std::nullopt, true, std::nullopt, true, std::nullopt,
         true},
        {"local workspace with rows", 2, std::nullopt, std::nullopt, false, 2, false, std::nullopt, true},
        {"same account, other case and blanks", 1, WorkspaceMode::account,
         QStringLiteral("  ALICE@Example.test "), false, std::nullopt, true, std::nullopt, true},
        {"another account", 1, WorkspaceMode::account, QStringLiteral("bob@example.test"), false,
         std::nullopt, false,
         QStringLiteral("This workspace belongs to bob@example.test. Sign out before using another account."),
         false},
        {"account workspace without an e-mail", 0, WorkspaceMode::account, std::nullopt, false, std::nullopt,
         false, QStringLiteral("This workspace belongs to . Sign out before using another account."), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The engine is stopped before the rows are deleted, so it is not running over tables that
        // are being emptied, and `isStarted()` further down can only be true through this case's
        // sign-in.
        runTask(engine->stopAndWait());
        runTask(auth->signOut());
        database->writer().write([](Connection& db) {
            db.execute(QStringLiteral("DELETE FROM task"));
            db.execute(QStringLiteral("DELETE FROM workspace"));
        });
        for (int i = 0; i < c.localRows; ++i)
            addTask(QStringLiteral("Local %1").arg(i));
        if (c.boundMode)
            database->updateWorkspace([&](WorkspaceRecord& record) {
                record.mode = *c.boundMode;
                record.accountEmail = c.boundEmail;
            });
        // Built after the rows and the binding are written, so the store starts from the workspace
        // the case describes.
        AccountStore& account = makeStore();
        // The sheet is opened by hand because the sign-in is judged by whether it closes it:
        // closed on success or a question, left open on a refusal.
        account.setSignInPresented(true);
        BusyTrace busy(account);

        const std::optional<AuthError> outcome = runTask(account.signIn(email, password));

        // Comparing the whole sequence catches a flag that stays raised as well as one that
        // flickers during the action.
        EXPECT_EQ(busy.values, (std::vector<bool>{true, false}));
        if (c.error) {
            ASSERT_TRUE(outcome.has_value());
            // Asserted, not expected, because the next line reads through `as` and needs the error
            // to be of this kind.
            ASSERT_TRUE(outcome->is<AuthError::InvalidRequest>());
            EXPECT_EQ(outcome->as<AuthError::InvalidRequest>()->message, c.error);
            EXPECT_TRUE(account.isSignInPresented()) << "the sheet stays open to show the refusal";
        } else {
            EXPECT_FALSE(outcome.has_value());
            EXPECT_FALSE(account.isSignInPresented());
        }
        // A refusal belongs to the caller alone. It must not also appear as the store's last
        // error.
        EXPECT_EQ(account.lastError(), std::nullopt);
        EXPECT_EQ(engine->isStarted(), c.engineStarted);
        // A refusal gives up the session that the server has just opened, while a pending question
        // keeps it, since the answer still needs it.
        EXPECT_EQ(auth->session().has_value(), c.sessionKept);
        // False only skips these extra checks and does not claim that the account is signed out:
        // the case with the same account sets it to false although its engine starts.
        if (c.attachedAtOnce) {
            EXPECT_TRUE(account.isSignedIn());
            EXPECT_EQ(account.email(), email);
            EXPECT_EQ(database->workspace().mode, WorkspaceMode::account);
        }
        // With two local rows the question must say 2, carry the very session the auth service
        // holds, and leave both rows in place until it is answered.
        if (c.promptRows) {
            ASSERT_TRUE(account.prompt().has_value());
            const auto* attach = account.prompt()->as<AccountPrompt::Attach>();
            ASSERT_NE(attach, nullptr);
            EXPECT_EQ(attach->rowCount, *c.promptRows);
            EXPECT_EQ(attach->session, *auth->session());
            EXPECT_FALSE(account.isSignedIn()) << "the workspace waits for the answer";
            EXPECT_EQ(taskCount(), c.localRows);
        } else {
            EXPECT_FALSE(account.prompt().has_value());
        }
    }
}

TEST_F(AccountSignInTest, RefusedCredentialsComeBackAsTheServiceSaysAndReportNothing) {
    const struct {
        const char* what;
        QString email;
        QString password;
        // A plain function pointer is enough, since the predicates capture nothing. It lets a case
        // accept more than one kind of error.
        bool (*expected)(const AuthError&);
    } cases[] = {
        {"wrong password", QStringLiteral("alice@example.test"), QStringLiteral("wrong"),
         [](const AuthError& e) { return e.is<AuthError::InvalidCredentials>(); }},
        {"unknown address", QStringLiteral("nobody@example.test"), QStringLiteral("whatever"),
         [](const AuthError& e) {
             // Either answer passes, so the test does not fix whether the service tells an unknown
             // address from a wrong password.
             return e.is<AuthError::UnknownAccount>() || e.is<AuthError::InvalidCredentials>();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AccountStore& account = makeStore();
        account.setSignInPresented(true);
        // Set up before the call, so that what the sign-in logs is there to be searched for the
        // password.
        LogCapture log;
        const std::optional<AuthError> outcome = runTask(account.signIn(c.email, c.password));
        ASSERT_TRUE(outcome.has_value());
        EXPECT_TRUE(c.expected(*outcome)) << outcome->errorDescription().toStdString();
        // Wrong credentials are an answer, not a failure of the action, so they are returned and
        // the sheet stays open without a last error being set.
        EXPECT_EQ(account.lastError(), std::nullopt);
        EXPECT_TRUE(account.isSignInPresented());
        EXPECT_FALSE(account.isBusy());
        EXPECT_FALSE(account.isSignedIn());
        // The password never reaches the log.
        for (const QString& line : log.captured())
            EXPECT_FALSE(line.contains(c.password)) << line.toStdString();
    }
}

TEST_F(AccountSignInTest, AFailureAfterTheServerAcceptedIsReportedAndReturnedAsAServerError) {
    // The row goes in before the table is renamed, as the insert needs the table under its own
    // name. The rename then lets the server accept the password and makes the local step after it
    // fail.
    addTask(QStringLiteral("Local"));
    // The synced tables cannot be counted.
    database->writer().write(
        [](Connection& db) { db.execute(QStringLiteral("ALTER TABLE task RENAME TO gone")); });
    AccountStore& account = makeStore();
    LogCapture log;
    const std::optional<AuthError> outcome = runTask(account.signIn(email, password));
    ASSERT_TRUE(outcome.has_value());
    ASSERT_TRUE(outcome->is<AuthError::Server>());
    // Status 0 goes with a failure that did not come from a server reply; here it arose in the
    // local database.
    EXPECT_EQ(outcome->as<AuthError::Server>()->status, 0);
    EXPECT_TRUE(account.lastError().has_value());
    EXPECT_EQ(outcome->as<AuthError::Server>()->message, account.lastError());
    // Exactly one line: the failure is reported once, even though it is both stored as the last
    // error and returned.
    EXPECT_EQ(log.containing(QStringLiteral("Account action failed:")).size(), 1);
    EXPECT_FALSE(account.isSignedIn());
    // Unlike a session the keyring could not save, one that was saved survives a later local
    // failure.
    EXPECT_TRUE(auth->session().has_value()) << "the new session stays signed in";
}

// The server accepted the password, but the keyring did not keep the session, as the Secret Service
// answers each way: the sheet says so in words (a cancelled prompt as a cancel, a locked keyring as
// locked), nothing else is raised over it, the session the server opened is closed again, and the window
// stays signed out with its local workspace as it was.
TEST_F(AccountSignInTest, AKeyringThatKeepsNothingSaysWhyAndLeavesNothingSignedIn) {
    // `code` and `message` are turned into a keyring failure by `SystemKeychain::failure`. A
    // cancelled prompt has two forms here, `EntryNotFound` with an object path and `OtherError`
    // with "Prompt dismissed", and both must lead to the same words. `shown` is only the beginning
    // of the expected text.
    const struct {
        const char* what;
        int code;
        const char* message;
        const char* shown;
    } cases[] = {
        {"new-keyring prompt cancelled", QKeychain::EntryNotFound,
         "Object does not exist at path \u201c/org/freedesktop/secrets/collection/login\u201d",
         "The keyring's prompt was cancelled, so Vorlenk couldn't keep you signed in."},
        {"unlock prompt dismissed", QKeychain::OtherError, "Prompt dismissed",
         "The keyring's prompt was cancelled, so Vorlenk couldn't keep you signed in."},
        {"keyring locked", QKeychain::AccessDenied, "Cannot create an item in a locked collection",
         "The keyring was locked, so Vorlenk couldn't keep you signed in."},
        {"no keyring", QKeychain::NoBackendAvailable, "No keychain service available",
         "No keyring is running on this computer, so the session cannot be kept."},
    };
    // One row, one store and one set of dialogs serve all the cases, so each case also shows that
    // the failure before it left the store ready for another try and the row untouched.
    addTask(QStringLiteral("Local"));
    AccountStore& account = makeStore();
    AccountDialogs dialogs(account);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.clearRequests();
        // Counted just before the sign-in, so the later check asks for one more revoked token from
        // this attempt alone, whatever earlier cases added.
        const qsizetype revokedBefore = server.revokedRefreshTokens().size();
        // The text holds curly quotes outside Latin-1, so it has to be read as UTF-8. The failure
        // stays set until it is replaced, which is why it is lifted after the loop.
        keyring->setFailure(SystemKeychain::failure(c.code, QString::fromUtf8(c.message)));
        account.setSignInPresented(true);
        const std::optional<AuthError> outcome = runTask(account.signIn(email, password), 15000);

        ASSERT_TRUE(outcome.has_value());
        ASSERT_TRUE(outcome->is<AuthError::Server>()) << outcome->errorDescription().toStdString();
        const QString shown = ErrorText::signIn(*outcome);
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.shown))) << shown.toStdString();
        // The keyring's own wording and object paths must not reach the person, only the sentence
        // chosen for the case.
        EXPECT_FALSE(shown.contains(QStringLiteral("Keychain error"))) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("/org/freedesktop"))) << shown.toStdString();
        // The sheet already shows the reason. With no last error set, the dialogs have nothing to
        // present on top of it.
        EXPECT_EQ(account.lastError(), std::nullopt);
        EXPECT_FALSE(dialogs.presented()) << dialogs.title().toStdString();
        EXPECT_TRUE(account.isSignInPresented()) << "the sheet stays open to try again";

        EXPECT_FALSE(auth->session().has_value());
        EXPECT_EQ(server.revokedRefreshTokens().size(), revokedBefore + 1)
            << "the server's session is closed";
        EXPECT_FALSE(account.isSignedIn());
        EXPECT_FALSE(account.prompt().has_value());
        EXPECT_FALSE(account.isBusy());
        EXPECT_EQ(database->workspace().mode, WorkspaceMode::local);
        EXPECT_EQ(taskCount(), 1);
        EXPECT_FALSE(engine->isStarted());
    }

    // With the keyring open the next try signs in.
    keyring->setFailure(std::nullopt);
    // The same store signs in once the failure is lifted, so the earlier attempts left nothing
    // behind that blocks it.
    EXPECT_EQ(runTask(account.signIn(email, password)), std::nullopt);
    EXPECT_TRUE(auth->session().has_value());
}

// Where no keyring runs at all (a session bus of the test's own, with nobody on it), the user's keyring
// as the program reaches it: the sign-in ends at once with the words that say so, the session the server
// opened is closed again, and nothing is signed in.
TEST_F(AccountSignInTest, ASignInWithoutAKeyringRunningEndsWithItsMessage) {
    PrivateSessionBus bus;
    if (!bus.isAvailable())
        GTEST_SKIP() << "no dbus-daemon";
    const QByteArray before = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Set before the keychain is created, so that it looks for a keyring on the private bus and
    // not on the one of the person running the test.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    const auto keyringStore = std::make_shared<KeychainCredentialStore>(std::make_shared<SystemKeychain>(),
                                                                        QStringLiteral("app.vorlenk.test"));
    auth = runTask(AuthService::make(client, keyringStore, APIEnvironment::dev, clock), 30000);
    // The client is given a bare pointer, so it has to be pointed at the new service whenever
    // `auth` is replaced, before a request needs a token.
    client->setTokenProvider(auth.get());
    AccountStore& account = makeStore();
    account.setSignInPresented(true);
    const std::optional<AuthError> outcome = runTask(account.signIn(email, password), 30000);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(ErrorText::signIn(*outcome).startsWith(
        QStringLiteral("No keyring is running on this computer, so the session cannot be kept.")))
        << ErrorText::signIn(*outcome).toStdString();
    EXPECT_FALSE(auth->session().has_value());
    // An absolute count will do here, because this test signs in only once.
    EXPECT_EQ(server.revokedRefreshTokens().size(), 1);
    EXPECT_FALSE(account.isSignedIn());
    EXPECT_FALSE(account.isBusy());
    // `qgetenv` returns an empty array for a variable that is not set, so an empty value is put
    // back by unsetting it. The variable belongs to the whole process and would otherwise reach
    // later tests.
    if (before.isEmpty())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", before);
}

// Where the keyring never answers the save (a locked one whose prompt nobody sees), the sign-in still
// ends, with the words the sheet shows for a locked keyring, and the session the server opened is
// closed again.
TEST_F(AccountSignInTest, ASignInTheKeyringNeverAnswersEndsWithTheLockedKeyringsMessage) {
    const auto unanswering = std::make_shared<UnansweringKeyring>();
    auth = runTask(AuthService::make(
        client, std::make_shared<KeychainCredentialStore>(unanswering, QStringLiteral("app.vorlenk.test")),
        APIEnvironment::dev, clock));
    client->setTokenProvider(auth.get());
    AccountStore& account = makeStore();
    account.setSignInPresented(true);
    // No reply will come from the keyring, so this can finish only if the sign-in stops waiting
    // for the save by itself.
    const std::optional<AuthError> outcome = runTask(account.signIn(email, password), 60000);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(ErrorText::signIn(*outcome).startsWith(
        QStringLiteral("The keyring was locked, so Vorlenk couldn't keep you signed in.")))
        << ErrorText::signIn(*outcome).toStdString();
    // Counted over the whole test: the keyring was asked once, and giving up did not lead to a
    // second request.
    EXPECT_EQ(unanswering->asked, 1);
    EXPECT_FALSE(auth->session().has_value());
    EXPECT_EQ(server.revokedRefreshTokens().size(), 1);
    EXPECT_FALSE(account.isSignedIn());
    EXPECT_FALSE(account.isBusy());
    EXPECT_TRUE(account.isSignInPresented()) << "the sheet stays open to try again";
}

TEST_F(AccountSignInTest, TheAttachQuestionIsAnsweredByMergingReplacingOrDeclining) {
    const struct {
        const char* what;
        // Unset stands for declining, which goes through `cancelAttach` instead of `chooseAttach`.
        std::optional<AttachStrategy> strategy;
        bool signedIn;
        qint64 rowsLeft;
        bool sessionKept;
    } cases[] = {
        {"merge keeps the rows for the account", AttachStrategy::merge, true, 2, true},
        {"replace drops them for the account's", AttachStrategy::replace, true, 0, true},
        {"decline keeps the local workspace", std::nullopt, false, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runTask(engine->stopAndWait());
        runTask(auth->signOut());
        database->writer().write([](Connection& db) {
            db.execute(QStringLiteral("DELETE FROM task"));
            db.execute(QStringLiteral("DELETE FROM workspace"));
        });
        // The ids are kept so that these two rows can be looked up later, apart from rows the sync
        // may bring in.
        const QString one = addTask(QStringLiteral("One"));
        const QString two = addTask(QStringLiteral("Two"));
        AccountStore& account = makeStore();
        // No error does not mean signed in: with local rows present, the sign-in ends successfully
        // at the question.
        ASSERT_FALSE(runTask(account.signIn(email, password)).has_value());
        ASSERT_TRUE(account.prompt() && account.prompt()->is<AccountPrompt::Attach>());
        if (c.strategy) {
            // `chooseAttach` takes the answer and returns while the attach is still running. The
            // prompt is gone by then, so a second answer, such as a double click, is turned away
            // with false and cannot start another attach.
            EXPECT_TRUE(account.chooseAttach(*c.strategy));
            EXPECT_FALSE(account.prompt().has_value()) << "cleared before the attach runs";
            EXPECT_FALSE(account.chooseAttach(*c.strategy)) << "a second answer finds no question";
            // Both conditions are needed, because the flag may still be raised when the account
            // already counts as signed in.
            ASSERT_TRUE(waitUntil([&] { return account.isSignedIn() && !account.isBusy(); }));
            EXPECT_TRUE(engine->isStarted());
        } else {
            // Declining is awaited to its end, so its results can be checked without polling.
            runTask(account.cancelAttach());
            EXPECT_FALSE(engine->isStarted());
        }
        EXPECT_EQ(account.isSignedIn(), c.signedIn);
        // The account's own rows may arrive meanwhile: only this workspace's rows are looked at.
        EXPECT_EQ(qint64(task(one).has_value()) + qint64(task(two).has_value()), c.rowsLeft);
        EXPECT_EQ(auth->session().has_value(), c.sessionKept);
        EXPECT_FALSE(account.prompt().has_value());
        EXPECT_EQ(account.lastError(), std::nullopt);
        idle();
    }
}

TEST_F(AccountSignInTest, AnswersWithoutAnAttachQuestionDoNothing) {
    // A session is stored so that there is something to lose: `cancelAttach` drops the session
    // when a question is open, and here it must leave it alone.
    storeSession(email);
    AccountStore& account = makeStore();
    EXPECT_FALSE(account.chooseAttach(AttachStrategy::merge));
    runTask(account.attach(AttachStrategy::replace));
    runTask(account.cancelAttach());
    EXPECT_TRUE(auth->session().has_value());
    EXPECT_FALSE(account.isSignedIn());
    EXPECT_FALSE(engine->isStarted());
}

// In a local workspace the stored session survives only if the remembered address is its own,
// compared without regard to case, and then the store asks before attaching. With nobody or bob
// remembered the session is dropped. An account workspace keeps it and is asked nothing.
TEST_F(AccountSignInTest, ASessionLeftFromAnEarlierRunIsOfferedOnlyToItsOwnLocalWorkspace) {
    const struct {
        const char* what;
        std::optional<WorkspaceMode> mode;
        std::optional<QString> remembered;
        bool promptPending;
        // Outcome.
        bool sessionKept;
        bool prompted;
    } cases[] = {
        {"local, remembers this account", WorkspaceMode::local, QStringLiteral("Alice@example.test"), false,
         true, true},
        {"local, remembers nobody", WorkspaceMode::local, std::nullopt, false, false, false},
        {"local, remembers someone else", WorkspaceMode::local, QStringLiteral("bob@example.test"), false,
         false, false},
        {"account workspace", WorkspaceMode::account, QStringLiteral("alice@example.test"), false, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runTask(engine->stopAndWait());
        database->writer().write([](Connection& db) {
            db.execute(QStringLiteral("DELETE FROM task"));
            db.execute(QStringLiteral("DELETE FROM workspace"));
        });
        addTask(QStringLiteral("Local"));
        database->updateWorkspace([&](WorkspaceRecord& record) {
            record.mode = *c.mode;
            record.accountEmail = c.remembered;
        });
        // Stored before the store is built, as a session from an earlier run would be.
        storeSession(email);
        AccountStore& account = makeStore();
        runTask(account.resumeStoredSession());
        EXPECT_EQ(auth->session().has_value(), c.sessionKept);
        EXPECT_EQ(account.prompt().has_value(), c.prompted);
        EXPECT_EQ(account.lastError(), std::nullopt);
        EXPECT_FALSE(account.isBusy());
    }
}

TEST_F(AccountSignInTest, TheAccountFlowsReturnWhatTheServerRefusedAndTouchNothingElse) {
    server.addAccount(QStringLiteral("carol@example.test"), password, false);
    // Made before the table, because the lambdas in it capture this store by reference. All cases
    // therefore run on the same store, one after another.
    AccountStore& account = makeStore();
    const struct {
        const char* what;
        // A `std::function`, because these lambdas capture, and a deferred call, because the
        // request must not start before the case's busy trace is connected.
        std::function<QCoro::Task<std::optional<AuthError>>()> call;
        bool (*expected)(const std::optional<AuthError>&);
    } cases[] = {
        {"register a new address",
         [&] { return account.registerAccount(QStringLiteral("dan@example.test"), password); },
         [](const std::optional<AuthError>& e) { return !e; }},
        {"register a taken address", [&] { return account.registerAccount(email, password); },
         [](const std::optional<AuthError>& e) { return e && e->is<AuthError::EmailExists>(); }},
        {"verify with the right code",
         [&] { return account.verifyEmail(QStringLiteral("carol@example.test"), QStringLiteral("123456")); },
         [](const std::optional<AuthError>& e) { return !e; }},
        {"verify with a wrong code",
         [&] { return account.verifyEmail(QStringLiteral("carol@example.test"), QStringLiteral("000000")); },
         [](const std::optional<AuthError>& e) { return e && e->is<AuthError::InvalidCode>(); }},
        {"resend a code", [&] { return account.resendVerification(QStringLiteral("carol@example.test")); },
         [](const std::optional<AuthError>& e) { return !e; }},
        {"ask for a reset code", [&] { return account.forgotPassword(email); },
         [](const std::optional<AuthError>& e) { return !e; }},
        {"reset with the right code",
         [&] { return account.resetPassword(email, QStringLiteral("654321"), QStringLiteral("new horse")); },
         [](const std::optional<AuthError>& e) { return !e; }},
        {"reset with a wrong code",
         [&] { return account.resetPassword(email, QStringLiteral("111111"), QStringLiteral("new horse")); },
         [](const std::optional<AuthError>& e) { return e && e->is<AuthError::InvalidCode>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BusyTrace busy(account);
        const std::optional<AuthError> outcome = runTask(c.call());
        EXPECT_TRUE(c.expected(outcome)) << (outcome ? outcome->errorDescription().toStdString() : "none");
        EXPECT_EQ(busy.values, (std::vector<bool>{true, false}));
        EXPECT_FALSE(account.prompt().has_value());
        EXPECT_FALSE(account.isSignedIn());
        EXPECT_EQ(account.lastError(), std::nullopt);
        // The store outlives the trace of this case. Without the disconnect, the next case's
        // changes would also be written into a vector that no longer exists.
        QObject::disconnect(&account, &AccountStore::isBusyChanged, nullptr, nullptr);
    }
}

TEST_F(AccountSignInTest, AFlowFailingWithoutAnAuthErrorComesBackAsAServerErrorUnreported) {
    // No service loaded yet: the request cannot be made at all.
    store = std::make_unique<AccountStore>(
        database, engine, std::make_shared<ServiceAuthenticator>(ServiceAuthenticator::Source{}));
    const std::optional<AuthError> outcome = runTask(store->forgotPassword(email));
    ASSERT_TRUE(outcome && outcome->is<AuthError::Server>());
    EXPECT_EQ(outcome->as<AuthError::Server>()->status, 0);
    // `value_or` makes a missing message fail in the same way as an empty one, so the caller is
    // sure to get some text.
    EXPECT_FALSE(outcome->as<AuthError::Server>()->message.value_or(QString()).isEmpty());
    // Here the failure is only returned, whereas a sign-in that fails after the server accepted it
    // also sets the last error.
    EXPECT_EQ(store->lastError(), std::nullopt);
}

} // namespace
} // namespace vorlenk::test
