#pragma once

#include <exception>

namespace vorlenk {

// A sync cycle's write refused because the stored workspace, or the stored sync cursor, no longer
// matches what the cycle started with. The write's transaction rolls back as a whole.
class SyncCycleError : public std::exception {
public:
    enum class Kind { workspaceChanged };

    explicit SyncCycleError(Kind kind) : kind_(kind) {}

    Kind kind() const { return kind_; }
    const char* what() const noexcept override;

    bool operator==(const SyncCycleError& other) const { return kind_ == other.kind_; }

private:
    Kind kind_;
};

} // namespace vorlenk
