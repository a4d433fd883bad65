#pragma once

namespace vorlenk {

// Whether a task row lays its content out on one line or two; the desktop uses one.
enum class TaskRowLayout { singleLine, twoLine };

} // namespace vorlenk
