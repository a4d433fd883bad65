#include "VorlenkCore/API/Requests/Endpoint.h"

#include "VorlenkCore/Wire/RFC3339.h"

#include <QUrlQuery>

namespace vorlenk {

namespace {

Endpoint withId(Endpoint::Route route, const QString& id) {
    Endpoint endpoint = Endpoint::of(route);
    endpoint.id = id;
    return endpoint;
}

Endpoint withTask(Endpoint::Route route, const QString& taskId, const QString& id = {}) {
    Endpoint endpoint = Endpoint::of(route);
    endpoint.taskId = taskId;
    endpoint.id = id;
    return endpoint;
}

Endpoint record(Endpoint::Route route, EntityKind kind, const QString& id) {
    Endpoint endpoint = withId(route, id);
    endpoint.kind = kind;
    return endpoint;
}

// Path pieces: literal text, or an identifier that must stay one segment.
struct Segment {
    QString text;
    bool isIdentifier = false;
};

QList<Segment> segments(const Endpoint& e) {
    using R = Endpoint::Route;
    auto lit = [](const char* text) { return Segment{QString::fromLatin1(text)}; };
    auto ident = [](const QString& text) { return Segment{text, true}; };
    switch (e.route) {
    case R::login:
        return {lit("auth/cognito/login")};
    case R::refresh:
        return {lit("auth/cognito/refresh")};
    case R::logout:
        return {lit("auth/logout")};
    case R::register_:
        return {lit("auth/cognito/register")};
    case R::verifyEmail:
        return {lit("auth/cognito/verify-email")};
    case R::resendVerification:
        return {lit("auth/cognito/resend-verification")};
    case R::forgotPassword:
        return {lit("auth/cognito/forgot-password")};
    case R::resetPassword:
        return {lit("auth/cognito/reset-password")};
    case R::me:
    case R::updateMe:
        return {lit("users/me")};
    case R::syncStatus:
        return {lit("sync/status")};
    case R::syncChanges:
        return {lit("sync/changes")};
    case R::syncFull:
        return {lit("sync/full")};
    case R::fetchOne:
    case R::upsert:
    case R::delete_:
        return {Segment{toRaw(e.kind)}, ident(e.id)};
    case R::createReminder:
        return {lit("tasks"), ident(e.taskId), lit("reminders")};
    case R::updateReminder:
    case R::deleteReminder:
        return {lit("tasks"), ident(e.taskId), lit("reminders"), ident(e.id)};
    case R::putRecurrence:
    case R::stopRecurrence:
        return {lit("tasks"), ident(e.taskId), lit("recurrence")};
    case R::recurrenceTemplate:
        return {lit("tasks"), ident(e.taskId), lit("recurrence/template")};
    case R::emptyTrash:
        return {lit("trash/empty")};
    case R::cancelAccount:
        return {lit("account/cancel")};
    case R::uploadAttachment:
        return {lit("attachments")};
    case R::deleteAttachment:
        return {lit("attachments"), ident(e.id)};
    case R::downloadAttachment:
        return {lit("attachments"), ident(e.id), lit("download")};
    case R::attachmentThumbnail:
        return {lit("attachments"), ident(e.id), lit("thumbnail")};
    case R::followUpTemplates:
    case R::createFollowUpTemplate:
        return {lit("task-option-templates")};
    case R::updateFollowUpTemplate:
    case R::deleteFollowUpTemplate:
        return {lit("task-option-templates"), ident(e.id)};
    }
    return {};
}

} // namespace

Endpoint Endpoint::syncStatus(bool head) {
    Endpoint endpoint = of(Route::syncStatus);
    endpoint.head = head;
    return endpoint;
}

Endpoint Endpoint::syncChanges(const QDateTime& since) {
    Endpoint endpoint = of(Route::syncChanges);
    endpoint.since = since;
    return endpoint;
}

Endpoint Endpoint::fetchOne(EntityKind kind, const QString& id) {
    return record(Route::fetchOne, kind, id);
}
Endpoint Endpoint::upsert(EntityKind kind, const QString& id) {
    return record(Route::upsert, kind, id);
}
Endpoint Endpoint::deleteRecord(EntityKind kind, const QString& id) {
    return record(Route::delete_, kind, id);
}
Endpoint Endpoint::createReminder(const QString& taskId) {
    return withTask(Route::createReminder, taskId);
}
Endpoint Endpoint::updateReminder(const QString& taskId, const QString& id) {
    return withTask(Route::updateReminder, taskId, id);
}
Endpoint Endpoint::deleteReminder(const QString& taskId, const QString& id) {
    return withTask(Route::deleteReminder, taskId, id);
}
Endpoint Endpoint::putRecurrence(const QString& taskId) {
    return withTask(Route::putRecurrence, taskId);
}
Endpoint Endpoint::stopRecurrence(const QString& taskId, bool trashOpen) {
    Endpoint endpoint = withTask(Route::stopRecurrence, taskId);
    endpoint.trashOpen = trashOpen;
    return endpoint;
}
Endpoint Endpoint::recurrenceTemplate(const QString& taskId) {
    return withTask(Route::recurrenceTemplate, taskId);
}
Endpoint Endpoint::deleteAttachment(const QString& id) {
    return withId(Route::deleteAttachment, id);
}
Endpoint Endpoint::downloadAttachment(const QString& id) {
    return withId(Route::downloadAttachment, id);
}
Endpoint Endpoint::attachmentThumbnail(const QString& id, AttachmentThumbnailSize size) {
    Endpoint endpoint = withId(Route::attachmentThumbnail, id);
    endpoint.size = size;
    return endpoint;
}
Endpoint Endpoint::updateFollowUpTemplate(const QString& id) {
    return withId(Route::updateFollowUpTemplate, id);
}
Endpoint Endpoint::deleteFollowUpTemplate(const QString& id) {
    return withId(Route::deleteFollowUpTemplate, id);
}

HTTPMethod Endpoint::method() const {
    switch (route) {
    case Route::me:
    case Route::syncChanges:
    case Route::syncFull:
    case Route::fetchOne:
    case Route::recurrenceTemplate:
    case Route::downloadAttachment:
    case Route::attachmentThumbnail:
    case Route::followUpTemplates:
        return HTTPMethod::get;
    case Route::syncStatus:
        return head ? HTTPMethod::head : HTTPMethod::get;
    case Route::updateMe:
    case Route::updateReminder:
    case Route::updateFollowUpTemplate:
        return HTTPMethod::patch;
    case Route::upsert:
    case Route::putRecurrence:
        return HTTPMethod::put;
    case Route::delete_:
    case Route::deleteReminder:
    case Route::stopRecurrence:
    case Route::emptyTrash:
    case Route::deleteAttachment:
    case Route::deleteFollowUpTemplate:
        return HTTPMethod::delete_;
    default:
        return HTTPMethod::post;
    }
}

QString Endpoint::path() const {
    QStringList parts;
    for (const Segment& segment : segments(*this)) {
        parts.append(segment.text);
    }
    return parts.join(u'/');
}

QList<QPair<QString, QString>> Endpoint::queryItems() const {
    switch (route) {
    case Route::syncChanges:
        return {{QStringLiteral("since"), RFC3339::string(since)}};
    case Route::stopRecurrence:
        return {{QStringLiteral("trashOpen"), trashOpen ? QStringLiteral("1") : QStringLiteral("0")}};
    case Route::attachmentThumbnail:
        return {{QStringLiteral("size"), toRaw(size)}};
    default:
        return {};
    }
}

std::optional<QString> Endpoint::contentType() const {
    if (route == Route::updateFollowUpTemplate) {
        return QStringLiteral("application/merge-patch+json");
    }
    return std::nullopt;
}

bool Endpoint::requiresAuthentication() const {
    return static_cast<int>(route) > static_cast<int>(Route::resetPassword);
}

QUrl Endpoint::url(const QUrl& base) const {
    QString encoded = base.path(QUrl::FullyEncoded);
    for (const Segment& segment : segments(*this)) {
        if (!encoded.endsWith(u'/')) {
            encoded += u'/';
        }
        encoded += segment.isIdentifier ? QString::fromLatin1(QUrl::toPercentEncoding(segment.text))
                                        : QString::fromLatin1(QUrl::toPercentEncoding(segment.text, "/"));
    }
    QUrl url = base;
    url.setPath(encoded, QUrl::TolerantMode);
    const auto items = queryItems();
    if (!items.isEmpty()) {
        QUrlQuery query;
        for (const auto& [name, value] : items) {
            query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(name)),
                               QString::fromLatin1(QUrl::toPercentEncoding(value)));
        }
        url.setQuery(query.query(QUrl::FullyEncoded), QUrl::TolerantMode);
    }
    return url;
}

bool Endpoint::isRoutable() const {
    for (const Segment& segment : segments(*this)) {
        if (segment.isIdentifier && (segment.text == u"." || segment.text == u"..")) {
            return false;
        }
    }
    return true;
}

size_t qHash(const Endpoint& e, size_t seed) {
    return qHashMulti(seed, static_cast<int>(e.route), static_cast<int>(e.kind), e.id, e.taskId, e.head,
                      e.trashOpen, e.since, static_cast<int>(e.size));
}

} // namespace vorlenk
