#pragma once

namespace vorlenk {

// A regular cycle, which chooses between a delta pull and a full fetch itself, or one asked to fetch
// everything.
enum class SyncTrigger { normal, full };

} // namespace vorlenk
