#pragma once

#include "VorlenkCore/Records/Attachments/AttachmentOwner.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <stdexcept>

namespace vorlenk {

// A "multipart/form-data" request body, encoded once when it is made.
struct MultipartBody {
    struct FilePart {
        QString name;
        QString filename;
        QString mimeType;
        QByteArray data;
    };
    using TextField = QPair<QString, QString>;

    QString boundary;
    QByteArray data;

    bool operator==(const MultipartBody&) const = default;

    // Field and file names have quotes and line breaks replaced. A text value or media type holding a
    // CR, LF or double quote would forge headers of the body, so it is refused with
    // std::invalid_argument.
    static MultipartBody make(const QString& boundary, const QList<TextField>& textParts,
                              const QList<FilePart>& fileParts);
    // The owner's id field ("taskId" or "projectId") and the file part "file".
    static MultipartBody attachmentUpload(const AttachmentOwner& owner, const QString& filename,
                                          const QString& mimeType, const QByteArray& data,
                                          const QString& boundary);

    // "multipart/form-data; boundary=" and the boundary.
    QString contentType() const { return QStringLiteral("multipart/form-data; boundary=") + boundary; }
};

} // namespace vorlenk
