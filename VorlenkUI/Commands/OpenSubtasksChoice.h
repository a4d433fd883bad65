#pragma once

namespace vorlenk {

// The answer to completing tasks that still have open subtasks: complete at once, first take the open
// subtasks out into the current list, or first move them to the trash.
enum class OpenSubtasksChoice { complete, moveToList, trashOpen };

} // namespace vorlenk
