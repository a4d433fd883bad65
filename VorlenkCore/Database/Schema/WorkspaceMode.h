#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

// Whether the workspace lives on this machine only or syncs with a signed-in account.
enum class WorkspaceMode { local, account };

QString toRaw(WorkspaceMode mode);
// Exactly "local" or "account".
std::optional<WorkspaceMode> workspaceModeFromRaw(QStringView raw);

} // namespace vorlenk
