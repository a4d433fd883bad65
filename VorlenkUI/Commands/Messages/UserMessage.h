#pragma once

#include <QString>
#include <exception>

namespace vorlenk {

// The sentence the window's alert shows for a failed command: localized for nesting, repeat and
// conversion refusals, refused attachments and a keyring left locked; otherwise the error's own
// description.
QString userMessage(const std::exception& error);

} // namespace vorlenk
