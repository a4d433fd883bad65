#include "VorlenkCore/API/Attachments/UnavailableAttachmentAPI.h"

#include "VorlenkCore/API/Errors/APIError.h"

namespace vorlenk {

QCoro::Task<AttachmentWire> UnavailableAttachmentAPI::uploadAttachment(AttachmentOwner, QString, QString,
                                                                       QByteArray, std::stop_token) {
    throw APIError(APIError::Unauthenticated{});
    co_return AttachmentWire{};
}

QCoro::Task<std::optional<std::vector<AttachmentWire>>>
UnavailableAttachmentAPI::attachmentsOf(AttachmentOwner, std::stop_token) {
    throw APIError(APIError::Unauthenticated{});
    co_return std::nullopt;
}

QCoro::Task<> UnavailableAttachmentAPI::deleteAttachment(QString, std::stop_token) {
    throw APIError(APIError::Unauthenticated{});
    co_return;
}

QCoro::Task<> UnavailableAttachmentAPI::downloadAttachment(QString, QString, std::stop_token) {
    throw APIError(APIError::Unauthenticated{});
    co_return;
}

QCoro::Task<> UnavailableAttachmentAPI::downloadThumbnail(QString, AttachmentThumbnailSize, QString,
                                                          std::stop_token) {
    throw APIError(APIError::Unauthenticated{});
    co_return;
}

} // namespace vorlenk
