#pragma once

#include <QString>
#include <optional>

namespace vorlenk {

// The machine-readable codes of the server's error bodies that the client reacts to.
enum class APIErrorCode {
    noCredentials,
    csrfHeaderRequired,
    sinceTooOld,
    alreadyCancelled,
    userNotConfirmed,
    codeMismatch,
    expiredCode,
    invalidPassword,
    unknown,
};

QString toRaw(APIErrorCode code);
// Exact, case-sensitive match on the raw values.
std::optional<APIErrorCode> apiErrorCodeFromRaw(const QString& raw);
// Absent or unlisted text reads as unknown.
APIErrorCode apiErrorCodeFromWire(const std::optional<QString>& wire);

} // namespace vorlenk
