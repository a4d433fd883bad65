#pragma once

// No desktop program runs the watch companion's areas: there is no watch to pair with. The mutation
// handler can apply a watch command, and only tests make one: tests/VorlenkCore/Watch/Protocol (the
// commands and their JSON) and tests/VorlenkCore/Mutations/Watch (applying them).

#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Watch/Command/WatchContainer.h"
#include "VorlenkCore/Watch/Command/WatchWhen.h"

#include <QByteArray>
#include <QDateTime>
#include <QUuid>
#include <optional>
#include <variant>

namespace vorlenk {

// One edit made on the watch, to one task (or, for a review, one project), with its own identity and
// the moment the watch issued it.
struct WatchCommand {
    struct SetCompleted {
        ID<TaskItem> task;
        bool completed;
        bool operator==(const SetCompleted&) const = default;
    };
    struct MarkReviewed {
        ID<Project> project;
        bool operator==(const MarkReviewed&) const = default;
    };
    struct SetCompletion {
        ID<TaskItem> task;
        double completion;
        bool operator==(const SetCompletion&) const = default;
    };
    struct MoveTask {
        ID<TaskItem> task;
        std::optional<ID<TaskItem>> after;
        std::optional<ID<TaskItem>> before;
        bool operator==(const MoveTask&) const = default;
    };
    struct ToggleNoteCheckbox {
        ID<TaskItem> task;
        qint64 index;
        QString text;
        bool checked;
        bool operator==(const ToggleNoteCheckbox&) const = default;
    };
    struct SetWhen {
        ID<TaskItem> task;
        WatchWhen when;
        bool operator==(const SetWhen&) const = default;
    };
    struct SetFlagged {
        ID<TaskItem> task;
        bool flagged;
        bool operator==(const SetFlagged&) const = default;
    };
    struct Rename {
        ID<TaskItem> task;
        QString from;
        QString to;
        bool operator==(const Rename&) const = default;
    };
    struct SetNotes {
        ID<TaskItem> task;
        std::optional<QString> from;
        std::optional<QString> to;
        bool operator==(const SetNotes&) const = default;
    };
    struct RemoveTag {
        ID<TaskItem> task;
        ID<Tag> tag;
        bool operator==(const RemoveTag&) const = default;
    };
    struct Assign {
        ID<TaskItem> task;
        WatchContainer from;
        WatchContainer to;
        bool operator==(const Assign&) const = default;
    };
    struct SetStart {
        ID<TaskItem> task;
        std::optional<DayDate> from;
        std::optional<DayDate> to;
        bool operator==(const SetStart&) const = default;
    };
    struct SetDue {
        ID<TaskItem> task;
        std::optional<DayDate> from;
        std::optional<DayDate> to;
        bool operator==(const SetDue&) const = default;
    };
    using Action = std::variant<SetCompleted, MarkReviewed, SetCompletion, MoveTask, ToggleNoteCheckbox,
                                SetWhen, SetFlagged, Rename, SetNotes, RemoveTag, Assign, SetStart, SetDue>;

    QUuid id{};
    QDateTime issuedAt{};
    // Value-initialised: the nested cases carry no member defaults.
    Action action{};

    // What the command edits: commands with equal keys edit the same thing (completion and check-off
    // share the task's key, scheduling and start day the "when-" key).
    QString targetId() const;

    // Compact JSON, keys sorted, "issuedAt" as ISO 8601 UTC with milliseconds, "id" in upper case.
    // Throws JsonError for a completion that is not finite.
    QByteArray encoded() const;
    // Throws JsonError: not JSON, a missing or mistyped member, an id that is no UUID, a date that is no
    // ISO 8601 instant, or an action without exactly one known case.
    static WatchCommand decode(QByteArrayView json);
    // The same object before it is written, and read from one, for stores that keep commands inside
    // JSON of their own.
    JsonObject toJson() const;
    static WatchCommand fromJson(const JsonObject& object);

    bool operator==(const WatchCommand&) const = default;
};

} // namespace vorlenk
