#pragma once

#include <exception>

namespace vorlenk {

// A push that found its row deleted for good on another computer: the server no longer has the row this
// computer had synced and the row held no change of its own, so it went here too instead of being sent.
class DeletedElsewhere : public std::exception {
public:
    const char* what() const noexcept override { return "Deleted on another computer"; }
};

} // namespace vorlenk
