#pragma once

#include "VorlenkUI/Tags/TagSequenceTable.h"

#include <QChar>
#include <QDateTime>
#include <optional>
#include <variant>

namespace vorlenk {

// Turns typed keys into a tag shortcut: a key extends what was typed within the last 0.4 seconds, else
// starts afresh; a full sequence is a match, the leader twice opens the tag picker, a beginning waits for
// more, anything else is nothing (and is not tried again alone). Every key first empties the buffer.
struct TagSequenceMatcher {
    struct Match {
        ID<Tag> tagId;
        bool operator==(const Match&) const = default;
    };
    struct OpenPicker {
        bool operator==(const OpenPicker&) const = default;
    };
    struct Pending {
        bool operator==(const Pending&) const = default;
    };
    struct None {
        bool operator==(const None&) const = default;
    };
    using Step = std::variant<Match, OpenPicker, Pending, None>;

    static constexpr qint64 windowMilliseconds = 400;

    QString buffer;
    std::optional<QDateTime> bufferedAt;

    // Reads as pending whatever the time; a stale buffer goes at the next key.
    bool isPending() const { return !buffer.isEmpty(); }
    Step feed(QChar key, const TagSequenceTable& table, const QDateTime& now);
    void reset();

    bool operator==(const TagSequenceMatcher&) const = default;
};

} // namespace vorlenk
