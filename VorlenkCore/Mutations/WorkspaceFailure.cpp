#include "VorlenkCore/Mutations/WorkspaceFailure.h"

#include "Platform/Database/UnwritableDatabaseError.h"
#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"
#include "VorlenkCore/Mutations/MutationError.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace vorlenk {

namespace {

QString databaseReason(const DatabaseError& error) {
    if (const auto* unwritable = dynamic_cast<const UnwritableDatabaseError*>(&error))
        return unwritable->cause() == UnwritableDatabaseError::Cause::readOnlyFolder
                   ? QCoreApplication::translate("WorkspaceFailure", "the workspace folder is read-only")
                   : QCoreApplication::translate("WorkspaceFailure", "the workspace file is read-only");
    switch (error.resultCode() & 0xff) {
    case SQLITE_FULL:
        return QCoreApplication::translate("WorkspaceFailure", "the disk is full");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QCoreApplication::translate("WorkspaceFailure", "the workspace file is damaged");
    case SQLITE_READONLY:
        return QCoreApplication::translate("WorkspaceFailure", "the workspace can only be read");
    default:
        return error.message();
    }
}

} // namespace

QString WorkspaceFailure::reason(const std::exception& error) {
    if (const auto* database = dynamic_cast<const DatabaseError*>(&error))
        return databaseReason(*database);
    if (const auto* refusal = dynamic_cast<const MutationError*>(&error))
        return refusal->is<MutationError::ReadOnly>()
                   ? QCoreApplication::translate("WorkspaceFailure", "the workspace can only be read")
                   : refusal->description();
    if (const auto* folder = dynamic_cast<const WorkspaceFolderError*>(&error))
        return QCoreApplication::translate("WorkspaceFailure", "the folder %1 cannot be made")
            .arg(folder->path());
    return QString::fromUtf8(error.what());
}

} // namespace vorlenk
