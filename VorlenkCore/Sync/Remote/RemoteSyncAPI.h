#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Sync/Account/AccountCancellationRequest.h"
#include "VorlenkCore/Sync/Account/AccountCancellationWire.h"
#include "VorlenkCore/Wire/Records/ReminderWire.h"
#include "VorlenkCore/Wire/Records/ReminderWritePayload.h"
#include "VorlenkCore/Wire/Records/TaskWire.h"
#include "VorlenkCore/Wire/Sync/EmptyTrashWire.h"
#include "VorlenkCore/Wire/Sync/EntityKind.h"
#include "VorlenkCore/Wire/Sync/EntityPayload.h"
#include "VorlenkCore/Wire/Sync/EntityWire.h"
#include "VorlenkCore/Wire/Sync/RecurrenceReply.h"
#include "VorlenkCore/Wire/Sync/RecurrenceStopReply.h"
#include "VorlenkCore/Wire/Sync/RecurrenceWriteBody.h"
#include "VorlenkCore/Wire/Sync/SyncPageWire.h"
#include "VorlenkCore/Wire/Sync/SyncStatusWire.h"

#include <QDateTime>
#include <QString>
#include <qcoro/qcorotask.h>
#include <stop_token>

namespace vorlenk {

struct TaskItem;

// The server's sync routes as the sync engine and the repeat-rule push see them. The engine holds only
// this interface, so tests and other transports can stand in for the HTTP client. Every operation may
// throw the transport's errors (APIError, CancellationError) unchanged; none keeps state.
class RemoteSyncAPI {
public:
    virtual ~RemoteSyncAPI() = default;

    // The five facts of the status headers; a header that is missing or unusable leaves its field absent.
    virtual QCoro::Task<SyncStatusWire> status(std::stop_token stop) = 0;
    virtual QCoro::Task<SyncPageWire> changes(QDateTime since, std::stop_token stop) = 0;
    virtual QCoro::Task<SyncPageWire> full(std::stop_token stop) = 0;
    // The generic per-kind routes refuse reminders and recurrences before anything is sent.
    virtual QCoro::Task<EntityWire> upsert(EntityKind kind, QString id, EntityPayload payload,
                                           std::stop_token stop) = 0;
    // Any 2xx answer is success, whatever its body.
    virtual QCoro::Task<> deleteRecord(EntityKind kind, QString id, std::stop_token stop) = 0;
    virtual QCoro::Task<EntityWire> fetchOne(EntityKind kind, QString id, std::stop_token stop) = 0;
    virtual QCoro::Task<ReminderWire> createReminder(QString taskId, ReminderWritePayload payload,
                                                     std::stop_token stop) = 0;
    virtual QCoro::Task<ReminderWire> updateReminder(QString taskId, QString id, ReminderWritePayload payload,
                                                     std::stop_token stop) = 0;
    virtual QCoro::Task<> deleteReminder(QString taskId, QString id, std::stop_token stop) = 0;
    virtual QCoro::Task<EmptyTrashWire> emptyTrash(std::stop_token stop) = 0;
    virtual QCoro::Task<AccountCancellationWire> cancelAccount(AccountCancellationRequest request,
                                                               std::stop_token stop) = 0;
    // The repeat-rule routes put the template id into the path lower-cased.
    virtual QCoro::Task<RecurrenceReply> putRecurrence(ID<TaskItem> urlId, RecurrenceWriteBody body,
                                                       std::stop_token stop) = 0;
    // Any 2xx answer is success: a body that does not read gives the template id and no stop time.
    virtual QCoro::Task<RecurrenceStopReply> stopRecurrence(ID<TaskItem> templateId, bool trashOpen,
                                                            std::stop_token stop) = 0;
    virtual QCoro::Task<TaskWire> getRecurrenceTemplate(ID<TaskItem> id, std::stop_token stop) = 0;

    // Stops with the trash closed.
    QCoro::Task<RecurrenceStopReply> stopRecurrence(ID<TaskItem> templateId, std::stop_token stop) {
        return stopRecurrence(std::move(templateId), false, stop);
    }
};

} // namespace vorlenk
