#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/Model/SidebarItem.h"

#include <optional>

namespace vorlenk {

// Everything a page's list model depends on; a cached model is reused exactly while its key is equal.
struct ListKey {
    qint64 version = 0;
    DayDate today{};
    qint64 dueSoonDays = 0;
    std::optional<SidebarItem> selection{};
    ListModel::ViewState state{};

    bool operator==(const ListKey&) const = default;
};

} // namespace vorlenk
