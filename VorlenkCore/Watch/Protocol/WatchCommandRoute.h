#pragma once

#include "VorlenkCore/Integration/WatchCommandFacts.h"
#include "VorlenkCore/Watch/Command/WatchCommand.h"
#include "VorlenkCore/Watch/Protocol/WatchCredential.h"

#include <optional>

namespace vorlenk {

// Whether a command goes through the phone only, or straight to the server as well.
enum class WatchCommandRoute { relayOnly, relayAndDirect };

// Direct only while the phone is out of reach with a valid credential and an address, and only for the
// simple edits: a check-off of a task that does not repeat, is not logged and leaves no open subtask
// behind, a review, a flag, a rename and new notes.
WatchCommandRoute decideCommandRoute(const WatchCommand& command, const WatchCommandFacts& facts,
                                     bool isPhoneReachable, const std::optional<WatchCredential>& credential,
                                     const QDateTime& now);

} // namespace vorlenk
