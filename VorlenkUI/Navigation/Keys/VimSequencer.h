#pragma once

#include "VorlenkUI/Navigation/Keys/VimAction.h"

#include <QChar>
#include <QDateTime>
#include <optional>
#include <variant>

namespace vorlenk {

// Turns typed characters into Vim commands. A key that begins a sequence waits up to `window` for its
// second key; a prefix that is also a single key ("d") acts alone only when the window passes without a
// second key (`expire`). A chord (Control, Option or Command held) drops whatever was pending.
struct VimSequencer {
    // How long a prefix waits for its second key, in milliseconds.
    static constexpr qint64 windowMilliseconds = 400;

    struct Ignored {
        bool operator==(const Ignored&) const = default;
    };
    struct Pending {
        QChar key;
        bool operator==(const Pending&) const = default;
    };
    struct Perform {
        VimAction action;
        bool operator==(const Perform&) const = default;
    };
    struct Cancelled {
        bool operator==(const Cancelled&) const = default;
    };
    // Ignored: the key means nothing here, let it go on. Pending: the key began a sequence; call `expire`
    // after the window. Perform: carry out the action. Cancelled: a sequence was broken off. All but
    // Ignored use the key up.
    using Outcome = std::variant<Ignored, Pending, Perform, Cancelled>;

    std::optional<QChar> pendingPrefix{};
    std::optional<QDateTime> pendingSince{};

    // `chord` is whether Control, Option or Command is held; Shift does not count.
    Outcome feed(QChar key, bool chord, const QDateTime& now);
    Outcome expire();

    bool isPending() const { return pendingPrefix.has_value(); }

    bool operator==(const VimSequencer&) const = default;

private:
    void clear();
};

} // namespace vorlenk
