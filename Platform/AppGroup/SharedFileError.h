#pragma once

#include <QString>
#include <stdexcept>

namespace vorlenk {

// A file of the shared folder that could not be made, written, moved or deleted; names the path and the
// reason the system gave.
class SharedFileError : public std::runtime_error {
public:
    SharedFileError(QString path, QString reason);
    const QString& path() const { return path_; }
    const QString& reason() const { return reason_; }

private:
    QString path_;
    QString reason_;
};

} // namespace vorlenk
