#pragma once

#include <QString>
#include <stdexcept>

namespace vorlenk {

// An iCalendar file that could not be read or is not a calendar; names the file and the reason.
class CalendarFileError : public std::runtime_error {
public:
    CalendarFileError(QString origin, QString reason);
    const QString& origin() const { return origin_; }
    const QString& reason() const { return reason_; }

private:
    QString origin_;
    QString reason_;
};

} // namespace vorlenk
