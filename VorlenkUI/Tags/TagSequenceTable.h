#pragma once

#include "VorlenkUI/Tags/TagShortcutRules.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

namespace vorlenk {

// The tag shortcuts as the keyboard matches them: every usable sequence (leader and key) with its tag,
// every proper beginning of one (and the leader alone) that keeps typing open, the tags whose valid key
// cannot be used with the first clash found, and the picker sequence (the leader twice). Tags without a
// valid key are left out altogether. Both tags of a clashing pair are inactive.
struct TagSequenceTable {
    QHash<QString, ID<Tag>> sequences;
    QSet<QString> prefixes;
    QHash<ID<Tag>, TagShortcutClash> inactive;
    std::optional<QString> picker;

    TagSequenceTable() = default;
    TagSequenceTable(const std::vector<TagShortcutRules::Keyed>& tags, const std::optional<QString>& leader,
                     const std::vector<BuiltInKey>& builtIns);

    bool isEmpty() const { return sequences.isEmpty() && !picker; }

    bool operator==(const TagSequenceTable&) const = default;
};

} // namespace vorlenk
