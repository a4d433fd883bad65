#pragma once

#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Records/Attachments/AttachmentOwner.h"
#include "VorlenkCore/Records/ID.h"

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

struct TaskItem;
struct Project;

// The metadata of one attached file; the bytes live in the attachment store and on the server.
struct Attachment {
    ID<Attachment> id{};
    std::optional<QString> remoteId{};
    std::optional<ID<TaskItem>> taskId{};
    std::optional<ID<Project>> projectId{};
    QString filename{};
    std::optional<QString> mimeType{};
    qint64 size = 0;
    std::optional<QDateTime> uploadedAt{};
    std::optional<QString> filePath{};
    std::optional<QString> thumbnailPath{};
    std::optional<QDateTime> lastAccessedAt{};
    bool isPinned = false;
    std::optional<QDateTime> expiresAt{};
    std::optional<QDateTime> expiredAt{};
    QDateTime createdAt{};
    QDateTime updatedAt{};

    // Keys and column names, in field order. Three end in "ID" where the fields end in "Id"; the
    // database matches column names regardless of case.
    struct Field {
        static constexpr QLatin1String id{"id"};
        static constexpr QLatin1String remoteId{"remoteID"};
        static constexpr QLatin1String taskId{"taskID"};
        static constexpr QLatin1String projectId{"projectID"};
        static constexpr QLatin1String filename{"filename"};
        static constexpr QLatin1String mimeType{"mimeType"};
        static constexpr QLatin1String size{"size"};
        static constexpr QLatin1String uploadedAt{"uploadedAt"};
        static constexpr QLatin1String filePath{"filePath"};
        static constexpr QLatin1String thumbnailPath{"thumbnailPath"};
        static constexpr QLatin1String lastAccessedAt{"lastAccessedAt"};
        static constexpr QLatin1String isPinned{"isPinned"};
        static constexpr QLatin1String expiresAt{"expiresAt"};
        static constexpr QLatin1String expiredAt{"expiredAt"};
        static constexpr QLatin1String createdAt{"createdAt"};
        static constexpr QLatin1String updatedAt{"updatedAt"};
    };
    static constexpr std::array<QLatin1String, 16> fields{
        Field::id,        Field::remoteId,      Field::taskId,         Field::projectId,
        Field::filename,  Field::mimeType,      Field::size,           Field::uploadedAt,
        Field::filePath,  Field::thumbnailPath, Field::lastAccessedAt, Field::isPinned,
        Field::expiresAt, Field::expiredAt,     Field::createdAt,      Field::updatedAt};
    static constexpr QLatin1String tableName{"attachment"};

    // The task when taskId is set (it wins over a project), else the project, else none.
    std::optional<AttachmentOwner> owner() const;
    // The server has it: remoteId is present, even when empty.
    bool isUploaded() const { return remoteId.has_value(); }
    // The server expired the bytes; only the metadata remains.
    bool isExpiredStub() const { return expiredAt.has_value(); }
    // expiresAt while it lies at most the badge window (a fixed number of seconds) after now.
    std::optional<QDateTime> expiryBadgeDate(const QDateTime& now) const;

    JsonObject toJson() const;
    // Throws JsonError naming the key at fault.
    static Attachment fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const Attachment& other) const = default;
};

} // namespace vorlenk
