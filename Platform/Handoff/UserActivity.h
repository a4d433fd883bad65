#pragma once

#include <QString>
#include <QVariantMap>

namespace vorlenk {

// One activity as the desktop would pass it between devices: its type, a title, the user information,
// and where it may appear (continued on another device, the search index, public indexing).
struct UserActivity {
    QString type;
    QString title{};
    QVariantMap userInfo{};
    bool eligibleForHandoff = false;
    bool eligibleForSearch = false;
    bool eligibleForPublicIndexing = false;

    bool operator==(const UserActivity&) const = default;
};

} // namespace vorlenk
