#pragma once

#include "VorlenkCore/API/APIError.h"
#include "VorlenkCore/API/RemoteAttachmentAPI.h"

namespace vorlenk {

// Stands in where there is no server client: every operation fails at once as not signed in.
class UnavailableAttachmentAPI final : public RemoteAttachmentAPI {
public:
    QCoro::Task<AttachmentWire> uploadAttachment(AttachmentOwner, QString, QString, QByteArray,
                                                 std::stop_token) override {
        throw APIError(APIError::Unauthenticated{});
        co_return AttachmentWire{};
    }
    QCoro::Task<> deleteAttachment(QString, std::stop_token) override {
        throw APIError(APIError::Unauthenticated{});
        co_return;
    }
    QCoro::Task<QByteArray> downloadAttachment(QString, std::stop_token) override {
        throw APIError(APIError::Unauthenticated{});
        co_return QByteArray();
    }
    QCoro::Task<QByteArray> attachmentThumbnail(QString, AttachmentThumbnailSize, std::stop_token) override {
        throw APIError(APIError::Unauthenticated{});
        co_return QByteArray();
    }
};

} // namespace vorlenk
