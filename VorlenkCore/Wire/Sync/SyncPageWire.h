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
// their tasks. A page whose own members do not read fails whole; a row of one of its lists that does not
// read is set aside in `unreadable`, so that it holds back no other row.
struct SyncPageWire {
    // A row of the page that did not read: the list it came from ("tasks", "tagMirrors", …), its id when
    // that much reads, and where and why it failed, by member path and expected type (never its values).
    struct UnreadableRow {
        QString list;
        std::optional<QString> id;
        QString fault;
        bool operator==(const UnreadableRow&) const = default;
    };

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
    // In page order.
    std::vector<UnreadableRow> unreadable{};

    // The ids of every reminder the page's tasks carry, whichever task carries them.
    QSet<QString> reminderIds() const;
    // The unreadable rows' ids of one list.
    QSet<QString> unreadableIds(const QString& list) const;

    // Missing or null lists are empty, a missing truncated is false; throws JsonError with the path of
    // the first of the page's own members that does not read.
    static SyncPageWire fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const SyncPageWire&) const = default;
};

template <> struct JsonCodec<SyncPageWire> : WireObjectCodec<SyncPageWire> {};

} // namespace vorlenk
