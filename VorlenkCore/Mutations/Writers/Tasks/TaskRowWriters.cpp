#include "VorlenkCore/Mutations/Writers/Tasks/TaskRowWriters.h"

#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Gtd/MoveResolution.h"
#include "VorlenkCore/Lists/Grouping/StatusGroups.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"

namespace vorlenk::MutationWriter {

namespace {

const QString emptyOptions = QStringLiteral("{}");

} // namespace

ChangeSet writeTaskProgress(const TaskIds& ids, double completion, const WriteContext& context) {
    return modifyTasks(ids, context, [&](TaskItem& task) {
        task.isCompleted = false;
        task.completion = completion;
        task.completedAt.reset();
    });
}

ChangeSet writeTaskOptions(const TaskIds& ids, const TaskOptions& options, const WriteContext& context) {
    const QString json = options.normalisedJSON().value_or(emptyOptions);
    return modifyTasks(ids, context, [&](TaskItem& task) { task.rare.edit().optionsJSON = json; });
}

ChangeSet patchDetachedTasks(const TaskIds& ids, const TaskPatch& patch,
                             const QHash<QString, LexoRank>& ranks, const WriteContext& context) {
    return modifyTasks(ids, context, [&](TaskItem& task) {
        patch.apply(task);
        if (const auto rank = ranks.constFind(task.id.rawValue); rank != ranks.constEnd())
            task.order = *rank;
    });
}

ChangeSet patchTaskStatus(const TaskIds& ids,
                          const std::function<TaskPatch(const TaskItem&, const DayDate& today)>& patch,
                          const WriteContext& context) {
    return modifyTasks(ids, context, [&](TaskItem& task) { patch(task, context.today).apply(task); });
}

ChangeSet writeTaskStatus(const TaskIds& ids, GtdStatus status, const WriteContext& context) {
    return patchTaskStatus(
        ids,
        [status](const TaskItem& task, const DayDate& today) {
            return MoveResolution::status(task, status, today);
        },
        context);
}

ChangeSet moveToStatusGroup(const TaskIds& ids, StatusGroupID group, const WriteContext& context) {
    return patchTaskStatus(
        ids,
        [group](const TaskItem& task, const DayDate& today) {
            return StatusGroups::transition(task, group, today);
        },
        context);
}

ChangeSet deferToUpcomingGroup(const TaskIds& ids, const DayDate& day, const WriteContext& context) {
    return modifyTasks(ids, context, [&](TaskItem& task) {
        StatusGroups::upcomingTransition(task, day, context.today).apply(task);
    });
}

ChangeSet setDates(const TaskIds& ids, const FieldChange<DayDate>& start, const FieldChange<DayDate>& due,
                   const WriteContext& context) {
    return modifyTasks(ids, context, [&](TaskItem& task) {
        if (const auto* newStart = start.setValue())
            GtdTransitions::applyDeferDate(*newStart, context.today).apply(task);
        due.apply(task.dueDate);
    });
}

ChangeSet releaseTasksFromContainer(const TaskIds& ids, const WriteContext& context) {
    return modifyTasks(ids, context, [&](TaskItem& task) {
        if (task.isLogged || task.isTrashed || task.isTemplate) {
            task.projectId.reset();
            task.areaId.reset();
            return;
        }
        GtdTransitions::applyStatus(GtdStatus::inbox, task.startDate, context.today).apply(task);
    });
}

ChangeSet reopenLoggedTasks(const TaskIds& ids, const WriteContext& context) {
    return modifyTasks(ids, context, [](TaskItem& task) {
        task.isCompleted = false;
        task.completion = 0;
        task.completedAt.reset();
        task.isLogged = false;
        task.rare.set(&TaskRareFields::loggedAreaName, std::nullopt);
        task.rare.set(&TaskRareFields::loggedProjectName, std::nullopt);
        task.rare.set(&TaskRareFields::loggedParentTitle, std::nullopt);
    });
}

ChangeSet setTaskArea(const TaskIds& ids, const std::optional<ID<Area>>& areaId,
                      const WriteContext& context) {
    return modifyTasks(ids, context, [&](TaskItem& task) { task.areaId = areaId; });
}

ChangeSet clearTaskArea(const TaskIds& ids, const WriteContext& context) {
    return setTaskArea(ids, std::nullopt, context);
}

ChangeSet setTaskContainer(const TaskIds& ids, const QHash<QString, Container>& containers,
                           const WriteContext& context) {
    return modifyTasks(ids, context, [&](TaskItem& task) {
        if (const auto entry = containers.constFind(task.id.rawValue); entry != containers.constEnd()) {
            task.projectId = entry->first;
            task.areaId = entry->second;
        }
    });
}

ChangeSet shiftOccurrence(const TaskIds& ids, const std::optional<DayDate>& start,
                          const std::optional<DayDate>& due, const DayDate& newDay,
                          const WriteContext& context) {
    return modifyTasks(ids, context, [&](TaskItem& task) {
        task.startDate = start;
        task.dueDate = due;
        task.rare.set(&TaskRareFields::occurrenceDate, newDay);
    });
}

ChangeSet setFlagged(const TaskIds& ids, bool flagged, const WriteContext& context) {
    return modifyTasks(ids, context, [&](TaskItem& task) { task.isFlagged = flagged; });
}

ChangeSet renameTask(const TaskIds& ids, const QString& title, const WriteContext& context) {
    return modifyTasks(ids, context, [&](TaskItem& task) { task.title = title; });
}

ChangeSet setNotes(const TaskIds& ids, const std::optional<QString>& notes, const WriteContext& context) {
    return modifyTasks(ids, context, [&](TaskItem& task) { task.notes = notes; });
}

ChangeSet setTags(const TaskIds& ids, const std::vector<ID<Tag>>& tagIds, const WriteContext& context) {
    return modifyTasks(ids, context, [&](TaskItem& task) { task.tagIds = tagIds; });
}

ChangeSet applyFutureFields(const TaskIds& ids, const std::vector<SeriesFutureField>& fields,
                            const WriteContext& context) {
    return modifyTasks(ids, context, [&](TaskItem& task) {
        for (const SeriesFutureField& field : fields) {
            std::visit(
                [&](const auto& value) {
                    using Field = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<Field, SeriesFutureField::Title>)
                        task.title = value.value;
                    else if constexpr (std::is_same_v<Field, SeriesFutureField::Notes>)
                        task.notes = value.value;
                    else if constexpr (std::is_same_v<Field, SeriesFutureField::IsFlagged>)
                        task.isFlagged = value.value;
                    else if constexpr (std::is_same_v<Field, SeriesFutureField::TagIds>)
                        task.tagIds = value.value;
                    else if constexpr (std::is_same_v<Field, SeriesFutureField::Container>) {
                        task.projectId = value.projectId;
                        task.areaId = value.areaId;
                    } else
                        task.rare.set(&TaskRareFields::optionsJSON, value.value.value_or(emptyOptions));
                },
                field.value);
        }
    });
}

} // namespace vorlenk::MutationWriter
