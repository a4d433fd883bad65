#include "VorlenkCore/Mutations/ChangeSet.h"

#include <QSet>

namespace vorlenk {

namespace {

template <class T> void append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

template <class Snapshot>
std::vector<ID<typename Snapshot::EntityType>> idsOf(const std::vector<Snapshot>& list) {
    std::vector<ID<typename Snapshot::EntityType>> ids;
    ids.reserve(list.size());
    for (const Snapshot& snapshot : list)
        ids.push_back(snapshot.id);
    return ids;
}

// A change set holding one kind's two lists.
template <class Snapshot>
ChangeSet onePair(std::vector<Snapshot> ChangeSet::*beforeList, std::vector<Snapshot> ChangeSet::*afterList,
                  std::vector<Snapshot> before, std::vector<Snapshot> after) {
    ChangeSet set;
    set.*beforeList = std::move(before);
    set.*afterList = std::move(after);
    return set;
}

} // namespace

ChangeSet ChangeSet::tasks(std::vector<TaskSnapshot> before, std::vector<TaskSnapshot> after) {
    return onePair(&ChangeSet::before, &ChangeSet::after, std::move(before), std::move(after));
}

ChangeSet ChangeSet::tags(std::vector<TagSnapshot> before, std::vector<TagSnapshot> after) {
    return onePair(&ChangeSet::tagsBefore, &ChangeSet::tagsAfter, std::move(before), std::move(after));
}

ChangeSet ChangeSet::projects(std::vector<ProjectSnapshot> before, std::vector<ProjectSnapshot> after) {
    return onePair(&ChangeSet::projectsBefore, &ChangeSet::projectsAfter, std::move(before),
                   std::move(after));
}

ChangeSet ChangeSet::areas(std::vector<AreaSnapshot> before, std::vector<AreaSnapshot> after) {
    return onePair(&ChangeSet::areasBefore, &ChangeSet::areasAfter, std::move(before), std::move(after));
}

ChangeSet ChangeSet::reminders(std::vector<ReminderSnapshot> before, std::vector<ReminderSnapshot> after) {
    return onePair(&ChangeSet::remindersBefore, &ChangeSet::remindersAfter, std::move(before),
                   std::move(after));
}

ChangeSet ChangeSet::collections(std::vector<CollectionSnapshot> before,
                                 std::vector<CollectionSnapshot> after) {
    return onePair(&ChangeSet::collectionsBefore, &ChangeSet::collectionsAfter, std::move(before),
                   std::move(after));
}

ChangeSet ChangeSet::plans(std::vector<PlanSnapshot> before, std::vector<PlanSnapshot> after) {
    return onePair(&ChangeSet::plansBefore, &ChangeSet::plansAfter, std::move(before), std::move(after));
}

ChangeSet ChangeSet::attachments(std::vector<AttachmentSnapshot> before,
                                 std::vector<AttachmentSnapshot> after) {
    return onePair(&ChangeSet::attachmentsBefore, &ChangeSet::attachmentsAfter, std::move(before),
                   std::move(after));
}

bool ChangeSet::isEmpty() const {
    return before.empty() && tagsBefore.empty() && projectsBefore.empty() && areasBefore.empty() &&
           remindersBefore.empty() && collectionsBefore.empty() && plansBefore.empty() &&
           attachmentsBefore.empty();
}

Mutation ChangeSet::inverse() const {
    return Mutation::Restore{before,          tagsBefore,        projectsBefore, areasBefore,
                             remindersBefore, collectionsBefore, plansBefore,    attachmentsBefore};
}

Mutation ChangeSet::redo() const {
    return Mutation::Restore{after,          tagsAfter,        projectsAfter, areasAfter,
                             remindersAfter, collectionsAfter, plansAfter,    attachmentsAfter};
}

std::vector<ID<TaskItem>> ChangeSet::affectedIds() const {
    return idsOf(after);
}

std::vector<ID<Project>> ChangeSet::affectedProjectIds() const {
    return idsOf(projectsAfter);
}

std::optional<ChangeSet::TemplateAndSource> ChangeSet::templateAndSource() const {
    QSet<QString> created;
    for (const TaskSnapshot& snapshot : before) {
        if (!snapshot.row)
            created.insert(snapshot.id.rawValue);
    }
    if (created.isEmpty())
        return std::nullopt;
    std::optional<ID<TaskItem>> templateId;
    for (const TaskSnapshot& snapshot : after) {
        if (created.contains(snapshot.id.rawValue) && snapshot.row && snapshot.row->model.isTemplate &&
            !snapshot.row->model.parentId) {
            templateId = snapshot.id;
            break;
        }
    }
    if (!templateId)
        return std::nullopt;
    for (const TaskSnapshot& snapshot : before) {
        if (snapshot.row && !snapshot.row->model.isTemplate)
            return TemplateAndSource{*templateId, snapshot.id};
    }
    return std::nullopt;
}

ChangeSet ChangeSet::coalescedTasks() const {
    ChangeSet result = *this;
    result.before.clear();
    result.after.clear();
    QSet<QString> seen;
    for (const TaskSnapshot& snapshot : before) {
        if (seen.contains(snapshot.id.rawValue))
            continue;
        seen.insert(snapshot.id.rawValue);
        result.before.push_back(snapshot);
        const auto last = std::find_if(after.rbegin(), after.rend(), [&](const TaskSnapshot& candidate) {
            return candidate.id == snapshot.id;
        });
        if (last != after.rend())
            result.after.push_back(*last);
    }
    return result;
}

ChangeSet& ChangeSet::operator+=(const ChangeSet& right) {
    append(before, right.before);
    append(after, right.after);
    append(tagsBefore, right.tagsBefore);
    append(tagsAfter, right.tagsAfter);
    append(projectsBefore, right.projectsBefore);
    append(projectsAfter, right.projectsAfter);
    append(areasBefore, right.areasBefore);
    append(areasAfter, right.areasAfter);
    append(remindersBefore, right.remindersBefore);
    append(remindersAfter, right.remindersAfter);
    append(collectionsBefore, right.collectionsBefore);
    append(collectionsAfter, right.collectionsAfter);
    append(plansBefore, right.plansBefore);
    append(plansAfter, right.plansAfter);
    append(attachmentsBefore, right.attachmentsBefore);
    append(attachmentsAfter, right.attachmentsAfter);
    return *this;
}

ChangeSet operator+(ChangeSet left, const ChangeSet& right) {
    left += right;
    return left;
}

} // namespace vorlenk
