#pragma once

#include <QtGlobal>

namespace vorlenk {

// How much the watch workspace carries and how large its file may grow.
struct WatchWorkspaceBuilderOptions {
    // Calendar days of completed tasks carried, today included.
    qint64 loggedDays = 7;
    qint64 excerptLimit = 500;
    qint64 byteBudget = 1'000'000;
};

} // namespace vorlenk
