#pragma once

#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/Tags/TagMirror.h"
#include "VorlenkCore/Records/Tags/TagRow.h"

#include <variant>

namespace vorlenk {

// One line of the tag outline: a tag at its own place, a tag shown through a mirror, or a tag repeated
// inside a mirrored branch.
struct TagDisplayRow {
    struct Real {
        bool operator==(const Real&) const = default;
    };
    struct Mirror {
        ID<TagMirror> mirrorId;
        bool operator==(const Mirror&) const = default;
    };
    struct Echo {
        bool operator==(const Echo&) const = default;
    };
    using Kind = std::variant<Real, Mirror, Echo>;

    Tag tag;
    Kind kind = Real{};
    // The row's identity within one outline: the tag id, "m:" and the mirror id, or the row above's key,
    // "/" and the tag id.
    QString key;
    qint64 depth = 0;
    bool hasChildren = false;
    bool isMirrored = false;

    // A plain tree row at its own place.
    static TagDisplayRow fromRow(const TagRow& row) {
        return {row.tag, Real{}, row.tag.id.rawValue, row.depth, row.hasChildren, false};
    }

    const QString& id() const { return key; }

    bool operator==(const TagDisplayRow&) const = default;
};

} // namespace vorlenk
