/*
 * Formats code and message into what(); the base is initialised first, before message is moved
 * from.
 */
#include "Platform/Keychain/SecretStoreError.h"

namespace vorlenk {

SecretStoreError::SecretStoreError(int code, QString message)
    : std::runtime_error(QStringLiteral("Secret store error %1: %2").arg(code).arg(message).toStdString()),
      code_(code), message_(std::move(message)) {}

} // namespace vorlenk
