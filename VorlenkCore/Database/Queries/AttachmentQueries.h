#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkCore/Records/Attachments/AttachmentOwner.h"

#include <optional>
#include <vector>

namespace vorlenk {

// Reads of the "attachment" table on the caller's connection, each one SELECT; database errors pass
// through unchanged. Lists come by creation, then id, unless stated.
namespace AttachmentQueries {

// The visible attachments (sync state not "deleted").
std::vector<Attachment> fetchAll(Connection& db);
// By id in any sync state, tombstones included.
std::optional<Synced<Attachment>> fetchOne(Connection& db, const ID<Attachment>& id);
// The visible attachments of the task or project.
std::vector<Attachment> fetch(Connection& db, const AttachmentOwner& owner);
// The attachments of the owner in any sync state.
std::vector<Synced<Attachment>> fetchAllStates(Connection& db, const AttachmentOwner& owner);
// Visible, not uploaded yet, and not held by a Replace (below).
std::vector<Attachment> fetchPendingUploads(Connection& db);
// Tombstones whose deletion the server has not heard of.
std::vector<Attachment> fetchPendingDeletions(Connection& db);
// The rows a Replace kept, without their server identity, until the account's data is in: each waits
// for the account's attachment of its task or project with its name and size, which takes it over with
// its file. Tombstones among them are never taken over.
std::vector<Attachment> fetchHeldForAccount(Connection& db);
// Uploaded, unpinned, visible attachments whose task and project are neither completed nor logged; never
// accessed first, then least recently accessed.
std::vector<Attachment> fetchEvictionCandidates(Connection& db);

} // namespace AttachmentQueries

} // namespace vorlenk
