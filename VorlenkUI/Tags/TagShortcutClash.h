#pragma once

#include "VorlenkCore/Records/Tags/Tag.h"

#include <QString>
#include <variant>

namespace vorlenk {

// Why a tag's key sequence cannot be used. The sequence carried is always the other party's full
// sequence: the built-in command's, the other tag's (leader included) or the picker's.
struct TagShortcutClash {
    struct BuiltIn {
        QString sequence;
        QString label;
        bool operator==(const BuiltIn&) const = default;
    };
    struct OtherTag {
        QString sequence;
        ID<Tag> tagId;
        QString tagName;
        bool operator==(const OtherTag&) const = default;
    };
    struct Picker {
        QString sequence;
        bool operator==(const Picker&) const = default;
    };

    std::variant<BuiltIn, OtherTag, Picker> value;

    bool operator==(const TagShortcutClash&) const = default;
};

} // namespace vorlenk
