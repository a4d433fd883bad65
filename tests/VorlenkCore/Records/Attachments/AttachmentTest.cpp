/*
 * Checks the rules by which attachments are accepted, owned, expired and copied, using small
 * literal inputs. Expiry is measured against a constant instant passed in by the test, so results
 * don't depend on the clock. Refusal takes two forms: lookups and raw parsing give false or an
 * empty optional, while decoding from JSON throws a JsonError that quotes the offending text.
 */
#include "VorlenkCore/Records/Attachments/Attachment.h"

#include "VorlenkCore/Records/Attachments/AttachmentCopySource.h"
#include "VorlenkCore/Records/Attachments/AttachmentLimits.h"
#include "VorlenkCore/Records/Attachments/AttachmentRejection.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const QDateTime noon(QDate(2024, 3, 20), QTime(12, 0), QTimeZone::utc());

} // namespace

// Matching ignores letter case and nothing else: a leading space or a charset parameter is enough
// to refuse a type. A missing type is refused too.
TEST(AttachmentLimitsTest, AllowsOnlyListedTypesExactly) {
    struct Case {
        std::optional<QString> type;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {std::nullopt, false},
        {QStringLiteral("image/png"), true},
        {QStringLiteral("IMAGE/PNG"), true},
        {QStringLiteral("image/svg+xml"), false},
        {QStringLiteral("text/plain; charset=utf-8"), false},
        {QStringLiteral(" image/png"), false},
        {QStringLiteral("application/x-zip-compressed"), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AttachmentLimits::allows(c.type), c.allowed) << c.type.value_or("none").toStdString();
    }
    // Adding or dropping a type must be matched here. The byte limit below is 100 * 1024 * 1024.
    EXPECT_EQ(AttachmentLimits::allowedMIMETypes().size(), 19);
    EXPECT_EQ(AttachmentLimits::maxUploadBytes, 104'857'600);
}

// The badge needs expiresAt to be more than 0 and at most 30 * 86'400 = 2'592'000 seconds ahead,
// so exactly now is already too late. A set expiredAt hides it even when expiresAt is still 60
// seconds off.
TEST(AttachmentTest, ExpiryBadgeShowsOnlyWithinThirtyDaysOfSeconds) {
    struct Case {
        std::optional<QDateTime> expiresAt;
        std::optional<QDateTime> expiredAt;
        bool shows;
    };
    // Across the Berlin spring change on 31 March: the window is seconds, not calendar days.
    const std::vector<Case> cases = {
        {noon.addSecs(2'592'000), std::nullopt, true}, {noon.addSecs(2'592'001), std::nullopt, false},
        {noon.addSecs(1), std::nullopt, true},         {noon, std::nullopt, false},
        {noon.addSecs(-60), std::nullopt, false},      {noon.addSecs(60), noon, false},
        {std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        Attachment attachment{
            .id = "x", .filename = QStringLiteral("f"), .expiresAt = c.expiresAt, .expiredAt = c.expiredAt};
        EXPECT_EQ(attachment.expiryBadgeDate(noon).has_value(), c.shows);
        if (c.shows) {
            EXPECT_EQ(attachment.expiryBadgeDate(noon), c.expiresAt);
        }
    }
}

TEST(AttachmentTest, OwnerUploadAndStubState) {
    Attachment attachment{.id = "x", .taskId = "t", .projectId = "p"};
    EXPECT_EQ(attachment.owner(), AttachmentOwner::task("t"));
    // With both ids set the task wins, so taskId has to be cleared before the project can show up
    // as owner.
    attachment.taskId.reset();
    EXPECT_EQ(attachment.owner(), AttachmentOwner::project("p"));
    EXPECT_EQ(attachment.owner()->uploadFieldName(), QStringLiteral("projectId"));
    EXPECT_EQ(AttachmentOwner::task("t").uploadFieldName(), QStringLiteral("taskId"));
    EXPECT_EQ(AttachmentOwner::task("t").identifier(), QStringLiteral("t"));
    attachment.projectId.reset();
    EXPECT_FALSE(attachment.owner());
    EXPECT_FALSE(attachment.isUploaded());
    // Presence of remoteId is what counts, not its content: a null QString inside the optional
    // still means uploaded.
    attachment.remoteId = QString();
    EXPECT_TRUE(attachment.isUploaded());
    EXPECT_FALSE(attachment.isExpiredStub());
    attachment.expiredAt = noon;
    EXPECT_TRUE(attachment.isExpiredStub());
}

// The text splits at its first colon, so project:a:b gives the id a:b. The prefix is
// case-sensitive and an empty id is refused.
TEST(AttachmentCopySourceTest, ParsesOnlyTaskAndProjectSources) {
    const auto task = AttachmentCopySource::fromRaw(u"task:abc");
    ASSERT_TRUE(task);
    EXPECT_EQ(task->kind(), AttachmentCopySource::Kind::task);
    EXPECT_EQ(task->id(), QStringLiteral("abc"));
    const auto project = AttachmentCopySource::fromRaw(u"project:a:b");
    ASSERT_TRUE(project);
    EXPECT_EQ(project->kind(), AttachmentCopySource::Kind::project);
    EXPECT_EQ(project->id(), QStringLiteral("a:b"));
    EXPECT_EQ(project->rawValue, QStringLiteral("project:a:b"));
    for (const char* bad : {"task:", "task", "Task:abc", "area:abc", ":abc", ""}) {
        EXPECT_FALSE(AttachmentCopySource::fromRaw(QString::fromUtf8(bad))) << bad;
    }
    EXPECT_EQ(AttachmentCopySource::task("t1").rawValue, QStringLiteral("task:t1"));
    EXPECT_EQ(AttachmentCopySource::make(AttachmentCopySource::Kind::project, "p").rawValue,
              QStringLiteral("project:p"));
    // The error's detail has to be inspected, hence the try block. FAIL records the failure and
    // returns from the test.
    try {
        JsonCodec<AttachmentCopySource>::decode(JsonValue(QStringLiteral("Task:x")), QStringLiteral("c"));
        FAIL();
    } catch (const JsonError& error) {
        EXPECT_EQ(error.detail(), QStringLiteral("Not a copy source: Task:x"));
    }
}

// Two rejections of the same alternative still differ when one payload number does, here 1 against
// 3.
TEST(AttachmentRejectionTest, ComparesCaseAndPayload) {
    const AttachmentRejection small(AttachmentRejection::TooLarge{QStringLiteral("a"), 1, 2});
    const AttachmentRejection large(AttachmentRejection::TooLarge{QStringLiteral("a"), 3, 2});
    EXPECT_NE(small, large);
    EXPECT_EQ(small, AttachmentRejection(AttachmentRejection::TooLarge{QStringLiteral("a"), 1, 2}));
    const AttachmentRejection untyped(
        AttachmentRejection::UnsupportedType{QStringLiteral("b"), std::nullopt});
    EXPECT_EQ(untyped.filename(), QStringLiteral("b"));
    EXPECT_NE(QString::fromUtf8(untyped.what()).indexOf(QStringLiteral("b")), -1);
}
