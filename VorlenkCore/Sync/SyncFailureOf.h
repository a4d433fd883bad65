#pragma once

#include "VorlenkCore/Wire/Sync/SyncFailure.h"

#include <exception>

namespace vorlenk {

// How a push or cycle error counts against a row: the client's and the account service's errors by
// their case, a cancelled task as "Cancelled", anything else retried with its own text.
SyncFailure syncFailureOf(const std::exception& error);
// The same for a caught exception of any type.
SyncFailure syncFailureOf(std::exception_ptr error);

} // namespace vorlenk
