/*
 * Defines the closed list of workspace edits as plain values, one of which is held at a time in a
 * std::variant. A caller fills in a payload and passes it where a Mutation is expected, as
 * completeForAutomation does with SetCompleted, and the converting constructor wraps it. The
 * position in Value then picks the name and the rank flag and starts the hash in Mutation.cpp, so
 * the order of Value, the numbers beside the cases and the name table there must change together.
 */
#pragma once

#include "VorlenkCore/Database/Writers/EntitySnapshot.h"
#include "VorlenkCore/Database/Writers/TagColorChoice.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/ContainerKey.h"
#include "VorlenkCore/Gtd/FieldChange.h"
#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Gtd/StatusGroupID.h"
#include "VorlenkCore/Lists/EntitySelection.h"
#include "VorlenkCore/Mutations/CollectionPatch.h"
#include "VorlenkCore/Mutations/ContentChoices.h"
#include "VorlenkCore/Mutations/PlanPatch.h"
#include "VorlenkCore/Mutations/ProjectPatch.h"
#include "VorlenkCore/Mutations/SeriesFutureField.h"
#include "VorlenkCore/Mutations/TrashScope.h"
#include "VorlenkCore/Ranks/RankPosition.h"
#include "VorlenkCore/Ranks/RankSlot.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"
#include "VorlenkCore/Values/GtdStatus.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace vorlenk {

// One edit of the workspace: what is to change, never how. The handler applies it in one write
// transaction; undo and redo are mutations too (Restore, UndoMakeRepeat). Cases are numbered in the
// order of the variant, CreateTask 0 to ApplyToFuture 71; the number is the case's identity.
struct Mutation {
    using TaskIds = std::vector<ID<TaskItem>>;

    struct CreateTask { // 0; an absent slot places the task where the writer chooses
        // The row arrives with its id already set; DuplicateTask is the error for an id that is
        // taken.
        TaskItem task;
        std::optional<RankSlot<ID<TaskItem>>> at;
        bool operator==(const CreateTask&) const = default;
    };
    struct SetCompleted { // 1
        TaskIds ids;
        // Both directions are one case: SetCompleted{ids, false} has the same number, name and
        // hash as the default, and only == sees the difference.
        bool completed = true;
        bool operator==(const SetCompleted&) const = default;
    };
    struct SetCompletion { // 2
        TaskIds ids;
        // The type sets no range. A NaN would make the mutation unequal even to itself, since ==
        // compares this as a double.
        double completion = 0;
        bool operator==(const SetCompletion&) const = default;
    };
    struct SetFlagged { // 3
        TaskIds ids;
        bool flagged = true;
        bool operator==(const SetFlagged&) const = default;
    };
    struct SetOptions { // 4
        ID<TaskItem> id;
        TaskOptions options;
        bool operator==(const SetOptions&) const = default;
    };
    struct RenameTask { // 5
        ID<TaskItem> id;
        QString title;
        bool operator==(const RenameTask&) const = default;
    };
    struct SetNotes { // 6; absent clears
        ID<TaskItem> id;
        std::optional<QString> notes;
        bool operator==(const SetNotes&) const = default;
    };
    struct SetDates { // 7
        TaskIds ids;
        // A FieldChange left at its default leaves its date alone, so a new due day can be sent
        // without repeating the start.
        FieldChange<DayDate> start;
        FieldChange<DayDate> due;
        bool operator==(const SetDates&) const = default;
    };
    struct SetTags { // 8; each task gets exactly this tag set
        TaskIds ids;
        // As this is the whole set, adding one tag means sending the tags to be kept as well, and
        // an empty list leaves the tasks without tags. Tasks that had different tags end up with
        // the same ones.
        std::vector<ID<Tag>> tagIds;
        bool operator==(const SetTags&) const = default;
    };
    struct CreateTag { // 9
        Tag tag;
        bool operator==(const CreateTag&) const = default;
    };
    struct RenameTag { // 10
        ID<Tag> id;
        QString name;
        bool operator==(const RenameTag&) const = default;
    };
    struct SetTagColor { // 11
        ID<Tag> id;
        TagColorChoice color;
        bool operator==(const SetTagColor&) const = default;
    };
    struct SetTagShortcut { // 12; absent clears
        ID<Tag> id;
        // Carried unchecked. The message for InvalidTagShortcut gives the rule: one or two
        // lower-case letters or digits, so "w2" fits and "W" doesn't.
        std::optional<QString> key;
        bool operator==(const SetTagShortcut&) const = default;
    };
    struct SetTagParent { // 13; absent makes a top-level tag
        ID<Tag> id;
        // InvalidTagParent is the error for a tag moved inside itself.
        std::optional<ID<Tag>> parentId;
        bool operator==(const SetTagParent&) const = default;
    };
    struct DeleteTag { // 14
        ID<Tag> id;
        bool operator==(const DeleteTag&) const = default;
    };
    struct NestTasks { // 15
        TaskIds ids;
        // One parent for all the ids. In NestingRefusal the target reasons speak of this task and
        // the payload reasons of the ids.
        ID<TaskItem> under;
        RankPosition<ID<TaskItem>> at;
        bool operator==(const NestTasks&) const = default;
    };
    struct DetachTasks { // 16
        TaskIds ids;
        GtdStatus status = GtdStatus::inbox;
        // Optional here, whereas NestTasks has to be given a position.
        std::optional<RankPosition<ID<TaskItem>>> at;
        bool operator==(const DetachTasks&) const = default;
    };
    struct ReorderTasks { // 17
        TaskIds ids;
        // Only the destination is named; where the tasks come from has to be read from their rows.
        ContainerKey to;
        RankPosition<ID<TaskItem>> at;
        GtdTransitions::ViewContext view;
        bool operator==(const ReorderTasks&) const = default;
    };
    struct AssignToProject { // 18
        TaskIds ids;
        // Not optional, so this case can put tasks into a project but has no way to say "no
        // project". AssignToArea is the same for areas.
        ID<Project> projectId;
        bool operator==(const AssignToProject&) const = default;
    };
    struct AssignToArea { // 19
        TaskIds ids;
        ID<Area> areaId;
        bool operator==(const AssignToArea&) const = default;
    };
    // One of three separate ways to remove tasks, beside TrashTasks and DeleteTasksPermanently; of
    // these, only the permanent one is marked as never undone.
    struct DeleteTasks { // 20
        TaskIds ids;
        bool operator==(const DeleteTasks&) const = default;
    };
    struct SetStatus { // 21
        TaskIds ids;
        // The default is a real value, not "leave alone": SetStatus{ids} asks for inbox.
        GtdStatus status = GtdStatus::inbox;
        bool operator==(const SetStatus&) const = default;
    };
    struct MoveToStatusGroup { // 22
        TaskIds ids;
        StatusGroupID group = StatusGroupID::active;
        bool operator==(const MoveToStatusGroup&) const = default;
    };
    struct DeferToUpcomingGroup { // 23
        TaskIds ids;
        DayDate day;
        bool operator==(const DeferToUpcomingGroup&) const = default;
    };
    struct MakeRepeat { // 24
        ID<TaskItem> id;
        RecurrenceRule rule;
        bool operator==(const MakeRepeat&) const = default;
    };
    struct EditRule { // 25
        ID<TaskItem> id;
        // The complete rule is sent, not a patch, so a small edit starts from a copy of the
        // present rule.
        RecurrenceRule rule;
        bool operator==(const EditRule&) const = default;
    };
    struct StopSeries { // 26
        ID<TaskItem> id;
        bool operator==(const StopSeries&) const = default;
    };
    // Counts as assigning ranks while StopSeries doesn't, so frozen ranks refuse resuming a series
    // but not stopping it.
    struct ResumeSeries { // 27
        ID<TaskItem> id;
        bool operator==(const ResumeSeries&) const = default;
    };
    struct DeleteSeries { // 28
        ID<TaskItem> id;
        // Counts in == but not in the hash: the same deletion under two batch ids makes two
        // unequal mutations that hash alike.
        std::optional<QString> batchId;
        bool operator==(const DeleteSeries&) const = default;
    };
    struct UndoMakeRepeat { // 29; `template` is a keyword, hence templateId
        ID<TaskItem> templateId;
        // Not part of the hash, which takes templateId only, but compared by ==.
        ID<TaskItem> source;
        bool operator==(const UndoMakeRepeat&) const = default;
    };
    struct TrashTasks { // 30
        TaskIds ids;
        // The defaults are the narrow choice: TrashTasks{ids} asks for thisTask without the
        // subtree, so anything wider has to be spelled out.
        TrashScope scope = TrashScope::thisTask;
        bool subtree = false;
        std::optional<QString> batchId;
        bool operator==(const TrashTasks&) const = default;
    };
    struct TrashProject { // 31
        ID<Project> id;
        // Trashing takes the project's tasks along by default, while DeleteProject and DeleteArea
        // keep their contents by default. Replacing one case by another without naming the choice
        // changes what happens to the tasks.
        TrashContents contents = TrashContents::trash;
        std::optional<QString> batchId;
        bool operator==(const TrashProject&) const = default;
    };
    struct RestoreFromTrash { // 32
        // The hash doesn't look inside a selection, so mutations of this case all hash alike under
        // one seed and are told apart by ==. The two logbook cases behave the same way.
        EntitySelection selection;
        bool operator==(const RestoreFromTrash&) const = default;
    };
    struct DeleteTasksPermanently { // 33; never undone
        TaskIds ids;
        bool operator==(const DeleteTasksPermanently&) const = default;
    };
    struct DeleteProjectPermanently { // 34; never undone
        ID<Project> id;
        bool operator==(const DeleteProjectPermanently&) const = default;
    };
    struct SweepToLogbook { // 35
        EntitySelection selection;
        bool operator==(const SweepToLogbook&) const = default;
    };
    struct RestoreFromLogbook { // 36
        EntitySelection selection;
        bool operator==(const RestoreFromLogbook&) const = default;
    };
    struct CreateProject { // 37
        Project project;
        bool operator==(const CreateProject&) const = default;
    };
    struct UpdateProject { // 38
        ID<Project> id;
        ProjectPatch patch;
        bool operator==(const UpdateProject&) const = default;
    };
    struct CompleteProject { // 39
        ID<Project> id;
        // There is no choice that leaves tasks open: they are completed with the project or
        // removed.
        RemainingTasks remaining = RemainingTasks::complete;
        bool operator==(const CompleteProject&) const = default;
    };
    // Carries the project alone, so it doesn't say which tasks were closed when the project was
    // completed.
    struct ReopenProject { // 40
        ID<Project> id;
        bool operator==(const ReopenProject&) const = default;
    };
    struct DeleteProject { // 41
        ID<Project> id;
        DeleteContents contents = DeleteContents::keep;
        bool operator==(const DeleteProject&) const = default;
    };
    struct ReorderProjects { // 42; among the projects of areaId (absent: those without an area)
        std::vector<ID<Project>> ids;
        std::optional<ID<Area>> areaId;
        RankPosition<ID<Project>> at;
        bool operator==(const ReorderProjects&) const = default;
    };
    struct MoveProjects { // 43; absent takes them out of any area
        std::vector<ID<Project>> ids;
        // Says which area but not where in it. The case has no position and isn't among those that
        // assign ranks, unlike ReorderProjects.
        std::optional<ID<Area>> toArea;
        bool operator==(const MoveProjects&) const = default;
    };
    struct CreateArea { // 44
        Area area;
        bool operator==(const CreateArea&) const = default;
    };
    struct RenameArea { // 45
        ID<Area> id;
        QString name;
        bool operator==(const RenameArea&) const = default;
    };
    struct SetAreaCue { // 46; absent clears
        ID<Area> id;
        // Free text at this point; InvalidCueColor is the error that quotes a text which isn't a
        // colour.
        std::optional<QString> cue;
        bool operator==(const SetAreaCue&) const = default;
    };
    struct DeleteArea { // 47
        ID<Area> id;
        DeleteContents contents = DeleteContents::keep;
        bool operator==(const DeleteArea&) const = default;
    };
    struct ReorderAreas { // 48
        std::vector<ID<Area>> ids;
        RankPosition<ID<Area>> at;
        bool operator==(const ReorderAreas&) const = default;
    };
    struct AddReminder { // 49
        Reminder reminder;
        bool operator==(const AddReminder&) const = default;
    };
    struct UpdateReminder { // 50
        ID<Reminder> id;
        // Not optional, so changing only the message means sending the present time again.
        QDateTime at;
        std::optional<QString> message;
        bool operator==(const UpdateReminder&) const = default;
    };
    struct RemoveReminder { // 51
        ID<Reminder> id;
        bool operator==(const RemoveReminder&) const = default;
    };
    struct MarkReminderSent { // 52
        ID<Reminder> id;
        bool operator==(const MarkReminderSent&) const = default;
    };
    struct CreateCollection { // 53
        TaskCollection collection;
        bool operator==(const CreateCollection&) const = default;
    };
    struct UpdateCollection { // 54
        ID<TaskCollection> id;
        // The patch holds the rules as one list, so changing a single rule means sending them all.
        CollectionPatch patch;
        bool operator==(const UpdateCollection&) const = default;
    };
    struct DeleteCollection { // 55
        ID<TaskCollection> id;
        bool operator==(const DeleteCollection&) const = default;
    };
    struct ReorderCollections { // 56
        // With no position to insert at, unlike the other reorder cases, the order of this list is
        // the only order given. The case doesn't count as assigning ranks.
        std::vector<ID<TaskCollection>> ids;
        bool operator==(const ReorderCollections&) const = default;
    };
    struct CreatePlan { // 57
        Plan plan;
        bool operator==(const CreatePlan&) const = default;
    };
    struct UpdatePlan { // 58
        ID<Plan> id;
        PlanPatch patch;
        bool operator==(const UpdatePlan&) const = default;
    };
    struct DeletePlan { // 59
        ID<Plan> id;
        bool operator==(const DeletePlan&) const = default;
    };
    struct SetActivePlan { // 60; absent leaves no plan active
        // Being optional, this id is passed over by the hash, which looks for a plain id.
        std::optional<ID<Plan>> id;
        bool operator==(const SetActivePlan&) const = default;
    };
    struct AddToPlan { // 61
        ID<Plan> id;
        // Named tasks rather than ids, so the hash covers the plan's id but neither list.
        // RemoveFromPlan has the same shape.
        TaskIds tasks;
        std::vector<ID<Project>> projects;
        bool operator==(const AddToPlan&) const = default;
    };
    struct RemoveFromPlan { // 62
        ID<Plan> id;
        TaskIds tasks;
        std::vector<ID<Project>> projects;
        bool operator==(const RemoveFromPlan&) const = default;
    };
    struct ClearPlan { // 63
        ID<Plan> id;
        bool operator==(const ClearPlan&) const = default;
    };
    struct PromoteTask { // 64
        ID<TaskItem> id;
        std::optional<RankSlot<ID<Project>>> at;
        std::optional<ID<Area>> areaId;
        // The id for the project that the task becomes, chosen by the caller before the edit is
        // applied. DemoteProject's taskId does the same for the new task.
        ID<Project> projectId;
        std::optional<QString> batchId;
        bool operator==(const PromoteTask&) const = default;
    };
    struct DemoteProject { // 65
        ID<Project> id;
        // The slot is among tasks, where the row is going; in PromoteTask it is among projects.
        std::optional<RankSlot<ID<TaskItem>>> at;
        GtdTransitions::ViewContext landing;
        ID<TaskItem> taskId;
        std::optional<QString> batchId;
        bool operator==(const DemoteProject&) const = default;
    };
    struct Restore { // 66; a snapshot without a row, or with a tombstone, deletes that row
        // Each kind of row has its own list, and an empty one names no rows, so a restore may
        // cover a few kinds only. None of the lists enters the hash.
        std::vector<TaskSnapshot> tasks{};
        std::vector<TagSnapshot> tags{};
        std::vector<ProjectSnapshot> projects{};
        std::vector<AreaSnapshot> areas{};
        std::vector<ReminderSnapshot> reminders{};
        std::vector<CollectionSnapshot> collections{};
        std::vector<PlanSnapshot> plans{};
        std::vector<AttachmentSnapshot> attachments{};
        bool operator==(const Restore&) const = default;
    };
    struct SkipSlot { // 67
        ID<TaskItem> templateId;
        DayDate slot;
        bool operator==(const SkipSlot&) const = default;
    };
    // Names the slot by template and day just as SkipSlot does, so either can be built from the
    // other's two fields. Only this one counts as assigning ranks.
    struct RestoreSlot { // 68
        ID<TaskItem> templateId;
        DayDate slot;
        bool operator==(const RestoreSlot&) const = default;
    };
    struct MaterialiseEarly { // 69
        ID<TaskItem> templateId;
        DayDate slot;
        // Separate from slot, which names the occurrence, so the two dates can differ.
        std::optional<DayDate> day;
        bool operator==(const MaterialiseEarly&) const = default;
    };
    struct ShiftSchedule { // 70
        // Names one occurrence, not the template, so the series has to be reached through that
        // task.
        ID<TaskItem> occurrence;
        DayDate newDay;
        bool operator==(const ShiftSchedule&) const = default;
    };
    struct ApplyToFuture { // 71
        ID<TaskItem> occurrence;
        std::vector<SeriesFutureField> fields;
        bool operator==(const ApplyToFuture&) const = default;
    };

    using Value = std::variant<
        CreateTask, SetCompleted, SetCompletion, SetFlagged, SetOptions, RenameTask, SetNotes, SetDates,
        SetTags, CreateTag, RenameTag, SetTagColor, SetTagShortcut, SetTagParent, DeleteTag, NestTasks,
        DetachTasks, ReorderTasks, AssignToProject, AssignToArea, DeleteTasks, SetStatus, MoveToStatusGroup,
        DeferToUpcomingGroup, MakeRepeat, EditRule, StopSeries, ResumeSeries, DeleteSeries, UndoMakeRepeat,
        TrashTasks, TrashProject, RestoreFromTrash, DeleteTasksPermanently, DeleteProjectPermanently,
        SweepToLogbook, RestoreFromLogbook, CreateProject, UpdateProject, CompleteProject, ReopenProject,
        DeleteProject, ReorderProjects, MoveProjects, CreateArea, RenameArea, SetAreaCue, DeleteArea,
        ReorderAreas, AddReminder, UpdateReminder, RemoveReminder, MarkReminderSent, CreateCollection,
        UpdateCollection, DeleteCollection, ReorderCollections, CreatePlan, UpdatePlan, DeletePlan,
        SetActivePlan, AddToPlan, RemoveFromPlan, ClearPlan, PromoteTask, DemoteProject, Restore, SkipSlot,
        RestoreSlot, MaterialiseEarly, ShiftSchedule, ApplyToFuture>;

    // Written by hand because it sizes the tables in Mutation.cpp; the assertion after the struct
    // ties it to Value.
    static constexpr int caseCount = 72;

    // Always filled from a payload: the constructor below leaves Mutation without a default one,
    // so there is no empty edit.
    Value value;

    // Left implicit so that a payload can be passed directly as a Mutation. The constraint also
    // keeps copying intact: for a non-const Mutation this template would otherwise be a better
    // match than the copy constructor.
    template <class Case>
    requires std::is_constructible_v<Value, Case&&> Mutation(Case&& payload)
        : value(std::forward<Case>(payload)) {}

    template <class Case> bool is() const { return std::holds_alternative<Case>(value); }
    // Null when another case is held. The pointer leads into this mutation, so it must not outlive
    // it or be used after value is assigned another case.
    template <class Case> const Case* as() const { return std::get_if<Case>(&value); }

    // 0 (CreateTask) to 71 (ApplyToFuture).
    int caseNumber() const { return int(value.index()); }
    // The case's name as in the command vocabulary, e.g. "setFlagged".
    QString caseName() const { return caseNameOf(caseNumber()); }
    static QString caseNameOf(int caseNumber);

    // True for the sixteen cases that assign ranks to rows; refused while ranks are frozen. Depends on
    // the case alone.
    bool generatesRanks() const;

    // The case counts as well as the payload: StopSeries and ResumeSeries with the same id are not
    // equal.
    bool operator==(const Mutation&) const = default;
};

// Stops the build when a case joins or leaves Value without caseCount following. It can't see a
// changed order, which would shift numbers and names unnoticed.
static_assert(std::variant_size_v<Mutation::Value> == Mutation::caseCount);

// Equal mutations hash equally: the case and the ids it names, which set most mutations apart.
size_t qHash(const Mutation& mutation, size_t seed = 0);

} // namespace vorlenk
