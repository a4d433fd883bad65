/*
 * Turns a stop reason into its log word through a constant table.
 */
#include "VorlenkCore/Wire/Sync/SyncStop.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

// The row count is part of the type, so a new case needs a row and a higher count.
constexpr RawTable<SyncStop, 3> syncStopTexts{{
    {SyncStop::pageBudget, u"pageBudget"},
    {SyncStop::deadline, u"deadline"},
    {SyncStop::cancelled, u"cancelled"},
}};

} // namespace

QString toRaw(SyncStop stop) {
    return rawOf(syncStopTexts, stop);
}

} // namespace vorlenk
