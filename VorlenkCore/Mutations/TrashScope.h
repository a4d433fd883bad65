#pragma once

namespace vorlenk {

// Which tasks besides the named ones go to the trash: only the task itself, or a repeating task's whole
// series.
enum class TrashScope { thisTask, all };

} // namespace vorlenk
