#include "VorlenkCore/API/Attachments/AttachmentService.h"

#include "Platform/Concurrency/CancellationError.h"
#include "Platform/Log/LogCategories.h"
#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/API/Errors/APIError.h"
#include "VorlenkCore/API/Errors/CaughtError.h"
#include "VorlenkCore/Database/Attachments/AttachmentIntake.h"
#include "VorlenkCore/Database/Attachments/AttachmentStoreError.h"
#include "VorlenkCore/Database/Queries/AttachmentQueries.h"
#include "VorlenkCore/Database/Rows/TableRows.h"

#include <QFile>
#include <filesystem>
#include <system_error>

namespace vorlenk {

namespace {

const QString fallbackMimeType = QStringLiteral("application/octet-stream");

// A drain stops when either its caller or the service says so.
struct LinkedStop {
    LinkedStop(std::stop_token caller, std::stop_token service)
        : fromCaller(std::move(caller), Stopper{&source}), fromService(std::move(service), Stopper{&source}) {
    }

    struct Stopper {
        std::stop_source* source;
        void operator()() const noexcept { source->request_stop(); }
    };

    std::stop_source source;
    std::stop_callback<Stopper> fromCaller;
    std::stop_callback<Stopper> fromService;
};

bool isCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CancellationError&) {
        return true;
    } catch (...) {
    }
    return false;
}

// Where the attachment's file is though it could not be looked at (a folder that cannot be searched, say);
// none when it is surely absent.
std::optional<QString> existingFileSpot(const AttachmentByteStore& store, const Attachment& attachment) {
    const QString& name = attachment.id.rawValue;
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/')) {
        return std::nullopt;
    }
    try {
        const QString path = store.filePath(attachment.id, attachment.filename);
        std::error_code failure;
        (void)std::filesystem::status(path.toStdString(), failure);
        if (failure && failure != std::errc::no_such_file_or_directory &&
            failure != std::errc::not_a_directory) {
            return path;
        }
    } catch (const AttachmentStoreError&) {
        // An id that names no folder has no file.
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<AttachmentService> AttachmentService::make(std::shared_ptr<AppDatabase> database,
                                                           AttachmentByteStore store,
                                                           std::shared_ptr<RemoteAttachmentAPI> api,
                                                           std::shared_ptr<const Clock> clock) {
    return std::shared_ptr<AttachmentService>(
        new AttachmentService(std::move(database), std::move(store), std::move(api), std::move(clock)));
}

AttachmentService::AttachmentService(std::shared_ptr<AppDatabase> database, AttachmentByteStore store,
                                     std::shared_ptr<RemoteAttachmentAPI> api,
                                     std::shared_ptr<const Clock> clock)
    : database_(std::move(database)), store_(std::move(store)), api_(std::move(api)),
      clock_(std::move(clock)) {}

void AttachmentService::stop() {
    lifetime_.request_stop();
}

AttachmentAttachResult AttachmentService::attach(const std::vector<AttachmentDraft>& drafts,
                                                 const AttachmentOwner& owner) {
    const QDateTime start = clock_->now();
    AttachmentAttachResult result;
    for (qsizetype position = 0; position < qsizetype(drafts.size()); ++position) {
        try {
            result.attached.push_back(stage(drafts[position], owner, start.addMSecs(position)));
        } catch (const AttachmentRejection& rejection) {
            result.rejected.push_back(rejection);
        }
    }
    if (result.attached.empty()) {
        return result;
    }
    database_->writer().write([&](Connection& db) {
        for (const Attachment& attachment : result.attached) {
            TableRows::save(db, Synced<Attachment>{attachment, SyncMeta::fresh(start)});
        }
    });
    drainDetached(shared_from_this());
    return result;
}

// The returned task is dropped: the pass runs on by itself and holds the service until it ends.
QCoro::Task<> AttachmentService::drainDetached(std::shared_ptr<AttachmentService> service) {
    co_await service->drainPending(service->lifetime_.get_token());
}

Attachment AttachmentService::stage(const AttachmentDraft& draft, const AttachmentOwner& owner,
                                    const QDateTime& createdAt) {
    const AttachmentIntake intake(store_);
    const NewAttachmentFile file{owner, draft.filename, draft.mimeType};
    return std::visit(
        Overloaded{[&](const AttachmentDraft::File& source) {
                       // Only a local file can be read; anything else measures as unreadable after the
                       // type check, as the intake orders its checks.
                       const QString path = source.url.isLocalFile() ? source.url.toLocalFile() : QString();
                       return intake.acceptFile(file, path, createdAt);
                   },
                   [&](const AttachmentDraft::Data& source) {
                       try {
                           return intake.acceptData(file, source.bytes, createdAt);
                       } catch (const AttachmentStoreError&) {
                           throw AttachmentRejection(AttachmentRejection::Unreadable{draft.filename});
                       }
                   }},
        draft.source);
}

QCoro::Task<> AttachmentService::drainPending(std::stop_token stop) {
    if (draining_) {
        co_return;
    }
    WorkspaceRecord workspace;
    try {
        workspace = database_->workspace();
    } catch (...) {
        co_return;
    }
    if (workspace.mode != WorkspaceMode::account) {
        co_return;
    }
    // Held by the pass: a caller may let go of the service while a transfer is under way.
    const std::shared_ptr<AttachmentService> self = shared_from_this();
    draining_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{draining_};
    const LinkedStop linked(stop, lifetime_.get_token());
    const std::stop_token token = linked.source.get_token();

    std::vector<Attachment> uploads;
    std::vector<Attachment> deletions;
    try {
        database_->reader().read([&](Connection& db) {
            uploads = AttachmentQueries::fetchPendingUploads(db);
            deletions = AttachmentQueries::fetchPendingDeletions(db);
        });
    } catch (const std::exception& error) {
        qCCritical(lcAttachments, "Pending drain skipped, could not read the queue: %s", error.what());
        co_return;
    }
    try {
        for (const Attachment& record : uploads) {
            throwIfCancelled(token);
            co_await uploadPending(record, token);
        }
        for (const Attachment& record : deletions) {
            throwIfCancelled(token);
            if (!record.remoteId) {
                continue;
            }
            co_await sendRemoteDeletion(record.id, *record.remoteId, token);
        }
    } catch (const CancellationError&) {
        // Whatever was under way is tried again by the next drain.
    }
}

QCoro::Task<> AttachmentService::uploadPending(Attachment record, std::stop_token stop) {
    const std::optional<AttachmentOwner> owner = record.owner();
    if (!owner) {
        co_return;
    }
    // A row is dropped only when its file is surely gone; any other failure to read it keeps the row,
    // as the file may be the only copy of the bytes.
    std::optional<QString> path = store_.storedFilePath(record);
    if (!path) {
        path = existingFileSpot(store_, record);
        if (!path) {
            qCCritical(lcAttachments, "pending attachment has no bytes, dropping: %s",
                       qUtf8Printable(record.id.rawValue));
            clearRow(record.id, "dropping a byte-less pending attachment");
            co_return;
        }
    }
    QFile file(*path);
    QByteArray bytes;
    bool readable = false;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        readable = file.error() == QFileDevice::NoError;
    }
    if (!readable) {
        recordFailure(record.id, std::make_exception_ptr(AttachmentStoreError(*path, file.errorString())));
        co_return;
    }

    std::optional<QDateTime> sentBefore;
    try {
        sentBefore = database_->reader().read([&](Connection& db) {
            const auto row = AttachmentQueries::fetchOne(db, record.id);
            return row ? row->sync.inflightSince : std::nullopt;
        });
    } catch (...) {
        recordFailure(record.id, std::current_exception());
        co_return;
    }
    // An earlier upload whose answer never came may have been stored: look for that copy before
    // sending the bytes again, so one local attachment never has two on the server.
    if (sentBefore) {
        std::optional<AttachmentWire> earlier;
        try {
            earlier = co_await findEarlierCopy(record, *owner, stop);
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            if (isCancellation(error)) {
                throw;
            }
            recordFailure(record.id, error);
            co_return;
        }
        if (earlier) {
            co_await settleUpload(record, *earlier, stop);
            co_return;
        }
    }

    const QDateTime sentAt = clock_->now();
    try {
        markUploadSent(record.id, sentAt);
    } catch (...) {
        recordFailure(record.id, std::current_exception());
        co_return;
    }
    AttachmentWire reply;
    try {
        const std::shared_ptr<RemoteAttachmentAPI> api = api_;
        reply = co_await api->uploadAttachment(*owner, record.filename,
                                               record.mimeType.value_or(fallbackMimeType), bytes, stop);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (isCancellation(error)) {
            throw;
        }
        recordFailure(record.id, error, !mayHaveReachedServer(error));
        co_return;
    }
    co_await settleUpload(record, reply, stop);
}

QCoro::Task<std::optional<AttachmentWire>>
AttachmentService::findEarlierCopy(const Attachment& record, AttachmentOwner owner, std::stop_token stop) {
    const std::shared_ptr<RemoteAttachmentAPI> api = api_;
    std::optional<std::vector<AttachmentWire>> listed;
    try {
        listed = co_await api->attachmentsOf(owner, stop);
    } catch (const APIError& error) {
        // An owner the server does not have holds no attachment of ours.
        if (error.status() != 404) {
            throw;
        }
    }
    if (!listed) {
        co_return std::nullopt;
    }
    // A copy another local row already stands for is that row's, not this one's.
    QSet<QString> claimed;
    database_->reader().read([&](Connection& db) {
        for (const auto& row : AttachmentQueries::fetchAllStates(db, owner)) {
            if (row.model.remoteId) {
                claimed.insert(*row.model.remoteId);
            }
        }
    });
    for (const AttachmentWire& wire : *listed) {
        if (!claimed.contains(wire.id) && isCopyOf(wire, record)) {
            co_return wire;
        }
    }
    co_return std::nullopt;
}

bool AttachmentService::isCopyOf(const AttachmentWire& wire, const Attachment& local) {
    return wire.filename == local.filename && wire.size && *wire.size == local.size;
}

void AttachmentService::markUploadSent(const ID<Attachment>& id, const QDateTime& sentAt) {
    database_->writer().write([&](Connection& db) {
        if (auto row = AttachmentQueries::fetchOne(db, id)) {
            row->sync.inflightSince = sentAt;
            TableRows::save(db, *row);
        }
    });
}

QCoro::Task<> AttachmentService::settleUpload(Attachment record, AttachmentWire reply, std::stop_token stop) {
    const QDateTime repliedAt = clock_->now();
    bool rowGone = false;
    std::optional<QString> adoptedMeanwhile;
    try {
        database_->writer().write([&](Connection& db) {
            auto row = AttachmentQueries::fetchOne(db, record.id);
            if (!row) {
                rowGone = true;
                return;
            }
            if (row->model.remoteId && *row->model.remoteId != reply.id) {
                // A pulled page found the copy an earlier, unanswered upload left and adopted it.
                adoptedMeanwhile = row->model.remoteId;
                return;
            }
            row->model.remoteId = reply.id;
            applyWire(row->model, reply, repliedAt);
            row->sync.syncState = SyncState::synced;
            row->sync.lastSyncedAt = repliedAt;
            row->sync.inflightSince.reset();
            row->sync.failureCount = 0;
            row->sync.lastError.reset();
            TableRows::save(db, *row);
        });
    } catch (...) {
        recordFailure(record.id, std::current_exception());
        co_return;
    }
    if (rowGone || adoptedMeanwhile) {
        // The server's copy would come back with the next pull as a new attachment, so it goes too. Best
        // effort; a failure leaves it to the server.
        try {
            const std::shared_ptr<RemoteAttachmentAPI> api = api_;
            co_await api->deleteAttachment(reply.id, stop);
        } catch (const CancellationError&) {
            throw;
        } catch (const std::exception& error) {
            qCInfo(lcAttachments, "extra server copy %s of attachment %s kept: %s", qUtf8Printable(reply.id),
                   qUtf8Printable(record.id.rawValue), error.what());
        }
        co_return;
    }
    store_.setExcludedFromBackup(!record.isPinned, record.id);
}

QCoro::Task<> AttachmentService::remove(ID<Attachment> id, std::stop_token stop) {
    const QDateTime removedAt = clock_->now();
    const std::optional<QString> remoteId = database_->writer().write([&](Connection& db) {
        auto row = AttachmentQueries::fetchOne(db, id);
        if (!row) {
            return std::optional<QString>();
        }
        if (row->model.remoteId) {
            row->sync.syncState = SyncState::deleted;
            row->sync.locallyModifiedAt = removedAt;
            TableRows::save(db, *row);
            return row->model.remoteId;
        }
        TableRows::remove(db, *row);
        return std::optional<QString>();
    });
    if (remoteId) {
        const std::shared_ptr<AttachmentService> self = shared_from_this();
        co_await sendRemoteDeletion(id, *remoteId, stop);
    } else {
        store_.remove(id);
    }
}

QCoro::Task<> AttachmentService::sendRemoteDeletion(ID<Attachment> id, QString remoteId,
                                                    std::stop_token stop) {
    std::exception_ptr failure;
    try {
        const std::shared_ptr<RemoteAttachmentAPI> api = api_;
        co_await api->deleteAttachment(remoteId, stop);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && isCancellation(failure)) {
        std::rethrow_exception(failure);
    }
    if (failure && !isNotFound(failure)) {
        recordFailure(id, failure);
        co_return;
    }
    clearRow(id, "clearing a sent tombstone");
    store_.remove(id);
}

void AttachmentService::clearRow(const ID<Attachment>& id, const char* reason) {
    try {
        database_->writer().write([&](Connection& db) {
            if (auto row = AttachmentQueries::fetchOne(db, id)) {
                TableRows::remove(db, *row);
            }
        });
    } catch (const std::exception& error) {
        qCCritical(lcAttachments, "%s failed for %s: %s", reason, qUtf8Printable(id.rawValue), error.what());
    }
}

void AttachmentService::recordFailure(const ID<Attachment>& id, const std::exception_ptr& error,
                                      bool serverHasNoCopy) {
    const QString text = caughtErrorText(error);
    qCInfo(lcAttachments, "attachment %s failed: %s", qUtf8Printable(id.rawValue), qUtf8Printable(text));
    try {
        database_->writer().write([&](Connection& db) {
            auto row = AttachmentQueries::fetchOne(db, id);
            if (!row) {
                return;
            }
            row->sync.failureCount += 1;
            row->sync.lastError = text;
            if (serverHasNoCopy) {
                row->sync.inflightSince.reset();
            }
            TableRows::save(db, *row);
        });
    } catch (const std::exception& writeError) {
        qCCritical(lcAttachments, "Could not record the failure of attachment %s: %s",
                   qUtf8Printable(id.rawValue), writeError.what());
    }
}

bool AttachmentService::mayHaveReachedServer(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const APIError& apiError) {
        return apiError.mayHaveReachedServer();
    } catch (...) {
    }
    return true;
}

} // namespace vorlenk
