#pragma once

#include "VorlenkCore/Database/Writers/EntitySnapshot.h"
#include "VorlenkCore/Mutations/Mutation.h"

#include <optional>
#include <vector>

namespace vorlenk {

// What one mutation wrote: per entity kind, the rows as they stood before and after, paired by position
// (the k-th before and after entries describe the same write). Lists keep the order of the writes.
struct ChangeSet {
    std::vector<TaskSnapshot> before{};
    std::vector<TaskSnapshot> after{};
    std::vector<TagSnapshot> tagsBefore{};
    std::vector<TagSnapshot> tagsAfter{};
    std::vector<ProjectSnapshot> projectsBefore{};
    std::vector<ProjectSnapshot> projectsAfter{};
    std::vector<AreaSnapshot> areasBefore{};
    std::vector<AreaSnapshot> areasAfter{};
    std::vector<ReminderSnapshot> remindersBefore{};
    std::vector<ReminderSnapshot> remindersAfter{};
    std::vector<CollectionSnapshot> collectionsBefore{};
    std::vector<CollectionSnapshot> collectionsAfter{};
    std::vector<PlanSnapshot> plansBefore{};
    std::vector<PlanSnapshot> plansAfter{};
    // Attachment rows a change removed or put back with their task or project, so undo loses none.
    std::vector<AttachmentSnapshot> attachmentsBefore{};
    std::vector<AttachmentSnapshot> attachmentsAfter{};

    struct TemplateAndSource {
        ID<TaskItem> templateId;
        ID<TaskItem> source;
        bool operator==(const TemplateAndSource&) const = default;
    };

    static ChangeSet empty() { return {}; }
    static ChangeSet tasks(std::vector<TaskSnapshot> before, std::vector<TaskSnapshot> after);
    static ChangeSet tags(std::vector<TagSnapshot> before, std::vector<TagSnapshot> after);
    static ChangeSet projects(std::vector<ProjectSnapshot> before, std::vector<ProjectSnapshot> after);
    static ChangeSet areas(std::vector<AreaSnapshot> before, std::vector<AreaSnapshot> after);
    static ChangeSet reminders(std::vector<ReminderSnapshot> before, std::vector<ReminderSnapshot> after);
    static ChangeSet collections(std::vector<CollectionSnapshot> before,
                                 std::vector<CollectionSnapshot> after);
    static ChangeSet plans(std::vector<PlanSnapshot> before, std::vector<PlanSnapshot> after);
    static ChangeSet attachments(std::vector<AttachmentSnapshot> before,
                                 std::vector<AttachmentSnapshot> after);

    // True when every before list is empty; by the pairing the after lists are then empty too.
    bool isEmpty() const;
    // The restore of the before lists: the undo.
    Mutation inverse() const;
    // The restore of the after lists.
    Mutation redo() const;
    // Identifiers of `after` (respectively `projectsAfter`) in order, repeats kept.
    std::vector<ID<TaskItem>> affectedIds() const;
    std::vector<ID<Project>> affectedProjectIds() const;
    // The series template a make-repeat change created (top level) and the task it was made from.
    std::optional<TemplateAndSource> templateAndSource() const;
    // Each task once in `before` and `after`, in order of first appearance in `before`: its first before
    // snapshot and its last after snapshot. Tasks only in `after` are dropped; other kinds are kept.
    ChangeSet coalescedTasks() const;

    // Kind by kind, the left operand's entries first; nothing is merged.
    friend ChangeSet operator+(ChangeSet left, const ChangeSet& right);
    ChangeSet& operator+=(const ChangeSet& right);

    bool operator==(const ChangeSet&) const = default;
};

} // namespace vorlenk
