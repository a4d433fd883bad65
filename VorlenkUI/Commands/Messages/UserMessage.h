#pragma once

#include <QString>
#include <exception>

namespace vorlenk {

// The sentence the window's alert shows for a failed command: localized for nesting, repeat and
// conversion refusals and refused attachments; otherwise the error's own description.
QString userMessage(const std::exception& error);

} // namespace vorlenk
