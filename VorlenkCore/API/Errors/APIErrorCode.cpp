#include "VorlenkCore/API/Errors/APIErrorCode.h"

#include "Platform/Util/RawTable.h"

#include <array>
#include <utility>

namespace vorlenk {

namespace {

constexpr RawTable<APIErrorCode, 9> apiErrorCodeTexts{{
    {APIErrorCode::noCredentials, u"no_credentials"},
    {APIErrorCode::csrfHeaderRequired, u"csrf_header_required"},
    {APIErrorCode::sinceTooOld, u"since_too_old"},
    {APIErrorCode::alreadyCancelled, u"already_cancelled"},
    {APIErrorCode::userNotConfirmed, u"UserNotConfirmedException"},
    {APIErrorCode::codeMismatch, u"CodeMismatchException"},
    {APIErrorCode::expiredCode, u"ExpiredCodeException"},
    {APIErrorCode::invalidPassword, u"InvalidPasswordException"},
    {APIErrorCode::unknown, u"unknown"},
}};

} // namespace

QString toRaw(APIErrorCode code) {
    return rawOf(apiErrorCodeTexts, code);
}

std::optional<APIErrorCode> apiErrorCodeFromRaw(const QString& raw) {
    return fromRawOf(apiErrorCodeTexts, raw);
}

APIErrorCode apiErrorCodeFromWire(const std::optional<QString>& wire) {
    if (!wire) {
        return APIErrorCode::unknown;
    }
    return apiErrorCodeFromRaw(*wire).value_or(APIErrorCode::unknown);
}

} // namespace vorlenk
