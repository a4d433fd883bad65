#include "VorlenkCore/Watch/Workspace/WatchWorkspaceIntake.h"

namespace vorlenk {

WatchWorkspaceIntake::Decision WatchWorkspaceIntake::decide(const std::optional<QDateTime>& incoming,
                                                            const std::optional<QDateTime>& held) {
    if (!incoming)
        return Decision::discard;
    if (!held || *incoming > *held)
        return Decision::keep;
    return Decision::discard;
}

} // namespace vorlenk
