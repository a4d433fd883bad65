#pragma once

#include <QString>
#include <exception>

namespace vorlenk {

// The sentence a failed attachment transfer is recorded on its row and shown with: the error's own
// description (an APIError's reads "HTTP 500 …", "Network error (…)"), or a fixed text for an error
// that has none.
QString attachmentErrorText(const std::exception_ptr& error);

} // namespace vorlenk
