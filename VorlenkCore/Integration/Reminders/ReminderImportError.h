#pragma once

#include <QString>
#include <stdexcept>

namespace vorlenk {

// A failure of the reminders side that reaches the user, with its fixed English text.
class ReminderImportError : public std::runtime_error {
public:
    enum class Kind { sourceUnavailable, listUnavailable };

    // "Reminders could not be read: " and the source's message.
    static ReminderImportError sourceUnavailable(const QString& message);
    // "That Reminders list is no longer there. Choose another."
    static ReminderImportError listUnavailable();

    Kind kind() const { return kind_; }
    const QString& message() const { return message_; }
    QString errorDescription() const;

    bool operator==(const ReminderImportError& other) const {
        return kind_ == other.kind_ && message_ == other.message_;
    }

private:
    ReminderImportError(Kind kind, QString message);

    Kind kind_;
    QString message_;
};

} // namespace vorlenk
