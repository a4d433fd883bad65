#include "VorlenkUI/Commands/PageStores.h"

namespace vorlenk {

WorkspaceStore& PageStores::mirror(const ViewPage& page) {
    auto found = mirrors_.find(page);
    if (found == mirrors_.end())
        found = mirrors_.insert(page, std::shared_ptr<WorkspaceStore>(WorkspaceStore::mirroring(live_)));
    return **found;
}

WorkspaceStore* PageStores::existingMirror(const ViewPage& page) const {
    const auto found = mirrors_.constFind(page);
    return found == mirrors_.constEnd() ? nullptr : found->get();
}

void PageStores::forget(const ViewPage& page) {
    if (showing_ != page)
        mirrors_.remove(page);
}

} // namespace vorlenk
