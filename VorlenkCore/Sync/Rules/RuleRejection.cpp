#include "VorlenkCore/Sync/Rules/RuleRejection.h"

#include "VorlenkCore/API/Errors/APIError.h"

namespace vorlenk {

std::optional<RuleRejection> ruleRejectionOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const APIError& api) {
        const auto* http = api.as<APIError::Http>();
        if (!http)
            return std::nullopt;
        if (http->status == 400 || http->status == 422)
            return RuleRejection::invalid;
        if (http->status == 404)
            return RuleRejection::notFound;
        if (http->status == 409 && http->code != QStringLiteral("conflict_retry"))
            return RuleRejection::conflict;
        return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace vorlenk
