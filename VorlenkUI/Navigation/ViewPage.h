#pragma once

#include "VorlenkUI/Model/SidebarItem.h"
#include "VorlenkUI/Navigation/AppView.h"

#include <QString>
#include <optional>

namespace vorlenk {

// One page of a window: a view, and the sidebar item it is fixed to. An unpinned page follows its
// view's selection, so it is a different page from a pinned one showing the same item.
struct ViewPage {
    AppView view = AppView::lists;
    std::optional<SidebarItem> pin{};

    // For diagnostics only: "forecast", "lists/project(p-1)".
    QString description() const;

    bool operator==(const ViewPage&) const = default;
};

size_t qHash(const ViewPage& page, size_t seed = 0);

} // namespace vorlenk
