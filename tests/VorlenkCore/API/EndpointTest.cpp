#include "VorlenkCore/API/Requests/Endpoint.h"

#include <QSet>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(EndpointTest, EveryRouteHasItsMethodPathQueryAndTokenRule) {
    struct Case {
        Endpoint endpoint;
        QString method;
        QString path;
        QString query;
        bool authenticated;
    };
    const QDateTime since(QDate(2024, 5, 1), QTime(10, 20, 30, 123), QTimeZone::utc());
    const Case cases[] = {
        {Endpoint::login(), "POST", "auth/cognito/login", "", false},
        {Endpoint::refresh(), "POST", "auth/cognito/refresh", "", false},
        {Endpoint::logout(), "POST", "auth/logout", "", false},
        {Endpoint::registerAccount(), "POST", "auth/cognito/register", "", false},
        {Endpoint::verifyEmail(), "POST", "auth/cognito/verify-email", "", false},
        {Endpoint::resendVerification(), "POST", "auth/cognito/resend-verification", "", false},
        {Endpoint::forgotPassword(), "POST", "auth/cognito/forgot-password", "", false},
        {Endpoint::resetPassword(), "POST", "auth/cognito/reset-password", "", false},
        {Endpoint::me(), "GET", "users/me", "", true},
        {Endpoint::updateMe(), "PATCH", "users/me", "", true},
        {Endpoint::syncStatus(true), "HEAD", "sync/status", "", true},
        {Endpoint::syncStatus(false), "GET", "sync/status", "", true},
        {Endpoint::syncChanges(since), "GET", "sync/changes", "since=2024-05-01T10%3A20%3A30.123Z", true},
        {Endpoint::syncFull(), "GET", "sync/full", "", true},
        {Endpoint::fetchOne(EntityKind::tasks, "t1"), "GET", "tasks/t1", "", true},
        {Endpoint::upsert(EntityKind::recurrences, "r1"), "PUT", "recurrences/r1", "", true},
        {Endpoint::deleteRecord(EntityKind::areas, "a1"), "DELETE", "areas/a1", "", true},
        {Endpoint::createReminder("t1"), "POST", "tasks/t1/reminders", "", true},
        {Endpoint::updateReminder("t1", "r1"), "PATCH", "tasks/t1/reminders/r1", "", true},
        {Endpoint::deleteReminder("t1", "r1"), "DELETE", "tasks/t1/reminders/r1", "", true},
        {Endpoint::putRecurrence("t1"), "PUT", "tasks/t1/recurrence", "", true},
        {Endpoint::stopRecurrence("t1", true), "DELETE", "tasks/t1/recurrence", "trashOpen=1", true},
        {Endpoint::stopRecurrence("t1", false), "DELETE", "tasks/t1/recurrence", "trashOpen=0", true},
        {Endpoint::recurrenceTemplate("t1"), "GET", "tasks/t1/recurrence/template", "", true},
        {Endpoint::emptyTrash(), "DELETE", "trash/empty", "", true},
        {Endpoint::cancelAccount(), "POST", "account/cancel", "", true},
        {Endpoint::uploadAttachment(), "POST", "attachments", "", true},
        {Endpoint::deleteAttachment("f1"), "DELETE", "attachments/f1", "", true},
        {Endpoint::downloadAttachment("f1"), "GET", "attachments/f1/download", "", true},
        {Endpoint::attachmentThumbnail("f1", AttachmentThumbnailSize::medium), "GET",
         "attachments/f1/thumbnail", "size=128x128", true},
        {Endpoint::followUpTemplates(), "GET", "task-option-templates", "", true},
        {Endpoint::createFollowUpTemplate(), "POST", "task-option-templates", "", true},
        {Endpoint::updateFollowUpTemplate("o1"), "PATCH", "task-option-templates/o1", "", true},
        {Endpoint::deleteFollowUpTemplate("o1"), "DELETE", "task-option-templates/o1", "", true},
    };
    const QUrl base("https://api.example.test/api");
    QSet<int> routes;
    for (const Case& c : cases) {
        routes.insert(static_cast<int>(c.endpoint.route));
        EXPECT_EQ(toRaw(c.endpoint.method()), c.method) << c.path.toStdString();
        EXPECT_EQ(c.endpoint.path(), c.path);
        EXPECT_EQ(c.endpoint.requiresAuthentication(), c.authenticated) << c.path.toStdString();
        const QUrl url = c.endpoint.url(base);
        EXPECT_EQ(url.path(), "/api/" + c.path);
        EXPECT_EQ(url.query(QUrl::FullyEncoded), c.query) << c.path.toStdString();
        const bool mergePatch = c.endpoint.route == Endpoint::Route::updateFollowUpTemplate;
        EXPECT_EQ(c.endpoint.contentType(),
                  mergePatch ? std::optional<QString>("application/merge-patch+json") : std::nullopt);
    }
    EXPECT_EQ(routes.size(), 32);
}

TEST(EndpointTest, IdentifiersStayOneSegmentAndNeverStartAQuery) {
    const QUrl base("http://127.0.0.1:8080/api");
    EXPECT_EQ(Endpoint::fetchOne(EntityKind::tasks, "a b?c").url(base).toString(QUrl::FullyEncoded),
              "http://127.0.0.1:8080/api/tasks/a%20b%3Fc");
    EXPECT_EQ(Endpoint::deleteAttachment("../x/y").url(base).toString(QUrl::FullyEncoded),
              "http://127.0.0.1:8080/api/attachments/..%2Fx%2Fy");
    EXPECT_EQ(Endpoint::updateReminder("t/1", "r#2").url(base).toString(QUrl::FullyEncoded),
              "http://127.0.0.1:8080/api/tasks/t%2F1/reminders/r%232");
}

TEST(EndpointTest, ValuesCompareByRouteAndEveryCarriedValue) {
    EXPECT_EQ(Endpoint::fetchOne(EntityKind::tasks, "1"), Endpoint::fetchOne(EntityKind::tasks, "1"));
    EXPECT_NE(Endpoint::fetchOne(EntityKind::tasks, "1"), Endpoint::fetchOne(EntityKind::tasks, "2"));
    EXPECT_NE(Endpoint::fetchOne(EntityKind::tasks, "1"), Endpoint::upsert(EntityKind::tasks, "1"));
    EXPECT_NE(Endpoint::syncStatus(true), Endpoint::syncStatus(false));
    EXPECT_EQ(qHash(Endpoint::deleteAttachment("x")), qHash(Endpoint::deleteAttachment("x")));
    EXPECT_EQ(Endpoint::updateReminder("t", "r").url(QUrl("http://h/api")),
              Endpoint::deleteReminder("t", "r").url(QUrl("http://h/api")));
}

TEST(EndpointTest, KindsAndMethodsReadTheirRawText) {
    for (EntityKind kind : allEntityKinds) {
        EXPECT_EQ(entityKindFromRaw(toRaw(kind)), kind);
    }
    EXPECT_EQ(entityKindFromRaw(u"Tasks"), std::nullopt);
    EXPECT_EQ(httpMethodFromRaw("PATCH"), HTTPMethod::patch);
    EXPECT_EQ(httpMethodFromRaw("get"), std::nullopt);
}

} // namespace
} // namespace vorlenk
