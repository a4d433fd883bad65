#pragma once

namespace vorlenk {

// The side of a narrow window from which the neighbouring view would come in.
enum class ViewStepEdge { leading, trailing };

} // namespace vorlenk
