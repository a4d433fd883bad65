/*
 * The base joins path and reason for what() before either is moved from.
 */
#include "Platform/AppGroup/SharedFileError.h"

namespace vorlenk {

SharedFileError::SharedFileError(QString path, QString reason)
    : std::runtime_error((path + QStringLiteral(": ") + reason).toStdString()), path_(std::move(path)),
      reason_(std::move(reason)) {}

} // namespace vorlenk
