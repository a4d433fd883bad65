#pragma once

#include "VorlenkCore/Wire/Records/AreaWire.h"
#include "VorlenkCore/Wire/Records/CollectionWire.h"
#include "VorlenkCore/Wire/Records/PlanWire.h"
#include "VorlenkCore/Wire/Records/ProjectWire.h"
#include "VorlenkCore/Wire/Records/TagMirrorWire.h"
#include "VorlenkCore/Wire/Records/TagWire.h"
#include "VorlenkCore/Wire/Records/TaskWire.h"
#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QSet>
#include <optional>
#include <vector>

namespace vorlenk {

// One page of server changes, from the delta or the full-snapshot route. Reminders travel inside
// their tasks. One element that does not read fails the whole page: no partial page exists.
struct SyncPageWire {
    std::vector<TaskWire> tasks{};
    std::vector<ProjectWire> projects{};
    std::vector<AreaWire> areas{};
    std::vector<TagWire> tags{};
    std::vector<CollectionWire> collections{};
    std::vector<PlanWire> plans{};
    std::vector<TagMirrorWire> tagMirrors{};
    // The server's clock when it built the page; required.
    QDateTime serverTime{};
    // More pages follow.
    bool truncated = false;
    // Where the next page starts when truncated.
    std::optional<QDateTime> nextSince{};

    // Missing or null lists are empty, a missing truncated is false; throws JsonError with the path of
    // the first member that does not read.
    // The ids of every reminder the page's tasks carry, whichever task carries them.
    QSet<QString> reminderIds() const;

    static SyncPageWire fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const SyncPageWire&) const = default;
};

template <> struct JsonCodec<SyncPageWire> : WireObjectCodec<SyncPageWire> {};

} // namespace vorlenk
