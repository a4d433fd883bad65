#pragma once

#include <QString>
#include <stdexcept>

namespace vorlenk {

// Bytes could not be written into the attachment store; names the file and what went wrong.
class AttachmentStoreError : public std::runtime_error {
public:
    AttachmentStoreError(QString path, QString reason);
    const QString& path() const { return path_; }
    const QString& reason() const { return reason_; }

private:
    QString path_;
    QString reason_;
};

} // namespace vorlenk
