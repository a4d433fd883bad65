#pragma once

#include "Platform/Defaults/UserDefaults.h"

#include <QHash>
#include <QString>

namespace vorlenk {

// The process-wide switches of the window's kept pages: whether built pages are kept at all, how many
// list pages are kept, and whether the main pages are built ahead while the user is idle.
struct PageKeeping {
    // False only when "VORLENK_KEEP_PAGES" is exactly "0" or the "keepPages" preference is false.
    bool keepPages = true;
    // "VORLENK_LIST_PAGES" as a whole decimal number (zero and below accepted), else 12.
    qint64 listPages = 12;
    // On when "VORLENK_BUILD_AHEAD" is exactly "1"; the application turns it on at launch.
    bool buildAhead = false;

    static PageKeeping read(const QHash<QString, QString>& environment, const UserDefaults& defaults);
    // The process's switches, read on first use.
    static PageKeeping& current();

    bool operator==(const PageKeeping&) const = default;
};

} // namespace vorlenk
