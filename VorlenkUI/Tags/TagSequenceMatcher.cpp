/*
 * Matches keys one at a time against the table's picker, sequences and prefixes, remembering only
 * the unfinished text and the time of its last key.
 */
#include "VorlenkUI/Tags/TagSequenceMatcher.h"

namespace vorlenk {

TagSequenceMatcher::Step TagSequenceMatcher::feed(QChar key, const TagSequenceTable& table,
                                                  const QDateTime& now) {
    // A clock set back counts as within the window.
    const bool live = bufferedAt && bufferedAt->msecsTo(now) <= windowMilliseconds;
    const QString candidate = (live ? buffer : QString()) + key;
    reset();
    if (table.picker && candidate == *table.picker)
        return OpenPicker{};
    // Looked up before the prefixes, so a text that is both matches at once.
    if (const auto found = table.sequences.constFind(candidate); found != table.sequences.constEnd())
        return Match{*found};
    if (table.prefixes.contains(candidate)) {
        buffer = candidate;
        // The window runs from the latest key: keys at 0, 300 and 600 ms still join.
        bufferedAt = now;
        return Pending{};
    }
    return None{};
}

void TagSequenceMatcher::reset() {
    buffer.clear();
    bufferedAt.reset();
}

} // namespace vorlenk
