/*
 * Turns an offered file into a new attachment record whose bytes already lie in the store. Both
 * entry points run the same sequence: check type and size, build the record under a fresh id, then
 * write the bytes into the folder of that id. The record is returned only once the write has
 * succeeded; after a store error the folder is removed and an exception leaves instead.
 */
#include "VorlenkCore/Database/Attachments/AttachmentIntake.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Database/Attachments/AttachmentStoreError.h"
#include "VorlenkCore/Records/Attachments/AttachmentLimits.h"
#include "VorlenkCore/Records/Attachments/AttachmentRejection.h"

#include <QFileInfo>

namespace vorlenk {

namespace {

// Type goes first, so a file that is both unsupported and too large is reported as unsupported. A
// size equal to the limit passes.
void checkTypeThenSize(const NewAttachmentFile& file, qint64 size) {
    if (!AttachmentLimits::allows(file.mimeType)) {
        throw AttachmentRejection(AttachmentRejection::UnsupportedType{file.filename, file.mimeType});
    }
    if (size > AttachmentLimits::maxUploadBytes) {
        throw AttachmentRejection(
            AttachmentRejection::TooLarge{file.filename, size, AttachmentLimits::maxUploadBytes});
    }
}

// Sets either the task id or the project id, never both, according to the owner's variant. The
// file name is kept as offered; the store derives its own safe name from it.
Attachment newAttachment(const NewAttachmentFile& file, qint64 size, const QDateTime& now) {
    Attachment attachment;
    attachment.id = ID<Attachment>::generate();
    std::visit(
        Overloaded{[&](const AttachmentOwner::Task& task) { attachment.taskId = task.id; },
                   [&](const AttachmentOwner::Project& project) { attachment.projectId = project.id; }},
        file.owner.value);
    attachment.filename = file.filename;
    attachment.mimeType = file.mimeType;
    attachment.size = size;
    attachment.createdAt = now;
    attachment.updatedAt = now;
    return attachment;
}

} // namespace

Attachment AttachmentIntake::acceptFile(const NewAttachmentFile& file, const QString& sourcePath,
                                        const QDateTime& now, bool excludeFromBackup) const {
    // A file whose size cannot be read measures 0 here and is refused by the copy below.
    const qint64 size = QFileInfo(sourcePath).size();
    checkTypeThenSize(file, size);
    Attachment attachment = newAttachment(file, size, now);
    try {
        store_.storeCopy(sourcePath, attachment.id, file.filename, excludeFromBackup);
    } catch (const AttachmentStoreError&) {
        // A copy that failed after the folder was made would otherwise leave it behind.
        store_.remove(attachment.id);
        throw AttachmentRejection(AttachmentRejection::Unreadable{file.filename});
    }
    return attachment;
}

Attachment AttachmentIntake::acceptData(const NewAttachmentFile& file, const QByteArray& data,
                                        const QDateTime& now, bool excludeFromBackup) const {
    checkTypeThenSize(file, data.size());
    Attachment attachment = newAttachment(file, data.size(), now);
    try {
        store_.store(data, attachment.id, file.filename, excludeFromBackup);
    } catch (const AttachmentStoreError&) {
        // Removal does not throw, so the rethrow below still passes on the original store error.
        store_.remove(attachment.id);
        throw;
    }
    return attachment;
}

} // namespace vorlenk
