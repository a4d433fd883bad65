#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Tags/Tag.h"

namespace vorlenk {

// One tag as the task detail shows it.
struct WatchTagChip {
    ID<Tag> id{};
    QString name{};

    bool operator==(const WatchTagChip&) const = default;
};

} // namespace vorlenk
