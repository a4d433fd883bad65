#include "VorlenkCore/Watch/Workspace/WatchWorkspaceError.h"

namespace vorlenk {

namespace {

std::string describe(WatchWorkspaceError::Kind kind, qint64 version) {
    switch (kind) {
    case WatchWorkspaceError::Kind::unsupportedSchema:
        return "watch workspace schema " + std::to_string(version) + " is newer than this build reads";
    case WatchWorkspaceError::Kind::notAWorkspace:
        return "not a watch workspace file";
    case WatchWorkspaceError::Kind::truncated:
        return "watch workspace file is cut short or damaged";
    case WatchWorkspaceError::Kind::countMismatch:
        return "watch workspace holds other task counts than it announces";
    }
    return {};
}

} // namespace

WatchWorkspaceError::WatchWorkspaceError(Kind kind, qint64 schemaVersion)
    : std::runtime_error(describe(kind, schemaVersion)), kind_(kind), schemaVersion_(schemaVersion) {}

} // namespace vorlenk
