/*
 * Checks the model behind the download progress sheet. The rules tests use its static helpers and
 * a model without a store; the fixture test follows a download run against the test server. There
 * the model takes its state from the store's run: cancelling asks the run to stop, and the sheet
 * goes away once the run has ended.
 */
#include "VorlenkUI/Attachments/AttachmentTransferSheetModel.h"

#include "AttachmentsStoreFixture.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

TEST(AttachmentTransferSheetRules, TheBarNeverDividesByZeroAndTheCountKeepsTheRunsTotal) {
    const struct {
        qint64 completed;
        qint64 total;
        double barTotal;
        const char* count;
    } cases[] = {{0, 0, 1.0, "0 of 0"}, {0, 1, 1.0, "0 of 1"}, {1, 1, 1.0, "1 of 1"}, {3, 7, 7.0, "3 of 7"}};
    // Only the bar's total is raised to one: an empty run gives a bar of 1.0 while its text still
    // says "0 of 0".
    for (const auto& c : cases) {
        EXPECT_EQ(AttachmentTransferSheetModel::barTotal(c.total), c.barTotal);
        EXPECT_EQ(AttachmentTransferSheetModel::count(c.completed, c.total), QString::fromLatin1(c.count));
    }
}

TEST(AttachmentTransferSheetRules, WithoutAStoreTheSheetNeverOpens) {
    // A null store is a valid argument: the getters answer with resting values, and cancel has
    // nothing to stop.
    AttachmentTransferSheetModel sheet(nullptr);
    EXPECT_FALSE(sheet.isPresented());
    EXPECT_EQ(sheet.progressTotal(), 1.0);
    EXPECT_TRUE(sheet.countText().isEmpty());
    sheet.cancel();
    EXPECT_EQ(sheet.title(), QStringLiteral("Downloading attachments"));
    EXPECT_EQ(sheet.cancelTitle(), QStringLiteral("Cancel"));
}

class AttachmentTransferSheetModelTest : public AttachmentsStoreFixture {};

TEST_F(AttachmentTransferSheetModelTest, FollowsTheRunAndCancelLeavesItUpUntilTheRunEnds) {
    start();
    // The model must come after start(), because the store pointer is null until then.
    AttachmentTransferSheetModel sheet(attachments.get());
    Attachment slow =
        attachment("slow", QStringLiteral("a-rather-long-name-of-a-slow-file.pdf"), QStringLiteral("r-slow"));
    serverHas(*slow.remoteId, "slow");
    published([&] { put(slow); });
    server.addFault("GET", "attachments/r-slow/download",
                    TestServer::Fault::delayed(std::chrono::milliseconds(3000)));
    SignalCount changes(&sheet, &AttachmentTransferSheetModel::changed);

    // The sheet is checked before the task is awaited, so the run has to publish its progress as
    // soon as materialize is called.
    auto run = attachments->materialize({slow});
    EXPECT_TRUE(sheet.isPresented());
    EXPECT_EQ(sheet.filename(), slow.filename);
    EXPECT_EQ(sheet.countText(), QStringLiteral("0 of 1"));
    EXPECT_EQ(sheet.progressValue(), 0.0);
    EXPECT_EQ(sheet.progressTotal(), 1.0);
    // Waiting for the request makes sure the cancel meets a download in flight.
    ASSERT_TRUE(waitUntil([&] { return !server.requests("GET", "attachments/r-slow/download").empty(); }));
    sheet.cancel();
    EXPECT_TRUE(sheet.isPresented()) << "Cancel does not close the sheet by itself";
    sheet.cancel();
    const AttachmentTransferResult result = runTask(std::move(run));
    EXPECT_TRUE(result.wasCancelled);
    EXPECT_FALSE(sheet.isPresented());
    // Opening and closing account for two changes; progress in between may add more.
    EXPECT_GE(changes.count(), 2);
    server.clearFaults();
}

} // namespace
} // namespace vorlenk::test
