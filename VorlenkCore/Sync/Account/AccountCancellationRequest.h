#pragma once

#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Sync/Account/DataDeletionTiming.h"

#include <QString>
#include <optional>

namespace vorlenk {

// The body of "account/cancel": when the data goes, whether to stay on the mailing list, and the
// user's parting words. Written only, never read.
struct AccountCancellationRequest {
    DataDeletionTiming dataDeletionTiming = defaultDataDeletionTiming;
    bool retainOnMailingList = false;
    std::optional<QString> feedback;

    // Feedback trimmed of blanks and line breaks at both ends; nothing left means no feedback.
    static AccountCancellationRequest make(DataDeletionTiming timing, bool retainOnMailingList,
                                           const std::optional<QString>& feedback);

    // "feedback" is left out when there is none.
    JsonObject toJson() const;

    bool operator==(const AccountCancellationRequest&) const = default;
};

size_t qHash(const AccountCancellationRequest& request, size_t seed = 0);

} // namespace vorlenk
