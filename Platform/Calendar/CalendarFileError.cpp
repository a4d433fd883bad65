/*
 * The base class is initialised first, so what() is built before the strings are moved.
 */
#include "Platform/Calendar/CalendarFileError.h"

namespace vorlenk {

CalendarFileError::CalendarFileError(QString origin, QString reason)
    : std::runtime_error((origin + QStringLiteral(": ") + reason).toStdString()), origin_(std::move(origin)),
      reason_(std::move(reason)) {}

} // namespace vorlenk
