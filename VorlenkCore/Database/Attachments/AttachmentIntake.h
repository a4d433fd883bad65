#pragma once

#include "VorlenkCore/Database/Attachments/AttachmentByteStore.h"
#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkCore/Records/Attachments/AttachmentOwner.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

// A file newly attached on this machine, as offered to the intake.
struct NewAttachmentFile {
    AttachmentOwner owner;
    QString filename;
    std::optional<QString> mimeType;
};

// Admits a newly attached file: its media type must be allowed, then its size within the limit, then its
// bytes must reach the store; the first failed check throws its AttachmentRejection and nothing is
// stored. The accepted file becomes a new attachment of its owner, not yet uploaded.
class AttachmentIntake {
public:
    explicit AttachmentIntake(AttachmentByteStore store) : store_(std::move(store)) {}

    // A file given by its location: one that cannot be read into the store is refused as unreadable.
    Attachment acceptFile(const NewAttachmentFile& file, const QString& sourcePath, const QDateTime& now,
                          bool excludeFromBackup = false) const;
    // Bytes handed over in memory: a write that fails ends with the store's own error.
    Attachment acceptData(const NewAttachmentFile& file, const QByteArray& data, const QDateTime& now,
                          bool excludeFromBackup = false) const;

private:
    AttachmentByteStore store_;
};

} // namespace vorlenk
