#include "VorlenkCore/Watch/Protocol/WatchPayload.h"

#include "Platform/Json/CanonicalJson.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

WidgetSnapshot snapshot() {
    WidgetSnapshot s;
    s.environment = "qa";
    s.generatedAt = QDateTime(QDate(2025, 3, 1), QTime(8, 30), Qt::UTC);
    s.today = DayDate{2025, 3, 1};
    s.todayCount = 2;
    return s;
}

} // namespace

TEST(WatchPayloadTest, EveryReaderGivesNoneForMissingOrMistypedValues) {
    const std::vector<WatchMessage> messages = {
        {},
        {{WatchPayload::snapshotKey, QStringLiteral("text")},
         {WatchPayload::layoutKey, true},
         {WatchPayload::captureKey, 1.0},
         {WatchPayload::credentialKey, QStringLiteral("x")},
         {WatchPayload::commandKey, QStringLiteral("{}")},
         {WatchPayload::detailReplyKey, false},
         {WatchPayload::workspaceRequestKey, QStringLiteral("true")},
         {WatchPayload::detailRequestKey, QStringLiteral("t1")}},
    };
    for (const WatchMessage& m : messages) {
        EXPECT_FALSE(WatchPayload::snapshot(m).has_value());
        EXPECT_FALSE(WatchPayload::layout(m).has_value());
        EXPECT_FALSE(WatchPayload::captureRequest(m).has_value());
        EXPECT_FALSE(WatchPayload::credential(m).has_value());
        EXPECT_FALSE(WatchPayload::command(m).has_value());
        EXPECT_FALSE(WatchPayload::detailReply(m).has_value());
        EXPECT_FALSE(WatchPayload::detailRequest(m).has_value());
        EXPECT_FALSE(WatchPayload::isWorkspaceRequest(m));
        EXPECT_FALSE(WatchPayload::isWorkspace(m));
        EXPECT_FALSE(WatchPayload::workspaceGeneratedAt(m).has_value());
    }
    EXPECT_FALSE(WatchPayload::isWorkspace(std::nullopt));
    EXPECT_FALSE(WatchPayload::isWorkspaceRequest({{WatchPayload::workspaceRequestKey, false}}));
    // Bytes that are present but do not decode are an error, not none.
    const WatchMessage broken = {
        {WatchPayload::snapshotKey, QByteArray("{")}, {WatchPayload::layoutKey, QByteArray("[]")},
        {WatchPayload::commandKey, QByteArray("{}")}, {WatchPayload::credentialKey, QByteArray("{}")},
        {WatchPayload::captureKey, QByteArray("{}")}, {WatchPayload::detailReplyKey, QByteArray("{}")}};
    EXPECT_THROW(WatchPayload::snapshot(broken), JsonError);
    EXPECT_THROW(WatchPayload::layout(broken), JsonError);
    EXPECT_THROW(WatchPayload::command(broken), JsonError);
    EXPECT_THROW(WatchPayload::credential(broken), JsonError);
    EXPECT_THROW(WatchPayload::captureRequest(broken), JsonError);
    EXPECT_THROW(WatchPayload::detailReply(broken), JsonError);
}

TEST(WatchPayloadTest, BuiltMessagesReadBack) {
    const WatchMessage context = WatchPayload::applicationContext(snapshot(), WatchLayout::defaultLayout());
    EXPECT_EQ(WatchPayload::snapshot(context), snapshot());
    EXPECT_EQ(WatchPayload::layout(context), WatchLayout::defaultLayout());

    const WatchCredential sparse{"dev"};
    EXPECT_EQ(WatchPayload::credential(WatchPayload::userInfo(sparse)), sparse);
    EXPECT_EQ(WatchPayload::decodedCredential(WatchPayload::encoded(sparse)), sparse);

    const CaptureRequest capture{QUuid::createUuid(),
                                 "Buy milk",
                                 "2 litres",
                                 std::nullopt,
                                 CaptureRequest::Source::watch,
                                 QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC)};
    EXPECT_EQ(WatchPayload::captureRequest(WatchPayload::userInfo(capture)), capture);

    const WatchCommand command{QUuid::createUuid(), QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC),
                               WatchCommand::SetFlagged{"t1", true}};
    EXPECT_EQ(WatchPayload::command(WatchPayload::userInfo(command)), command);

    const WatchMessage request = WatchPayload::detailRequest("t1", "prod");
    EXPECT_EQ(WatchPayload::detailRequest(request), (std::pair{ID<TaskItem>("t1"), QStringLiteral("prod")}));
    EXPECT_FALSE(
        WatchPayload::detailRequest({{WatchPayload::detailRequestKey, QStringLiteral("t1")}}).has_value());

    WatchTaskDetailPayload payload;
    payload.taskId = "t1";
    payload.createdAt = reference.addSecs(90);
    const WatchDetailReply reply{WatchDetailReply::Status::found, payload};
    const WatchMessage replyMessage = WatchPayload::detailReply(reply);
    EXPECT_EQ(WatchPayload::detailReply(replyMessage), reply);
    // Dates inside the reply are numbers of seconds since 2001.
    const JsonObject replyJson = CanonicalJson::parseObject(
        QByteArrayView(std::get<QByteArray>(replyMessage.at(WatchPayload::detailReplyKey))));
    EXPECT_EQ(replyJson.value("payload").toObject().value("createdAt"), JsonValue(qint64(90)));

    EXPECT_TRUE(WatchPayload::isWorkspaceRequest(WatchPayload::workspaceRequest()));
}

TEST(WatchPayloadTest, WorkspaceFileMetadata) {
    const WatchMessage metadata = WatchPayload::fileMetadata(reference);
    EXPECT_EQ(metadata.at(WatchPayload::generatedAtKey), WatchMessageValue(0.0));
    EXPECT_TRUE(WatchPayload::isWorkspace(metadata));
    EXPECT_EQ(WatchPayload::workspaceGeneratedAt(metadata), reference);
    const QDateTime later = reference.addMSecs(750'000'250);
    EXPECT_EQ(WatchPayload::workspaceGeneratedAt(WatchPayload::fileMetadata(later)), later);
    const std::vector<std::pair<WatchMessage, bool>> cases = {
        {{{WatchPayload::kindKey, QStringLiteral("Workspace")}, {WatchPayload::generatedAtKey, 0.0}}, false},
        {{{WatchPayload::kindKey, QStringLiteral("workspace")}}, true},
        {{{WatchPayload::kindKey, true}}, false},
    };
    for (const auto& [m, isWorkspace] : cases) {
        EXPECT_EQ(WatchPayload::isWorkspace(m), isWorkspace);
        EXPECT_FALSE(WatchPayload::workspaceGeneratedAt(m).has_value());
    }
    // A number no date can be is not read as one.
    EXPECT_FALSE(WatchPayload::workspaceGeneratedAt(
                     WatchMessage{{WatchPayload::kindKey, WatchPayload::workspaceKind},
                                  {WatchPayload::generatedAtKey, std::numeric_limits<double>::infinity()}})
                     .has_value());
}
