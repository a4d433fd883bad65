/*
 * Changes the stored workspace record under the cycle's identity check, and maps a caught failure
 * to the status a run ends with. Both status overloads share one mapping: the exception_ptr form
 * recovers the exception's type, then hands it to the other.
 */
#include "VorlenkCore/Sync/SyncCycle.h"

#include "VorlenkCore/API/Auth/AuthError.h"
#include "VorlenkCore/API/Errors/APIError.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Sync/SyncCycleError.h"
#include "VorlenkCore/Sync/SyncFailureOf.h"

namespace vorlenk {

void SyncCycle::updateWorkspace(const std::function<void(WorkspaceRecord&)>& change) const {
    database->writer().write([&](Connection& db) {
        WorkspaceRecord record = TableRows::fetchOne<WorkspaceRecord>(db).value_or(
            WorkspaceRecord::defaultFor(database->environment()));
        // Checked inside the transaction and before the change, so a mismatch leaves the row
        // untouched. With no row stored, the identity is compared with the default record.
        if (identity && !identity->matches(record))
            throw SyncCycleError(SyncCycleError::Kind::workspaceChanged);
        change(record);
        TableRows::save(db, record);
    });
}

SyncStatus SyncCycle::status(const std::exception& error) {
    const SyncFailure failure = syncFailureOf(error);
    if (const auto* outdated = std::get_if<SyncFailure::ClientOutdated>(&failure.value))
        return {SyncStatus::ClientOutdated{outdated->minimumVersion}};
    if (std::holds_alternative<SyncFailure::Unauthenticated>(failure.value))
        return {SyncStatus::AccountNeedsSignIn{}};
    // Reached once the version and sign-in cases are ruled out, so an AuthError classed as
    // unauthenticated asks for sign-in instead of showing its text.
    const auto* api = dynamic_cast<const APIError*>(&error);
    const auto* auth = dynamic_cast<const AuthError*>(&error);
    if ((api && api->as<APIError::Network>()) || (auth && auth->as<AuthError::Network>()))
        return {SyncStatus::Offline{}};
    // The server's answers in the words the row's failure is stored with, not as a status code.
    if (api)
        return {SyncStatus::Error{failure.message()}};
    if (auth)
        return {SyncStatus::Error{auth->errorDescription()}};
    return {SyncStatus::Error{QString::fromUtf8(error.what())}};
}

SyncStatus SyncCycle::status(std::exception_ptr error) {
    try {
        // The pointer must not be null. Rethrowing keeps the dynamic type, which the casts in the
        // other overload depend on.
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return status(caught);
    } catch (...) {
        return {SyncStatus::Error{QStringLiteral("Unknown error")}};
    }
}

} // namespace vorlenk
