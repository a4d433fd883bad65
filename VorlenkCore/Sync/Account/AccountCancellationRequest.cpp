/*
 * Builds the cancellation body and writes it as JSON. The feedback is normalised in make alone;
 * toJson passes it on as it stands, so a request filled in field by field goes out untrimmed.
 */
#include "VorlenkCore/Sync/Account/AccountCancellationRequest.h"

#include "Platform/Util/HashOptional.h"

namespace vorlenk {

AccountCancellationRequest AccountCancellationRequest::make(DataDeletionTiming timing,
                                                            bool retainOnMailingList,
                                                            const std::optional<QString>& feedback) {
    AccountCancellationRequest request{timing, retainOnMailingList, std::nullopt};
    if (feedback) {
        const QString trimmed = feedback->trimmed();
        // Feedback of blanks only leaves the optional empty, so such a request equals, and hashes
        // like, one made without feedback.
        if (!trimmed.isEmpty())
            request.feedback = trimmed;
    }
    return request;
}

JsonObject AccountCancellationRequest::toJson() const {
    JsonObject body;
    jsonPut(body, QStringLiteral("dataDeletionTiming"), dataDeletionTiming);
    jsonPut(body, QStringLiteral("retainOnMailingList"), retainOnMailingList);
    jsonPut(body, QStringLiteral("feedback"), feedback);
    return body;
}

size_t qHash(const AccountCancellationRequest& request, size_t seed) {
    seed = qHashMulti(seed, int(request.dataDeletionTiming), request.retainOnMailingList);
    return hashOptional(seed, request.feedback);
}

} // namespace vorlenk
