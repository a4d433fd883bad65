#pragma once

#include "VorlenkCore/Sync/Remote/RemoteSyncAPI.h"

#include <QHash>
#include <memory>

namespace vorlenk {

class APIClient;

// The sync routes over the HTTP client: one route per operation. Base address, headers, the bearer token
// and its one refresh, and the mapping of statuses to errors are the client's.
class ClientSyncAPI final : public RemoteSyncAPI {
public:
    explicit ClientSyncAPI(std::shared_ptr<APIClient> client);

    const std::shared_ptr<APIClient>& client() const { return client_; }

    // The status facts of a reply's headers, keyed by lower-cased name.
    static SyncStatusWire readStatus(const QHash<QString, QString>& headers);

    QCoro::Task<SyncStatusWire> status(std::stop_token stop) override;
    QCoro::Task<SyncPageWire> changes(QDateTime since, std::stop_token stop) override;
    QCoro::Task<SyncPageWire> full(std::stop_token stop) override;
    QCoro::Task<EntityWire> upsert(EntityKind kind, QString id, EntityPayload payload,
                                   std::stop_token stop) override;
    QCoro::Task<> deleteRecord(EntityKind kind, QString id, std::stop_token stop) override;
    QCoro::Task<EntityWire> fetchOne(EntityKind kind, QString id, std::stop_token stop) override;
    QCoro::Task<ReminderWire> createReminder(QString taskId, ReminderWritePayload payload,
                                             std::stop_token stop) override;
    QCoro::Task<ReminderWire> updateReminder(QString taskId, QString id, ReminderWritePayload payload,
                                             std::stop_token stop) override;
    QCoro::Task<> deleteReminder(QString taskId, QString id, std::stop_token stop) override;
    QCoro::Task<EmptyTrashWire> emptyTrash(std::stop_token stop) override;
    QCoro::Task<AccountCancellationWire> cancelAccount(AccountCancellationRequest request,
                                                       std::stop_token stop) override;
    QCoro::Task<RecurrenceReply> putRecurrence(ID<TaskItem> urlId, RecurrenceWriteBody body,
                                               std::stop_token stop) override;
    QCoro::Task<RecurrenceStopReply> stopRecurrence(ID<TaskItem> templateId, bool trashOpen,
                                                    std::stop_token stop) override;
    QCoro::Task<TaskWire> getRecurrenceTemplate(ID<TaskItem> id, std::stop_token stop) override;
    using RemoteSyncAPI::stopRecurrence;

private:
    std::shared_ptr<APIClient> client_;
};

} // namespace vorlenk
