#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/Tags/TagCount.h"

namespace vorlenk {

// One tag line of a watch page.
struct WatchTagRow {
    ID<Tag> id{};
    QString name{};
    qint64 depth = 0;
    bool hasChildren = false;
    TagCount count{};

    bool operator==(const WatchTagRow&) const = default;
};

} // namespace vorlenk
