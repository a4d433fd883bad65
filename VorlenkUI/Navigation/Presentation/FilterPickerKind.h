#pragma once

namespace vorlenk {

// The filter pickers of a list page's chrome: the view filter, the tag filter, the project or area filter.
enum class FilterPickerKind { view, tag, container };

} // namespace vorlenk
