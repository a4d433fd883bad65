#pragma once

#include <exception>
#include <optional>

namespace vorlenk {

// A definite refusal of a repeat-rule request, settled here instead of retried: invalid (400, 422), not
// found (404), or a conflict (409 without the "conflict_retry" code). Anything else is no rejection.
enum class RuleRejection { invalid, notFound, conflict };

std::optional<RuleRejection> ruleRejectionOf(std::exception_ptr error);

} // namespace vorlenk
