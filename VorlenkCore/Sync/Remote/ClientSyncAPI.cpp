#include "VorlenkCore/Sync/Remote/ClientSyncAPI.h"

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/API/Requests/APIClient.h"
#include "VorlenkCore/ReadModel/Trash/TrashRetention.h"
#include "VorlenkCore/Sync/DataGeneration.h"
#include "VorlenkCore/Values/RankBucket.h"

namespace vorlenk {

namespace {

std::optional<QString> header(const QHash<QString, QString>& headers, const QString& name) {
    const auto it = headers.constFind(name.toLower());
    return it == headers.cend() ? std::nullopt : std::optional<QString>(*it);
}

void refuseOwnRouteKinds(EntityKind kind) {
    if (kind == EntityKind::reminders)
        throw APIError::reminderRouteMisuse();
    if (kind == EntityKind::recurrences)
        throw APIError::recurrenceRouteMisuse();
}

EntityWire decodeEntity(EntityKind kind, const QByteArray& body) {
    switch (kind) {
    case EntityKind::tasks:
        return {APIClient::decode<TaskWire>(body)};
    case EntityKind::projects:
        return {APIClient::decode<ProjectWire>(body)};
    case EntityKind::areas:
        return {APIClient::decode<AreaWire>(body)};
    case EntityKind::tags:
        return {APIClient::decode<TagWire>(body)};
    case EntityKind::collections:
        return {APIClient::decode<CollectionWire>(body)};
    case EntityKind::plans:
        return {APIClient::decode<PlanWire>(body)};
    case EntityKind::reminders:
    case EntityKind::recurrences:
        break;
    }
    refuseOwnRouteKinds(kind);
    return {};
}

QString lowered(const ID<TaskItem>& id) {
    return id.rawValue.toLower();
}

} // namespace

ClientSyncAPI::ClientSyncAPI(std::shared_ptr<APIClient> client) : client_(std::move(client)) {}

SyncStatusWire ClientSyncAPI::readStatus(const QHash<QString, QString>& headers) {
    SyncStatusWire status;
    // The entity tag as sent, even empty; the modification date only stands in when there is none.
    status.changeToken = header(headers, QStringLiteral("etag"));
    if (!status.changeToken)
        status.changeToken = header(headers, QStringLiteral("last-modified"));
    status.trashRetentionDays =
        TrashRetention::parse(header(headers, QString::fromLatin1(TrashRetention::header)));
    status.rankEpoch = rankBucketFromHeader(header(headers, QStringLiteral("x-vorlenk-rank-epoch")));
    status.captureGrammar =
        TrashRetention::parse(header(headers, QStringLiteral("x-vorlenk-capture-grammar")));
    status.dataGeneration = DataGeneration::parse(header(headers, DataGeneration::header));
    return status;
}

QCoro::Task<SyncStatusWire> ClientSyncAPI::status(std::stop_token stop) {
    co_return readStatus(co_await client_->headers(Endpoint::syncStatus(true), stop));
}

QCoro::Task<SyncPageWire> ClientSyncAPI::changes(QDateTime since, std::stop_token stop) {
    co_return co_await client_->send<SyncPageWire>(Endpoint::syncChanges(since), stop);
}

QCoro::Task<SyncPageWire> ClientSyncAPI::full(std::stop_token stop) {
    co_return co_await client_->send<SyncPageWire>(Endpoint::syncFull(), stop);
}

QCoro::Task<EntityWire> ClientSyncAPI::upsert(EntityKind kind, QString id, EntityPayload payload,
                                              std::stop_token stop) {
    refuseOwnRouteKinds(kind);
    QByteArray body = APIClient::encode(payload);
    const auto reply =
        co_await client_->perform(Endpoint::upsert(kind, id), std::move(body), std::nullopt, stop);
    co_return decodeEntity(kind, reply.body);
}

QCoro::Task<> ClientSyncAPI::deleteRecord(EntityKind kind, QString id, std::stop_token stop) {
    refuseOwnRouteKinds(kind);
    co_await client_->sendIgnoringBody(Endpoint::deleteRecord(kind, id), stop);
}

QCoro::Task<EntityWire> ClientSyncAPI::fetchOne(EntityKind kind, QString id, std::stop_token stop) {
    refuseOwnRouteKinds(kind);
    const auto reply =
        co_await client_->perform(Endpoint::fetchOne(kind, id), std::nullopt, std::nullopt, stop);
    co_return decodeEntity(kind, reply.body);
}

QCoro::Task<ReminderWire> ClientSyncAPI::createReminder(QString taskId, ReminderWritePayload payload,
                                                        std::stop_token stop) {
    co_return co_await client_->send<ReminderWire>(Endpoint::createReminder(taskId), payload, stop);
}

QCoro::Task<ReminderWire> ClientSyncAPI::updateReminder(QString taskId, QString id,
                                                        ReminderWritePayload payload, std::stop_token stop) {
    co_return co_await client_->send<ReminderWire>(Endpoint::updateReminder(taskId, id), payload, stop);
}

QCoro::Task<> ClientSyncAPI::deleteReminder(QString taskId, QString id, std::stop_token stop) {
    co_await client_->sendIgnoringBody(Endpoint::deleteReminder(taskId, id), stop);
}

QCoro::Task<EmptyTrashWire> ClientSyncAPI::emptyTrash(std::stop_token stop) {
    co_return co_await client_->send<EmptyTrashWire>(Endpoint::emptyTrash(), stop);
}

QCoro::Task<AccountCancellationWire> ClientSyncAPI::cancelAccount(AccountCancellationRequest request,
                                                                  std::stop_token stop) {
    QByteArray body = CanonicalJson::write(request.toJson());
    const auto reply =
        co_await client_->perform(Endpoint::cancelAccount(), std::move(body), std::nullopt, stop);
    try {
        co_return AccountCancellationWire::fromJson(CanonicalJson::parse(QByteArrayView(reply.body)));
    } catch (const JsonError& error) {
        throw APIError(APIError::Decoding{APIClient::describeDecodingError(error)});
    }
}

QCoro::Task<RecurrenceReply> ClientSyncAPI::putRecurrence(ID<TaskItem> urlId, RecurrenceWriteBody body,
                                                          std::stop_token stop) {
    co_return co_await client_->send<RecurrenceReply>(Endpoint::putRecurrence(lowered(urlId)), body, stop);
}

QCoro::Task<RecurrenceStopReply> ClientSyncAPI::stopRecurrence(ID<TaskItem> templateId, bool trashOpen,
                                                               std::stop_token stop) {
    const auto reply = co_await client_->perform(Endpoint::stopRecurrence(lowered(templateId), trashOpen),
                                                 std::nullopt, std::nullopt, stop);
    // The server has stopped the series once it answers 2xx: a body that does not read must not make the
    // push fail and send the stop again.
    try {
        co_return APIClient::decode<RecurrenceStopReply>(reply.body);
    } catch (const APIError&) {
        co_return RecurrenceStopReply{lowered(templateId), std::nullopt};
    }
}

QCoro::Task<TaskWire> ClientSyncAPI::getRecurrenceTemplate(ID<TaskItem> id, std::stop_token stop) {
    co_return co_await client_->send<TaskWire>(Endpoint::recurrenceTemplate(lowered(id)), stop);
}

} // namespace vorlenk
