/*
 * Converts a workspace mode to its stored text and back through one shared table.
 */
#include "VorlenkCore/Database/Schema/WorkspaceMode.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

// A new mode needs a row here and a larger count.
constexpr RawTable<WorkspaceMode, 2> workspaceModeTexts{{
    {WorkspaceMode::local, u"local"},
    {WorkspaceMode::account, u"account"},
}};

} // namespace

QString toRaw(WorkspaceMode mode) {
    return rawOf(workspaceModeTexts, mode);
}

std::optional<WorkspaceMode> workspaceModeFromRaw(QStringView raw) {
    return fromRawOf(workspaceModeTexts, raw);
}

} // namespace vorlenk
