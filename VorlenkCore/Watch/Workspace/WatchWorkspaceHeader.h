#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Watch/Workspace/WatchPickerCounts.h"
#include "VorlenkCore/Watch/Workspace/WatchProject.h"
#include "VorlenkCore/Watch/Workspace/WatchSeries.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// Everything the watch workspace carries besides its tasks: the day it was built for, the projects,
// areas, tags and plans, the picker counts, the repeat rules of the series, and how many tasks follow.
struct WatchWorkspaceHeader {
    static constexpr qint64 currentSchemaVersion = 1;

    qint64 schemaVersion = currentSchemaVersion;
    QString environment{};
    QDateTime generatedAt{};
    DayDate today{};
    qint64 dueSoonDays = 1;
    // The open tasks' notes excerpts were dropped to fit the byte budget.
    bool notesOmitted = false;
    // No logged task completed before this day is carried.
    DayDate loggedSince{};
    std::vector<WatchProject> projects{};
    std::vector<Area> areas{};
    std::vector<Tag> tags{};
    std::vector<Plan> plans{};
    WatchPickerCounts counts{};
    qint64 taskCount = 0;
    qint64 loggedCount = 0;
    // Absent, not empty, when no open task belongs to a series.
    std::optional<std::vector<WatchSeries>> series{};

    // The rule of the first series with that template; absent when none or without series.
    std::optional<RecurrenceRule> ruleOfSeries(const ID<TaskItem>& templateId) const;

    bool operator==(const WatchWorkspaceHeader&) const = default;
};

// Every key required but "series", which may be missing or null; instants as seconds since 2001.
template <> struct JsonCodec<WatchWorkspaceHeader> {
    static JsonValue encode(const WatchWorkspaceHeader& header);
    static WatchWorkspaceHeader decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
