#pragma once

#include "VorlenkCore/Watch/Protocol/WatchCredential.h"

#include <optional>
#include <vector>

namespace vorlenk {

// Where the watch asks for a task's detail: the phone first, the server second.
enum class WatchDetailSource { phone, server };

// The phone when reachable, then the server when the credential is for the same environment, valid at
// `now` and names an address; empty when the detail cannot be fetched at all.
std::vector<WatchDetailSource> detailSourceOrder(bool isPhoneReachable,
                                                 const std::optional<WatchCredential>& credential,
                                                 const QString& environment, const QDateTime& now);

} // namespace vorlenk
