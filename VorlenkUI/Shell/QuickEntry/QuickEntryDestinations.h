#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureDestination.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Design/Picker/PickerListEntry.h"

#include <optional>
#include <vector>

namespace vorlenk {

// The places the quick-entry panel's destination picker offers, read afresh from the workspace each
// time it opens: the lists Inbox, Today, Anytime, Someday, Waiting For and Delegated (never Upcoming,
// which is a list by date only); then, after a divider, the areas; then, after a divider, the projects
// outside any area followed by each area's projects under its name. Completed, logged or trashed
// projects and areas the workspace leaves out are not offered. An entry's value is the text form of
// its destination ("inbox", "box:today", "area:<id>", "project:<id>"). Pure over the store.
struct QuickEntryDestinations {
    static std::vector<PickerListEntry> entries(const WorkspaceStore& store);
    // The destination an entry's value names, the project's area read from the store; none for a value
    // no entry has (a heading's included).
    static std::optional<CaptureDestination> destination(const QString& value, const WorkspaceStore& store);
};

} // namespace vorlenk
