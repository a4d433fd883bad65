#include "VorlenkCore/Mutations/Watch/WatchCommandDecision.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Database/Queries/ProjectQueries.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Notes/NoteCheckboxes.h"
#include "VorlenkCore/Notes/NoteDocument.h"
#include "VorlenkCore/Ranks/RankOrder.h"

#include <algorithm>
#include <cmath>

namespace vorlenk {

namespace {

using Skip = WatchCommandOutcome::Skip;
using Decision = WatchCommandDecision;

Decision skip(Skip reason) {
    return {Decision::SkipIt{reason}};
}

Decision apply(Mutation mutation) {
    return {Decision::Apply{{std::move(mutation)}}};
}

// Canonically equivalent texts are the same text.
bool sameText(const QString& a, const QString& b) {
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

bool sameText(const std::optional<QString>& a, const std::optional<QString>& b) {
    return a.has_value() == b.has_value() && (!a || sameText(*a, *b));
}

// Blank notes are no notes; other notes are kept as they are, blanks around them included.
std::optional<QString> normalisedNotes(const std::optional<QString>& notes) {
    if (!notes || notes->trimmed().isEmpty())
        return std::nullopt;
    return notes;
}

// The stored row, tombstones and trash refused; with `issuedAt`, a row changed since then is refused
// unless the change was an earlier watch import's.
std::variant<TaskItem, Skip> target(const ID<TaskItem>& id, const std::optional<QDateTime>& issuedAt,
                                    const Decision::Stamps& stamps, Connection& db) {
    const std::optional<Synced<TaskItem>> row = TaskQueries::fetchSynced(db, id);
    if (!row || row->sync.syncState == SyncState::deleted)
        return Skip::missing;
    const TaskItem& task = row->model;
    if (task.isTrashed)
        return Skip::trashed;
    if (issuedAt) {
        if (task.updatedAt > *issuedAt) {
            const auto stamp = stamps.constFind(id);
            if (stamp == stamps.constEnd() || *stamp != task.updatedAt)
                return Skip::changedSince;
        }
    } else if (task.type == TaskType::header) {
        return Skip::notATask;
    }
    return task;
}

// The decision on the task a target resolved to, or the target's own reason.
template <class Decide> Decision onTask(const std::variant<TaskItem, Skip>& resolved, Decide decide) {
    if (const Skip* reason = std::get_if<Skip>(&resolved))
        return skip(*reason);
    return decide(std::get<TaskItem>(resolved));
}

// A start or due day set from `from` to `to`, refused when the task no longer has `from`.
Decision decideDay(const TaskItem& task, const std::optional<DayDate>& stored,
                   const std::optional<DayDate>& from, const std::optional<DayDate>& to, bool start) {
    if (task.isLogged || task.isTemplate)
        return skip(Skip::notAdjustable);
    if (to == stored)
        return skip(Skip::unchanged);
    if (from != stored)
        return skip(Skip::changedSince);
    const FieldChange<DayDate> set = FieldChange<DayDate>::set(to), keep = FieldChange<DayDate>::unchanged();
    return apply(Mutation::SetDates{{task.id}, start ? set : keep, start ? keep : set});
}

// Ticks in tenths, as the watch's dial does.
double quantised(double completion) {
    if (completion <= 0)
        return 0;
    return std::round(std::min(completion, 1.0) * 10) / 10;
}

WatchContainer containerOf(const TaskItem& task) {
    return WatchContainer::of(task.projectId, task.areaId);
}

Mutation assignment(const Mutation::TaskIds& ids, const WatchContainer& to) {
    switch (to.kind) {
    case WatchContainer::Kind::project:
        return Mutation::AssignToProject{ids, ID<Project>(to.id)};
    case WatchContainer::Kind::area:
        return Mutation::AssignToArea{ids, ID<Area>(to.id)};
    case WatchContainer::Kind::none:
        break;
    }
    return Mutation::SetStatus{ids, GtdStatus::inbox};
}

Decision decideMove(const WatchCommand::MoveTask& move, const QDateTime& issuedAt,
                    const Decision::Stamps& stamps, bool frozen, Connection& db) {
    const auto resolved = target(move.task, issuedAt, stamps, db);
    if (const Skip* reason = std::get_if<Skip>(&resolved))
        return skip(*reason);
    const TaskItem& task = std::get<TaskItem>(resolved);
    if (task.type == TaskType::header || task.parentId || task.isLogged || task.isTemplate)
        return skip(Skip::notMovable);
    std::optional<ContainerKey> container;
    GtdTransitions::ViewContext view;
    if (task.projectId) {
        container = ContainerKey{ContainerKey::Project{*task.projectId}};
        view.selectedProjectId = task.projectId;
    } else if (task.areaId) {
        container = ContainerKey{ContainerKey::Area{*task.areaId}};
        view.selectedAreaId = task.areaId;
    } else {
        return skip(Skip::notMovable);
    }
    if (frozen)
        return skip(Skip::ranksFrozen);
    std::vector<TaskItem> siblings = TaskQueries::fetchSiblings(db, *container, std::nullopt);
    std::stable_sort(siblings.begin(), siblings.end(),
                     [](const TaskItem& a, const TaskItem& b) { return RankOrder::precedes(a, b); });
    const auto isSibling = [&](const ID<TaskItem>& id) {
        return id != task.id &&
               std::any_of(siblings.begin(), siblings.end(), [&](const TaskItem& s) { return s.id == id; });
    };
    const auto self =
        std::find_if(siblings.begin(), siblings.end(), [&](const TaskItem& s) { return s.id == task.id; });
    const qsizetype i = self - siblings.begin();
    const qsizetype count = qsizetype(siblings.size());
    std::optional<RankPosition<ID<TaskItem>>> at;
    if (move.after && isSibling(*move.after)) {
        if (self != siblings.end() && i > 0 && siblings[size_t(i - 1)].id == *move.after)
            return skip(Skip::unchanged);
        at = RankPosition<ID<TaskItem>>::after(*move.after);
    } else if (move.before && isSibling(*move.before)) {
        if (self != siblings.end() && i + 1 < count && siblings[size_t(i + 1)].id == *move.before)
            return skip(Skip::unchanged);
        at = RankPosition<ID<TaskItem>>::before(*move.before);
    } else {
        return skip(Skip::anchorsChanged);
    }
    return apply(Mutation::ReorderTasks{{task.id}, *container, *at, view});
}

} // namespace

WatchCommandDecision WatchCommandDecision::decide(const WatchCommand& command, bool frozen,
                                                  const DayDate& today, const Stamps& stamps,
                                                  Connection& db) {
    const QDateTime& issuedAt = command.issuedAt;
    // The row of a state-setting command, or of a value-replacing one (no issue time).
    const auto resolve = [&](const ID<TaskItem>& id, bool guardedByTime) {
        return target(id, guardedByTime ? std::optional(issuedAt) : std::nullopt, stamps, db);
    };
    return std::visit(
        Overloaded{
            [&](const WatchCommand::SetCompleted& a) -> Decision {
                return onTask(resolve(a.task, true), [&](const TaskItem& task) -> Decision {
                    if (task.type == TaskType::header)
                        return skip(Skip::notATask);
                    if (task.isLogged) {
                        if (a.completed)
                            return skip(Skip::unchanged);
                        return apply(Mutation::RestoreFromLogbook{EntitySelection{{task.id}, {}}});
                    }
                    if (task.isCompleted == a.completed)
                        return skip(Skip::unchanged);
                    return apply(Mutation::SetCompleted{{task.id}, a.completed});
                });
            },
            [&](const WatchCommand::MarkReviewed& a) -> Decision {
                const std::optional<Synced<Project>> row = ProjectQueries::fetchSynced(db, a.project);
                if (!row || row->sync.syncState == SyncState::deleted)
                    return skip(Skip::missing);
                if (row->model.isTrashed)
                    return skip(Skip::trashed);
                if (row->model.updatedAt > issuedAt)
                    return skip(Skip::changedSince);
                ProjectPatch patch;
                patch.lastReviewedAt = FieldChange<QDateTime>::set(issuedAt);
                return apply(Mutation::UpdateProject{a.project, patch});
            },
            [&](const WatchCommand::SetCompletion& a) -> Decision {
                return onTask(resolve(a.task, true), [&](const TaskItem& task) -> Decision {
                    if (task.type == TaskType::header)
                        return skip(Skip::notATask);
                    if (task.isLogged || task.isTemplate || !TaskQueries::fetchChildren(db, task.id).empty())
                        return skip(Skip::notAdjustable);
                    const double q = quantised(a.completion);
                    const double current = task.isCompleted ? 1.0 : task.completion;
                    if (std::fabs(current - q) < 0.001)
                        return skip(Skip::unchanged);
                    return apply(Mutation::SetCompletion{{task.id}, q});
                });
            },
            [&](const WatchCommand::MoveTask& a) -> Decision {
                return decideMove(a, issuedAt, stamps, frozen, db);
            },
            [&](const WatchCommand::ToggleNoteCheckbox& a) -> Decision {
                return onTask(resolve(a.task, true), [&](const TaskItem& task) -> Decision {
                    const QString notes = task.notes.value_or(QString());
                    const std::optional<NoteBlock> block =
                        NoteDocument::parsing(notes).checkboxBlock(a.index);
                    if (!block || !block->checkbox() || !sameText(block->content.text, a.text))
                        return skip(Skip::checkboxChanged);
                    if (block->checkbox()->isChecked == a.checked)
                        return skip(Skip::unchanged);
                    const std::optional<QString> changed = NoteCheckboxes::setting(notes, a.index, a.checked);
                    if (!changed)
                        return skip(Skip::checkboxChanged);
                    return apply(Mutation::SetNotes{task.id, *changed});
                });
            },
            [&](const WatchCommand::SetWhen& a) -> Decision {
                return onTask(resolve(a.task, true), [&](const TaskItem& task) -> Decision {
                    if (task.type == TaskType::header)
                        return skip(Skip::notATask);
                    if (task.isLogged || task.isTemplate)
                        return skip(Skip::notAdjustable);
                    const auto startOn = [&](const DayDate& day) {
                        return Mutation::SetDates{
                            {task.id}, FieldChange<DayDate>::set(day), FieldChange<DayDate>::unchanged()};
                    };
                    switch (a.when.kind) {
                    case WatchWhen::Kind::day: {
                        const DayDate day = a.when.day.value_or(today);
                        if (task.startDate == day)
                            return skip(Skip::unchanged);
                        return apply(startOn(day));
                    }
                    case WatchWhen::Kind::today:
                        if (task.isInToday && task.startDate == today)
                            return skip(Skip::unchanged);
                        return {Decision::Apply{
                            {Mutation::SetStatus{{task.id}, GtdStatus::today}, startOn(today)}}};
                    case WatchWhen::Kind::someday:
                        break;
                    }
                    if (task.isInSomedayMaybe)
                        return skip(Skip::unchanged);
                    return apply(Mutation::SetStatus{{task.id}, GtdStatus::somedayMaybe});
                });
            },
            [&](const WatchCommand::SetFlagged& a) -> Decision {
                return onTask(resolve(a.task, true), [&](const TaskItem& task) -> Decision {
                    if (task.type == TaskType::header)
                        return skip(Skip::notATask);
                    if (task.isFlagged == a.flagged)
                        return skip(Skip::unchanged);
                    return apply(Mutation::SetFlagged{{task.id}, a.flagged});
                });
            },
            [&](const WatchCommand::Rename& a) -> Decision {
                return onTask(resolve(a.task, false), [&](const TaskItem& task) -> Decision {
                    const QString title = a.to.trimmed();
                    if (title.isEmpty() || sameText(task.title, title))
                        return skip(Skip::unchanged);
                    if (!sameText(task.title, a.from))
                        return skip(Skip::changedSince);
                    return apply(Mutation::RenameTask{task.id, title});
                });
            },
            [&](const WatchCommand::SetNotes& a) -> Decision {
                return onTask(resolve(a.task, false), [&](const TaskItem& task) -> Decision {
                    const auto to = normalisedNotes(a.to), current = normalisedNotes(task.notes),
                               from = normalisedNotes(a.from);
                    if (sameText(to, current))
                        return skip(Skip::unchanged);
                    if (!sameText(from, current))
                        return skip(Skip::changedSince);
                    return apply(Mutation::SetNotes{task.id, to});
                });
            },
            [&](const WatchCommand::RemoveTag& a) -> Decision {
                return onTask(resolve(a.task, false), [&](const TaskItem& task) -> Decision {
                    if (std::find(task.tagIds.begin(), task.tagIds.end(), a.tag) == task.tagIds.end())
                        return skip(Skip::unchanged);
                    std::vector<ID<Tag>> kept = task.tagIds;
                    std::erase(kept, a.tag);
                    return apply(Mutation::SetTags{{task.id}, kept});
                });
            },
            [&](const WatchCommand::Assign& a) -> Decision {
                return onTask(resolve(a.task, false), [&](const TaskItem& task) -> Decision {
                    if (task.parentId || task.isLogged || task.isTemplate)
                        return skip(Skip::notAdjustable);
                    const WatchContainer current = containerOf(task);
                    if (a.to == current)
                        return skip(Skip::unchanged);
                    if (a.from != current)
                        return skip(Skip::changedSince);
                    return apply(assignment({task.id}, a.to));
                });
            },
            [&](const WatchCommand::SetStart& a) -> Decision {
                return onTask(resolve(a.task, false), [&](const TaskItem& task) -> Decision {
                    return decideDay(task, task.startDate, a.from, a.to, true);
                });
            },
            [&](const WatchCommand::SetDue& a) -> Decision {
                return onTask(resolve(a.task, false), [&](const TaskItem& task) -> Decision {
                    return decideDay(task, task.dueDate, a.from, a.to, false);
                });
            },
        },
        command.action);
}

} // namespace vorlenk
