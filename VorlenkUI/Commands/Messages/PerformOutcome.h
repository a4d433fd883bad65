#pragma once

namespace vorlenk {

// What became of a mutation a command handed on: applied, or failed and already reported.
enum class PerformOutcome { applied, failed };

} // namespace vorlenk
