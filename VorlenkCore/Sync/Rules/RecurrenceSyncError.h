#pragma once

#include <QString>
#include <stdexcept>

namespace vorlenk {

// A rule push that cannot be sent: a create or edit planned without a body.
class RecurrenceSyncError : public std::runtime_error {
public:
    explicit RecurrenceSyncError(const QString& templateId)
        : std::runtime_error(
              QStringLiteral("The rule push for %1 has no body").arg(templateId).toStdString()) {}
};

} // namespace vorlenk
