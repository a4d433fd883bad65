#include "VorlenkUI/Shell/Window/WindowNoticesModel.h"

#include "ShellFixture.h"
#include "support/SignalCount.h"

#include <memory>

namespace vorlenk::test {
namespace {

class WindowNoticesModelTest : public ShellFixture {
public:
    std::unique_ptr<WindowNoticesModel> notices;

    void SetUp() override {
        ShellFixture::SetUp();
        notices = std::make_unique<WindowNoticesModel>(stores->actions());
    }
    void TearDown() override {
        notices.reset();
        ShellFixture::TearDown();
    }
};

TEST_F(WindowNoticesModelTest, EachNoticeIsNewEvenWhenItsTextRepeats) {
    SignalCount changed(notices.get(), &WindowNoticesModel::statusChanged);
    EXPECT_EQ(notices->statusSerial(), 0);
    stores->actions().showStatus(QStringLiteral("Saved"));
    EXPECT_EQ(notices->statusSerial(), 1);
    EXPECT_EQ(changed.count(), 1);
    stores->actions().showStatus(QStringLiteral("Saved"));
    EXPECT_EQ(notices->statusText(), QStringLiteral("Saved"));
    EXPECT_EQ(notices->statusSerial(), 2);
    // The same message set again is not another notice.
    const std::optional<StatusToastMessage> shown = stores->actions().statusToast();
    ASSERT_TRUE(shown);
    stores->actions().setStatusToast(shown);
    EXPECT_EQ(notices->statusSerial(), 2);
    const int before = changed.count();
    stores->actions().setStatusToast(std::nullopt);
    EXPECT_TRUE(notices->statusText().isEmpty());
    EXPECT_EQ(notices->statusSerial(), 2);
    EXPECT_EQ(changed.count(), before + 1) << "the view hears that the notice went";
    stores->actions().showStatus(QStringLiteral("Saved"));
    EXPECT_EQ(notices->statusSerial(), 3);
}

TEST_F(WindowNoticesModelTest, TheErrorAlertShowsTheLastErrorUntilDismissed) {
    SignalCount changed(notices.get(), &WindowNoticesModel::errorChanged);
    EXPECT_FALSE(notices->errorShown());
    EXPECT_EQ(notices->errorTitle(), QStringLiteral("Something went wrong"));
    EXPECT_EQ(notices->errorOk(), QStringLiteral("OK"));
    stores->actions().setLastError(QStringLiteral("The disk is full."));
    EXPECT_TRUE(notices->errorShown());
    EXPECT_EQ(notices->errorText(), QStringLiteral("The disk is full."));
    EXPECT_EQ(changed.count(), 1);
    notices->dismissError();
    EXPECT_FALSE(notices->errorShown());
    EXPECT_TRUE(stores->actions().lastError().isEmpty());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(WindowNoticesModelTest, AStatusNoticeGoesAwayOnItsOwn) {
    EXPECT_EQ(notices->statusRemainingMilliseconds(), -1);
    stores->actions().showStatus(QStringLiteral("First"));
    EXPECT_EQ(notices->statusText(), QStringLiteral("First"));
    EXPECT_GT(notices->statusRemainingMilliseconds(), 0);
    ASSERT_TRUE(waitUntil([&] { return notices->statusText().isEmpty(); }));
    EXPECT_EQ(notices->statusRemainingMilliseconds(), -1);
}

TEST_F(WindowNoticesModelTest, ANewerNoticeGetsItsOwnFullTime) {
    stores->actions().showStatus(QStringLiteral("Older"));
    settle(600);
    stores->actions().showStatus(QStringLiteral("Newer"));
    EXPECT_EQ(notices->statusText(), QStringLiteral("Newer"));
    EXPECT_GT(notices->statusRemainingMilliseconds(), WindowNoticesModel::statusToastMilliseconds - 300);
    // The same text again is another notice and starts its time anew.
    settle(600);
    stores->actions().showStatus(QStringLiteral("Newer"));
    EXPECT_GT(notices->statusRemainingMilliseconds(), WindowNoticesModel::statusToastMilliseconds - 300);
    stores->actions().setStatusToast(std::nullopt);
    EXPECT_EQ(notices->statusRemainingMilliseconds(), -1);
}

} // namespace
} // namespace vorlenk::test
