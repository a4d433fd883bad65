#include "VorlenkCore/API/Auth/KeychainError.h"

#include "Platform/Keychain/SecretStoreError.h"

namespace vorlenk {

KeychainError::KeychainError(Kind kind, int code, QString description)
    : kind_(kind), code_(code), description_(std::move(description)), what_(description_.toStdString()) {}

KeychainError KeychainError::status(int code, const QString& message) {
    if (code == SecretStoreError::unavailable)
        return KeychainError(
            Kind::status, code,
            QStringLiteral("No keyring is running on this computer, so the session cannot be "
                           "kept. Start the desktop's keyring (a Secret Service such as GNOME "
                           "Keyring or KWallet) and sign in again."));
    return KeychainError(Kind::status, code,
                         QStringLiteral("Keychain error %1: %2")
                             .arg(code)
                             .arg(message.isEmpty() ? QStringLiteral("unknown") : message));
}

KeychainError KeychainError::corruptItem(const QString& text) {
    return KeychainError(Kind::corruptItem, 0,
                         QStringLiteral("The stored session could not be read (%1)").arg(text));
}

} // namespace vorlenk
