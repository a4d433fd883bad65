#pragma once

#include "Platform/Json/JsonValue.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace vorlenk::test {

// A small HTTP server of the Vorlenk API on 127.0.0.1, on a free port and a thread of its own, for the
// client and sync tests. It speaks the account routes (sign-in, registration, verification, password
// reset, refresh, sign-out), the profile and the sync routes (status, delta pages, full snapshot,
// per-kind upserts, fetches and deletes, reminders, repeat rules, trash), keeps its rows in memory,
// records every request, and can be told to misbehave per route: a status with headers, a dropped
// connection, a delay, malformed or truncated JSON, a changed data generation. More routes are added with
// route(); all state sits behind a lock, as handlers run on the server's thread.
class TestServer {
public:
    struct Request {
        QString method;
        // Below the API base ("auth/cognito/login"), percent-decoded.
        QString path;
        // As sent, still encoded.
        QString rawPath;
        QUrlQuery query;
        // Keyed by lower-cased name.
        QHash<QString, QString> headers;
        QByteArray body;

        std::optional<QString> header(const QString& name) const;
        // The body read as a JSON object; an empty object when it is none.
        JsonObject json() const;
    };

    struct Reply {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        static Reply json(int status, const JsonValue& body);
        static Reply empty(int status);
        // The error body of the API: any of "error", "code", "message" that are given.
        static Reply error(int status, const QString& code, const QString& message = {});
    };

    struct Fault {
        enum class Kind {
            reply,       // answer with `reply` instead of the route's own reply
            drop,        // close the connection without answering
            delay,       // answer normally after `delay`
            malformed,   // a 200 whose body is not JSON
            truncated,   // the route's own reply cut off half-way, with the full length announced
            stalled,     // the route's own reply up to half its body, then silence on an open connection
            unannounced, // the route's own reply with no length given, its body ending as the connection
                         // closes
            storedThenDropped, // the route runs (and stores what it stores), then the connection closes
                               // without its answer
            trickled,          // the route's own reply with its length, the body one byte every `delay`
        };
        Kind kind = Kind::reply;
        Reply reply;
        std::chrono::milliseconds delay{0};
        // How many requests it applies to before the route behaves again; -1 for all.
        int times = 1;

        static Fault status(int status, QList<QPair<QByteArray, QByteArray>> headers = {},
                            QByteArray body = {});
        static Fault drop() { return {Kind::drop, {}, {}, 1}; }
        static Fault delayed(std::chrono::milliseconds delay) { return {Kind::delay, {}, delay, 1}; }
        static Fault malformed() { return {Kind::malformed, {}, {}, 1}; }
        static Fault truncated() { return {Kind::truncated, {}, {}, 1}; }
        static Fault stalled() { return {Kind::stalled, {}, {}, 1}; }
        static Fault unannounced() { return {Kind::unannounced, {}, {}, 1}; }
        static Fault storedThenDropped() { return {Kind::storedThenDropped, {}, {}, 1}; }
        static Fault trickled(std::chrono::milliseconds interval) {
            return {Kind::trickled, {}, interval, 1};
        }
    };

    using Handler = std::function<Reply(const Request&)>;

    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    quint16 port() const { return port_; }
    // "http://127.0.0.1:<port>/api".
    QUrl baseUrl() const;

    // Answers requests whose method matches and whose path matches the pattern as a whole; later routes
    // win over earlier ones.
    void route(const QString& method, const QString& pathPattern, Handler handler);
    // Misbehaves on the next requests to the route (path pattern as in route()).
    void addFault(const QString& method, const QString& pathPattern, Fault fault);
    void clearFaults();

    std::vector<Request> requests() const;
    std::vector<Request> requests(const QString& method, const QString& path) const;
    // How many requests of the method came for a path that starts with the prefix.
    size_t requestCount(const QString& method, const QString& pathPrefix) const;
    void clearRequests();

    // Accounts and tokens.
    struct Account {
        QString email;
        QString password;
        QString userId;
        bool verified = true;
        QString verificationCode = QStringLiteral("123456");
        QString resetCode = QStringLiteral("654321");
        std::optional<QString> tagShortcutLeader;
    };
    void addAccount(const QString& email, const QString& password, bool verified = true);
    std::optional<Account> account(const QString& email) const;
    // Lifetime announced in token replies.
    void setTokenLifetime(double seconds);
    // Whether a refresh reply carries a new refresh token (it does not by default).
    void setRefreshRotatesToken(bool rotates);
    // Every identity token issued so far is refused from now on.
    void expireIdTokens();
    // Refresh tokens the server still honours, and those revoked by a sign-out.
    QStringList validRefreshTokens() const;
    QStringList revokedRefreshTokens() const;
    void revokeRefreshToken(const QString& token);

    // Sync rows, by kind route name ("tasks", "projects", "areas", "tags", "collections", "plans") and id,
    // as the server sends them. Every write stamps "updatedAt" (and "createdAt" once) with the server's
    // clock, which moves one second per write. Reminders live under their task and travel inside its
    // wire as a complete "reminders" list; plans deleted are kept as tombstones with "deletedAt".
    void putRow(const QString& kind, JsonObject row);
    std::optional<JsonObject> row(const QString& kind, const QString& id) const;
    // Live rows in id order (plan tombstones left out).
    std::vector<JsonObject> rows(const QString& kind) const;
    void removeRow(const QString& kind, const QString& id);
    // The task's reminders in id order, each with its "taskId".
    std::vector<JsonObject> reminders(const QString& taskId) const;
    // The repeat rule last put for a template (lower-cased id), or none.
    std::optional<JsonObject> recurrence(const QString& templateId) const;
    // The next upsert of that row is stored and answered under serverId, as a server that assigns its own
    // ids does; a later upsert under serverId updates the same row.
    void assignId(const QString& kind, const QString& localId, const QString& serverId);
    // Reminders created for the task are answered under these ids, in turn.
    void assignReminderId(const QString& localId, const QString& serverId);
    // Delta pages hold at most this many rows before they are truncated (default: unlimited).
    void setPageSize(int rows);
    // The generation sent in "x-vorlenk-data-generation" with every sync reply; none leaves it out.
    void setDataGeneration(std::optional<qint64> generation);
    // Sent as "x-vorlenk-trash-retention-days" on the status route; none leaves it out.
    void setTrashRetentionDays(std::optional<qint64> days);
    QDateTime serverTime() const;
    // Moves the server's clock (it still moves one second per write from there), so that its stamps can
    // be compared with a test clock's.
    void setServerTime(const QDateTime& at);

    // Attachments, by the server's id ("att-1", "att-2", … in upload order). Uploads are multipart
    // bodies with a "file" part and a "taskId" or "projectId" field; the reply describes the stored
    // attachment. Downloads answer the bytes, thumbnails "thumbnail <size> of <id>"; both, and deletes,
    // answer 404 for an id the server does not have.
    struct StoredAttachment {
        QString id;
        // "taskId" or "projectId", and its value.
        QString ownerField;
        QString ownerId;
        QString filename;
        QString mimeType;
        QByteArray data;
        // Stamped by an upload; a stored one without it is listed without "uploadedAt".
        QDateTime uploadedAt{};
    };
    void putAttachment(StoredAttachment attachment);
    std::optional<StoredAttachment> attachment(const QString& id) const;
    // In id order.
    std::vector<StoredAttachment> attachments() const;
    void removeAttachment(const QString& id);
    // Whether task and project wires carry their "attachments" list, as a server that lists them does;
    // an upload or delete then touches its owner so the next delta page carries the new list. Off by
    // default.
    void setListsAttachments(bool lists);

private:
    class Server;
    struct Route {
        QString method;
        QString pattern;
        Handler handler;
    };
    struct PendingFault {
        QString method;
        QString pattern;
        Fault fault;
    };

    // Runs on the server's thread.
    void handle(const Request& request, const std::function<void(const Reply&, const Fault*)>& respond);
    void installAccountRoutes();
    void installSyncRoutes();
    void installAttachmentRoutes();
    // Called with the lock held.
    QDateTime tick();
    JsonObject wireOf(const QString& kind, const JsonObject& row) const;
    JsonArray attachmentWires(const QString& ownerField, const QString& ownerId) const;
    void touchAttachmentOwner(const QString& ownerField, const QString& ownerId);
    QList<QPair<QByteArray, QByteArray>> syncHeaders() const;
    bool mayUseSyncRoutes(const Request& request) const;
    Reply issueTokens(const QString& email, bool withRefreshToken);
    std::optional<QString> bearerEmail(const Request& request) const;

    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::vector<Route> routes_;
    std::vector<PendingFault> faults_;
    QHash<QString, Account> accounts_;      // by lower-cased e-mail
    QHash<QString, QString> idTokens_;      // token -> e-mail
    QHash<QString, QString> refreshTokens_; // token -> e-mail
    QStringList revoked_;
    double tokenLifetime_ = 3600;
    bool rotateRefreshToken_ = false;
    int nextToken_ = 1;

    struct StoredRow {
        JsonObject body;
        QDateTime changedAt;
    };
    QHash<QString, QMap<QString, StoredRow>> rows_;       // kind -> id -> row
    QHash<QString, QMap<QString, JsonObject>> reminders_; // task id -> reminder id -> reminder
    QHash<QString, JsonObject> recurrences_;              // template id -> rule body
    QHash<QString, QString> assignedIds_;                 // "kind/localId" -> server id
    QHash<QString, QString> assignedReminderIds_;         // local id -> server id
    QDateTime serverNow_;
    int pageSize_ = 0;
    std::optional<qint64> dataGeneration_ = 1;
    std::optional<qint64> trashRetentionDays_ = 30;
    QMap<QString, StoredAttachment> attachments_; // server id -> attachment
    int nextAttachment_ = 1;
    bool listsAttachments_ = false;

    std::unique_ptr<Server> server_;
    std::unique_ptr<QThread> thread_;
    quint16 port_ = 0;
};

} // namespace vorlenk::test
