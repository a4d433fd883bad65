#pragma once

#include <QString>
#include <exception>

namespace vorlenk {

// The sentence the window's alert shows for a failed command: localized for nesting, repeat and
// conversion refusals; otherwise the error's own description.
QString userMessage(const std::exception& error);

} // namespace vorlenk
