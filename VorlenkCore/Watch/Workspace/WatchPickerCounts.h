#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Lists/OutstandingCount.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/Tags/TagCount.h"
#include "VorlenkCore/Values/GtdList.h"

#include <QString>
#include <vector>

namespace vorlenk {

struct WorkspaceIndexes;
struct SnapshotContext;

// The badge counts of the watch's pickers, computed where the whole workspace is at hand: open and
// overdue tasks per GTD list, tasks per plan, per tag and per tag branch, and projects due for review.
struct WatchPickerCounts {
    struct Entry {
        QString id;
        qint64 total = 0;
        // Only list entries count overdue tasks; the others carry 0.
        qint64 overdue = 0;

        bool operator==(const Entry&) const = default;
    };

    // One per list in list order, under the list's stored name.
    std::vector<Entry> lists{};
    std::vector<Entry> plans{};
    // Tags with a count; roll-ups only for tags with tags below them.
    std::vector<Entry> tags{};
    std::vector<Entry> tagRollups{};
    qint64 reviewDue = 0;

    // Plans are counted with a due window of one day whatever the context's window, as the watch's plan
    // pages show them.
    static WatchPickerCounts make(const WorkspaceIndexes& indexes, const SnapshotContext& context);

    // The first entry under the list's stored name; zero when there is none.
    OutstandingCount list(GtdList list) const;
    // The first entry's total; 0 when there is none.
    qint64 plan(const ID<Plan>& id) const;
    // The first tag entry's total (0 when none) and the first roll-up entry's total (absent when none).
    TagCount tag(const ID<Tag>& id) const;

    bool operator==(const WatchPickerCounts&) const = default;
};

template <> struct JsonCodec<WatchPickerCounts::Entry> {
    static JsonValue encode(const WatchPickerCounts::Entry& entry);
    static WatchPickerCounts::Entry decode(const JsonValue& json, const QString& path);
};

// All five keys required.
template <> struct JsonCodec<WatchPickerCounts> {
    static JsonValue encode(const WatchPickerCounts& counts);
    static WatchPickerCounts decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
