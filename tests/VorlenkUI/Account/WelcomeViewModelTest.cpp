/*
 * Checks when the welcome card is shown, which step of the sign-in sheet its buttons choose, and
 * its colours. The view model works through an AccountStore: a button sets its own start step and
 * asks the store to present the sheet, so the tests read the step from one and the presentation
 * from the other.
 */
#include "VorlenkUI/Account/WelcomeViewModel.h"

#include "VorlenkUI/Shell/ShellFixture.h"

namespace vorlenk::test {
namespace {

// The welcome card over an account store of the fixture's real workspace file.
class WelcomeViewModelTest : public ShellFixture {
public:
    void SetUp() override {
        ShellFixture::SetUp();
        // These tests never sign in, so the store is given no authenticator.
        account = std::make_unique<AccountStore>(database, engine, nullptr);
        welcome = std::make_unique<WelcomeViewModel>(*account);
    }
    void TearDown() override {
        // The view model is built over *account and has to go first.
        welcome.reset();
        account.reset();
    }

    std::shared_ptr<SyncEngine> engine = SyncEngine::localOnly();
    std::unique_ptr<AccountStore> account;
    std::unique_ptr<WelcomeViewModel> welcome;
};

TEST_F(WelcomeViewModelTest, TheGateStaysOpenForALocalOrAnAccountWorkspace) {
    EXPECT_FALSE(welcome->isShown());
    database->updateWorkspace([](WorkspaceRecord& record) {
        record.mode = WorkspaceMode::account;
        record.accountEmail = QStringLiteral("alice@example.test");
    });
    // The record was changed directly in the database, so the store must read it again before the
    // card is asked a second time.
    account->reloadWorkspace();
    EXPECT_FALSE(welcome->isShown());
}

TEST_F(WelcomeViewModelTest, EachButtonOpensTheSheetInItsStepAndTheLastChoiceIsKept) {
    EXPECT_EQ(welcome->startStep(), SignInModel::Step::signIn);
    welcome->createAccount();
    EXPECT_EQ(welcome->startStep(), SignInModel::Step::createAccount);
    EXPECT_TRUE(account->isSignInPresented());
    // Takes the sheet down in between, so that the later check proves signIn() raised it again by
    // itself.
    account->setSignInPresented(false);
    welcome->signIn();
    EXPECT_EQ(welcome->startStep(), SignInModel::Step::signIn);
    EXPECT_TRUE(account->isSignInPresented());
    EXPECT_EQ(welcome->title(), QStringLiteral("Welcome to Vorlenk"));
    EXPECT_EQ(welcome->createAccountTitle(), QStringLiteral("Create Account\u2026"));
}

TEST_F(WelcomeViewModelTest, TheCardsColoursFollowTheWindowsAppearance) {
    // Each named colour has to be valid and to differ between the two appearances. A colour that
    // is the same in both fails this loop.
    for (const char* name : {"paper", "card", "ink", "inkMuted", "rule", "accent"}) {
        const QString key = QString::fromLatin1(name);
        EXPECT_TRUE(welcome->brandColor(key, false).isValid()) << name;
        EXPECT_NE(welcome->brandColor(key, false), welcome->brandColor(key, true)) << name;
    }
    // An unknown name gives a fully transparent colour, so a mistyped key paints nothing.
    EXPECT_EQ(welcome->brandColor(QStringLiteral("nonsense"), false).alpha(), 0);
}

} // namespace
} // namespace vorlenk::test
