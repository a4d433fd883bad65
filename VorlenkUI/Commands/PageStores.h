#pragma once

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Navigation/ViewPage.h"

#include <QHash>
#include <memory>
#include <optional>

namespace vorlenk {

// The stores of a window's kept pages: the live store, and per kept page a mirror that the window's page
// deck brings up to date when it chooses. The page it treats as shown keeps its mirror when forgotten.
class PageStores {
public:
    explicit PageStores(WorkspaceStore& live) : live_(live) {}

    WorkspaceStore& live() const { return live_; }
    // The page's mirror, made from the live store's current state on the first request.
    WorkspaceStore& mirror(const ViewPage& page);
    WorkspaceStore* existingMirror(const ViewPage& page) const;
    const std::optional<ViewPage>& showing() const { return showing_; }
    void setShowing(std::optional<ViewPage> page) { showing_ = std::move(page); }
    void forget(const ViewPage& page);

private:
    WorkspaceStore& live_;
    QHash<ViewPage, std::shared_ptr<WorkspaceStore>> mirrors_;
    std::optional<ViewPage> showing_;
};

} // namespace vorlenk
