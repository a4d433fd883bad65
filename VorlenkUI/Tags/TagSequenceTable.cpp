/*
 * Sorts the tags into usable and clashing ones up front, which leaves TagSequenceMatcher with
 * plain lookups for each key.
 */
#include "VorlenkUI/Tags/TagSequenceTable.h"

namespace vorlenk {

TagSequenceTable::TagSequenceTable(const std::vector<TagShortcutRules::Keyed>& tags,
                                   const std::optional<QString>& leader,
                                   const std::vector<BuiltInKey>& builtIns) {
    std::vector<TagShortcutRules::Keyed> keyed;
    for (const TagShortcutRules::Keyed& tag : tags)
        if (tag.shortcutKey && TagShortcutRules::isValidKey(*tag.shortcutKey))
            keyed.push_back(tag);
    // Needs the finished list: each tag is checked against all keyed tags, including later ones.
    for (const TagShortcutRules::Keyed& tag : keyed) {
        if (std::optional<TagShortcutClash> clash =
                TagShortcutRules::tagKeyClash(*tag.shortcutKey, tag.id, keyed, leader, builtIns)) {
            inactive.insert(tag.id, *clash);
            continue;
        }
        const QString sequence = TagShortcutRules::effectiveSequence(*tag.shortcutKey, leader);
        sequences.insert(sequence, tag.id);
        // A sequence "abc" adds "a" and "ab" but not itself.
        for (qsizetype length = 1; length < sequence.size(); ++length)
            prefixes.insert(sequence.left(length));
    }
    if (leader) {
        picker = TagShortcutRules::tagPickerSequence(leader);
        // Added even when no tag is usable, or the first key of the picker sequence would not be
        // held.
        prefixes.insert(*leader);
    }
}

} // namespace vorlenk
