#pragma once

#include <QString>
#include <stdexcept>

namespace vorlenk {

// A failure of the secret store: its numeric code and its own message.
class SecretStoreError : public std::runtime_error {
public:
    // The code when no keyring answers at all: none is running or none is installed.
    static constexpr int unavailable = 5;
    // The code when the keyring stayed shut: it is locked, or access was refused.
    static constexpr int locked = 4;
    // The code when the person cancelled the keyring's prompt: to unlock it, or to make a new keyring.
    static constexpr int cancelled = 6;

    SecretStoreError(int code, QString message);

    int code() const { return code_; }
    const QString& message() const { return message_; }

private:
    int code_;
    QString message_;
};

} // namespace vorlenk
