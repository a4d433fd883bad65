#include "VorlenkCore/API/Requests/MultipartBody.h"

namespace vorlenk {

namespace {

QByteArray escapeName(QString text) {
    text.replace(u'"', u'\'').replace(u'\r', u' ').replace(u'\n', u' ');
    return text.toUtf8();
}

void refuseHeaderBreaking(const QString& what, const QString& text) {
    if (text.contains(u'\r') || text.contains(u'\n') || text.contains(u'"')) {
        throw std::invalid_argument(
            QStringLiteral("%1 may not hold a line break or a double quote").arg(what).toStdString());
    }
}

} // namespace

MultipartBody MultipartBody::make(const QString& boundary, const QList<TextField>& textParts,
                                  const QList<FilePart>& fileParts) {
    refuseHeaderBreaking(QStringLiteral("A multipart boundary"), boundary);
    const QByteArray opener = "--" + boundary.toUtf8() + "\r\n";
    QByteArray data;
    for (const auto& [name, value] : textParts) {
        refuseHeaderBreaking(QStringLiteral("A multipart text value"), value);
        data += opener;
        data += "Content-Disposition: form-data; name=\"" + escapeName(name) + "\"\r\n\r\n";
        data += value.toUtf8() + "\r\n";
    }
    for (const FilePart& part : fileParts) {
        refuseHeaderBreaking(QStringLiteral("A multipart media type"), part.mimeType);
        data += opener;
        data += "Content-Disposition: form-data; name=\"" + escapeName(part.name) + "\"; filename=\"" +
                escapeName(part.filename) + "\"\r\n";
        data += "Content-Type: " + part.mimeType.toUtf8() + "\r\n\r\n";
        data += part.data + "\r\n";
    }
    data += "--" + boundary.toUtf8() + "--\r\n";
    return MultipartBody{boundary, data};
}

MultipartBody MultipartBody::attachmentUpload(const AttachmentOwner& owner, const QString& filename,
                                              const QString& mimeType, const QByteArray& data,
                                              const QString& boundary) {
    return make(boundary, {{owner.uploadFieldName(), owner.identifier()}},
                {FilePart{QStringLiteral("file"), filename, mimeType, data}});
}

} // namespace vorlenk
