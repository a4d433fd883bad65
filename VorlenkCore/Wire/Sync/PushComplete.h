#pragma once

namespace vorlenk {

// The push counts of one cycle: rows pushed, and rows whose push failed (a row that could not be
// pushed for want of a payload counts as failed), and rows not sent because the server no longer had
// them and they held no change of their own: deleted for good on another computer, they went here too.
struct PushComplete {
    int synced = 0;
    int failed = 0;
    int deletedElsewhere = 0;

    static constexpr PushComplete empty() { return {}; }

    bool operator==(const PushComplete&) const = default;
};

} // namespace vorlenk
