#pragma once

namespace vorlenk {

// The joined background of a project group: its header and rows read as one shaded block.
struct GroupShade {
    enum class Position { first, mid, last, only };
};

} // namespace vorlenk
