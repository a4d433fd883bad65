#include "VorlenkCore/Database/Schema/WorkspaceMode.h"

namespace vorlenk {

QString toRaw(WorkspaceMode mode) {
    return mode == WorkspaceMode::account ? QStringLiteral("account") : QStringLiteral("local");
}

std::optional<WorkspaceMode> workspaceModeFromRaw(QStringView raw) {
    if (raw == u"local")
        return WorkspaceMode::local;
    if (raw == u"account")
        return WorkspaceMode::account;
    return std::nullopt;
}

} // namespace vorlenk
