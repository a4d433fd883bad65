#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Records/ID.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

struct TaskItem;
struct Project;

// Names the task or project whose attachments the server copies to a newly made record:
// "task:" or "project:" followed by the identifier.
struct AttachmentCopySource {
    enum class Kind { task, project };

    QString rawValue;

    static AttachmentCopySource task(const ID<TaskItem>& id);
    static AttachmentCopySource project(const ID<Project>& id);
    // Joins kind, ":" and the identifier without checking the identifier.
    static AttachmentCopySource make(Kind kind, const QString& id);
    // The text before the first ":" must be exactly "task" or "project" and something must follow.
    static std::optional<AttachmentCopySource> fromRaw(QStringView raw);

    // project only for exactly "project" before the first ":"; task otherwise.
    Kind kind() const;
    // After the first ":"; the whole text when there is none.
    QString id() const;

    bool operator==(const AttachmentCopySource& other) const = default;
};

QString toRaw(AttachmentCopySource::Kind kind);
std::optional<AttachmentCopySource::Kind> attachmentCopySourceKindFromRaw(QStringView raw);

size_t qHash(const AttachmentCopySource& source, size_t seed = 0);

// One JSON string; text that is not a copy source fails ("Not a copy source: …").
template <> struct JsonCodec<AttachmentCopySource> {
    static JsonValue encode(const AttachmentCopySource& source) { return source.rawValue; }
    static AttachmentCopySource decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
