#pragma once

#include "VorlenkCore/Records/Tags/Tag.h"

#include <QString>

namespace vorlenk {

// The tag of a tag drag in the outline: which tag, and its name, which other applications receive as
// plain text.
struct TagDragPayload {
    ID<Tag> tagId;
    QString name;

    bool operator==(const TagDragPayload&) const = default;
};

} // namespace vorlenk
