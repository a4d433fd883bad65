#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>

namespace vorlenk {

// The tag-shortcut leader key kept in the user's server profile. The text passes through unjudged.
class RemoteProfileAPI {
public:
    virtual ~RemoteProfileAPI() = default;
    virtual QCoro::Task<std::optional<QString>> tagShortcutLeader(std::stop_token stop) = 0;
    // Sets (or, with none, clears) the leader; gives the one the server keeps afterwards.
    virtual QCoro::Task<std::optional<QString>> setTagShortcutLeader(std::optional<QString> leader,
                                                                     std::stop_token stop) = 0;
};

} // namespace vorlenk
