#include "VorlenkCore/API/Errors/APIErrorCode.h"

#include <array>
#include <utility>

namespace vorlenk {

namespace {

constexpr std::array<std::pair<APIErrorCode, const char*>, 9> rawValues{{
    {APIErrorCode::noCredentials, "no_credentials"},
    {APIErrorCode::csrfHeaderRequired, "csrf_header_required"},
    {APIErrorCode::sinceTooOld, "since_too_old"},
    {APIErrorCode::alreadyCancelled, "already_cancelled"},
    {APIErrorCode::userNotConfirmed, "UserNotConfirmedException"},
    {APIErrorCode::codeMismatch, "CodeMismatchException"},
    {APIErrorCode::expiredCode, "ExpiredCodeException"},
    {APIErrorCode::invalidPassword, "InvalidPasswordException"},
    {APIErrorCode::unknown, "unknown"},
}};

} // namespace

QString toRaw(APIErrorCode code) {
    for (const auto& [value, raw] : rawValues) {
        if (value == code) {
            return QString::fromLatin1(raw);
        }
    }
    return QStringLiteral("unknown");
}

std::optional<APIErrorCode> apiErrorCodeFromRaw(const QString& raw) {
    for (const auto& [value, text] : rawValues) {
        if (raw == QLatin1String(text)) {
            return value;
        }
    }
    return std::nullopt;
}

APIErrorCode apiErrorCodeFromWire(const std::optional<QString>& wire) {
    if (!wire) {
        return APIErrorCode::unknown;
    }
    return apiErrorCodeFromRaw(*wire).value_or(APIErrorCode::unknown);
}

} // namespace vorlenk
