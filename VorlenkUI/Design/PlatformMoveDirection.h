#pragma once

#include <Qt>
#include <optional>

namespace vorlenk {

// The four arrow directions a move command reports.
enum class PlatformMoveDirection { up, down, left, right };

// The direction of an arrow key; none for every other key.
std::optional<PlatformMoveDirection> moveDirection(int key);

} // namespace vorlenk
