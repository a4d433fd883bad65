#pragma once

#include "VorlenkCore/API/Requests/HTTPMethod.h"
#include "VorlenkCore/Database/Attachments/AttachmentThumbnailSize.h"
#include "VorlenkCore/Wire/Sync/EntityKind.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <optional>

namespace vorlenk {

// One request of the server API: the route and the values it carries. Method, path, query, content type
// and whether a bearer token goes with it all follow from the value. Values of the same route with
// different identifiers or flags are unequal.
struct Endpoint {
    enum class Route {
        login,
        refresh,
        logout,
        register_,
        verifyEmail,
        resendVerification,
        forgotPassword,
        resetPassword,
        me,
        updateMe,
        syncStatus,
        syncChanges,
        syncFull,
        fetchOne,
        upsert,
        delete_,
        createReminder,
        updateReminder,
        deleteReminder,
        putRecurrence,
        stopRecurrence,
        recurrenceTemplate,
        emptyTrash,
        cancelAccount,
        uploadAttachment,
        deleteAttachment,
        downloadAttachment,
        attachmentThumbnail,
        followUpTemplates,
        createFollowUpTemplate,
        updateFollowUpTemplate,
        deleteFollowUpTemplate,
    };

    Route route = Route::login;
    // Only the values the route carries are set; the rest keep their defaults.
    EntityKind kind = EntityKind::areas;
    QString id;
    QString taskId;
    bool head = false;
    bool trashOpen = false;
    QDateTime since;
    AttachmentThumbnailSize size = AttachmentThumbnailSize::small;

    bool operator==(const Endpoint&) const = default;

    static Endpoint of(Route route) {
        Endpoint endpoint;
        endpoint.route = route;
        return endpoint;
    }

    static Endpoint login() { return of(Route::login); }
    static Endpoint refresh() { return of(Route::refresh); }
    static Endpoint logout() { return of(Route::logout); }
    static Endpoint registerAccount() { return of(Route::register_); }
    static Endpoint verifyEmail() { return of(Route::verifyEmail); }
    static Endpoint resendVerification() { return of(Route::resendVerification); }
    static Endpoint forgotPassword() { return of(Route::forgotPassword); }
    static Endpoint resetPassword() { return of(Route::resetPassword); }
    static Endpoint me() { return of(Route::me); }
    static Endpoint updateMe() { return of(Route::updateMe); }
    static Endpoint syncStatus(bool head);
    static Endpoint syncChanges(const QDateTime& since);
    static Endpoint syncFull() { return of(Route::syncFull); }
    static Endpoint fetchOne(EntityKind kind, const QString& id);
    static Endpoint upsert(EntityKind kind, const QString& id);
    static Endpoint deleteRecord(EntityKind kind, const QString& id);
    static Endpoint createReminder(const QString& taskId);
    static Endpoint updateReminder(const QString& taskId, const QString& id);
    static Endpoint deleteReminder(const QString& taskId, const QString& id);
    static Endpoint putRecurrence(const QString& taskId);
    static Endpoint stopRecurrence(const QString& taskId, bool trashOpen);
    static Endpoint recurrenceTemplate(const QString& taskId);
    static Endpoint emptyTrash() { return of(Route::emptyTrash); }
    static Endpoint cancelAccount() { return of(Route::cancelAccount); }
    static Endpoint uploadAttachment() { return of(Route::uploadAttachment); }
    static Endpoint deleteAttachment(const QString& id);
    static Endpoint downloadAttachment(const QString& id);
    static Endpoint attachmentThumbnail(const QString& id, AttachmentThumbnailSize size);
    static Endpoint followUpTemplates() { return of(Route::followUpTemplates); }
    static Endpoint createFollowUpTemplate() { return of(Route::createFollowUpTemplate); }
    static Endpoint updateFollowUpTemplate(const QString& id);
    static Endpoint deleteFollowUpTemplate(const QString& id);

    HTTPMethod method() const;
    // Below the API base address, never beginning with "/"; identifiers as they are, unencoded.
    QString path() const;
    QList<QPair<QString, QString>> queryItems() const;
    // Only the follow-up template update has its own: "application/merge-patch+json".
    std::optional<QString> contentType() const;
    // False for the eight account routes, which go out without a bearer token.
    bool requiresAuthentication() const;
    // The base address with the path appended (each identifier percent-encoded as one segment, so it
    // can neither add segments nor start a query) and the query items.
    QUrl url(const QUrl& base) const;
    // False when an identifier is "." or "..": no encoding keeps those from moving up the path (URLs
    // read a percent-encoded dot as a dot), so such a request is never sent.
    bool isRoutable() const;
};

size_t qHash(const Endpoint& endpoint, size_t seed = 0);

} // namespace vorlenk
