#pragma once

#include <QString>
#include <stdexcept>

namespace vorlenk {

// Why bytes are not a watch workspace the watch can take. JSON faults inside a frame travel as JsonError.
class WatchWorkspaceError : public std::runtime_error {
public:
    enum class Kind { unsupportedSchema, notAWorkspace, truncated, countMismatch };

    explicit WatchWorkspaceError(Kind kind, qint64 schemaVersion = 0);

    Kind kind() const { return kind_; }
    // The version the header announced, for unsupportedSchema.
    qint64 schemaVersion() const { return schemaVersion_; }

    bool operator==(const WatchWorkspaceError& other) const {
        return kind_ == other.kind_ &&
               (kind_ != Kind::unsupportedSchema || schemaVersion_ == other.schemaVersion_);
    }

private:
    Kind kind_;
    qint64 schemaVersion_;
};

} // namespace vorlenk
