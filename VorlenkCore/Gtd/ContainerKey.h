#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Gtd/StatusGroupID.h"
#include "VorlenkCore/Records/ID.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <variant>

namespace vorlenk {

struct TaskItem;
struct Project;
struct Area;

// One container of tasks inside a list page: the key of its section, the target of moves and drops. Its
// text form is the section identifier and its JSON form.
struct ContainerKey {
    struct Project {
        ID<vorlenk::Project> id;
        bool operator==(const Project&) const = default;
    };
    struct Area {
        ID<vorlenk::Area> id;
        bool operator==(const Area&) const = default;
    };
    // The subtasks of one parent task.
    struct Subtasks {
        ID<TaskItem> parentId;
        bool operator==(const Subtasks&) const = default;
    };
    struct Uncategorized {
        bool operator==(const Uncategorized&) const = default;
    };
    struct TodayDue {
        bool operator==(const TodayDue&) const = default;
    };
    struct DateGroup {
        qint64 group = 0;
        bool operator==(const DateGroup&) const = default;
    };
    struct StatusGroup {
        StatusGroupID group = StatusGroupID::active;
        bool operator==(const StatusGroup&) const = default;
    };

    std::variant<Project, Area, Subtasks, Uncategorized, TodayDue, DateGroup, StatusGroup> value;

    static ContainerKey project(ID<vorlenk::Project> id) { return {Project{std::move(id)}}; }
    static ContainerKey area(ID<vorlenk::Area> id) { return {Area{std::move(id)}}; }
    static ContainerKey subtasks(ID<TaskItem> parentId) { return {Subtasks{std::move(parentId)}}; }
    static ContainerKey uncategorized() { return {Uncategorized{}}; }
    static ContainerKey todayDue() { return {TodayDue{}}; }
    static ContainerKey dateGroup(qint64 group) { return {DateGroup{group}}; }
    static ContainerKey statusGroup(StatusGroupID group) { return {StatusGroup{group}}; }

    // "project-…", "area-…", "subtasks-…" (the identifier unchanged), "uncategorized", "today-due",
    // "date-group-<n>", "status-<group>".
    QString description() const;
    // The key of a text form, or none. Case-sensitive; a bare prefix is none.
    static std::optional<ContainerKey> parse(QStringView text);

    bool isSubtaskGroup() const { return std::holds_alternative<Subtasks>(value); }
    std::optional<ID<TaskItem>> parentTaskId() const;

    bool operator==(const ContainerKey&) const = default;
};

size_t qHash(const ContainerKey& key, size_t seed = 0);

// One JSON string holding the text form; a text that does not parse fails as an invalid value
// "Unknown container key " followed by the text.
template <> struct JsonCodec<ContainerKey> {
    static JsonValue encode(const ContainerKey& key) { return key.description(); }
    static ContainerKey decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
