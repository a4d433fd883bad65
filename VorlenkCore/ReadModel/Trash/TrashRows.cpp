#include "VorlenkCore/ReadModel/Trash/TrashRows.h"

#include "VorlenkCore/Ranks/RankText.h"
#include "VorlenkCore/ReadModel/Trash/TrashRetention.h"

#include <QHash>
#include <algorithm>
#include <type_traits>

namespace vorlenk::TrashRows {

namespace {

template <class Record>
bool isRetained(const Record& record, const std::optional<qint64>& retentionDays, const QDateTime& now) {
    if (!record.isTrashed)
        return false;
    if (!retentionDays)
        return true;
    // A task holds its trash time with its other rare fields.
    if constexpr (std::is_same_v<Record, TaskItem>)
        return !TrashRetention::isExpired(record.rare->trashedAt, *retentionDays, now);
    else
        return !TrashRetention::isExpired(record.trashedAt, *retentionDays, now);
}

qint64 key(const std::optional<QDateTime>& trashedAt) {
    return trashedAt ? trashedAt->toMSecsSinceEpoch() : 0;
}

struct SortKey {
    qint64 trashedAt;
    const IdText* id;
    size_t index;
};

// Newest first, equal times by id; ids hold their UTF-8, whose byte order is the order of ids.
bool newer(const SortKey& first, const SortKey& second) {
    if (first.trashedAt != second.trashedAt)
        return first.trashedAt > second.trashedAt;
    return *first.id < *second.id;
}

} // namespace

bool newestFirst(const std::optional<QDateTime>& firstTrashedAt, QStringView firstId,
                 const std::optional<QDateTime>& secondTrashedAt, QStringView secondId) {
    const qint64 first = key(firstTrashedAt);
    const qint64 second = key(secondTrashedAt);
    if (first != second)
        return first > second;
    return compareUtf8(firstId, secondId) < 0;
}

std::vector<TrashRow> rows(const TaskRows& tasks, const std::vector<Project>& projects,
                           const std::optional<qint64>& retentionDays, const QDateTime& now) {
    // Keyed by the ids as the rows hold them: a Trash of many thousands of rows is not turned into text.
    std::vector<const TaskItem*> retained;
    QHash<IdText, const TaskItem*> byId;
    for (const TaskItem& task : tasks) {
        if (!isRetained(task, retentionDays, now))
            continue;
        retained.push_back(&task);
        if (!byId.contains(task.id.rawValue))
            byId.insert(task.id.rawValue, &task);
    }

    // The parent a task is listed under: retained, and trashed in the same non-empty batch.
    const auto batchParent = [&](const TaskItem& task) -> const TaskItem* {
        const TaskItem* parent = task.parentId ? byId.value(task.parentId->rawValue, nullptr) : nullptr;
        if (parent && parent->rare->trashedBatchId && !parent->rare->trashedBatchId->isEmpty() &&
            task.rare->trashedBatchId == parent->rare->trashedBatchId)
            return parent;
        return nullptr;
    };
    QHash<IdText, std::vector<TaskItem>> childrenByParent;
    std::vector<const TaskItem*> topLevel;
    for (const TaskItem* task : retained) {
        const TaskItem* parent = batchParent(*task);
        // Under a parent that is itself listed under another there is no row to show it in, so such a
        // task keeps a row of its own rather than vanishing from the page.
        if (parent && !batchParent(*parent))
            childrenByParent[parent->id.rawValue].push_back(*task);
        else
            topLevel.push_back(task);
    }

    std::vector<const Project*> shownProjects;
    for (const Project& project : projects)
        if (isRetained(project, retentionDays, now))
            shownProjects.push_back(&project);
    // Sorted by keys read once, before any row is made: a bulk trash gives thousands of rows one time,
    // ordered by id alone, and each row is then made once in its place. Tasks come before projects among
    // equal keys, as the stable sort keeps them.
    std::vector<SortKey> order;
    order.reserve(topLevel.size() + shownProjects.size());
    for (size_t i = 0; i < topLevel.size(); ++i)
        order.push_back({key(topLevel[i]->rare->trashedAt), &topLevel[i]->id.rawValue, i});
    for (size_t i = 0; i < shownProjects.size(); ++i)
        order.push_back(
            {key(shownProjects[i]->trashedAt), &shownProjects[i]->id.rawValue, topLevel.size() + i});
    std::stable_sort(order.begin(), order.end(), newer);
    std::vector<TrashRow> sorted;
    sorted.reserve(order.size());
    for (const SortKey& entry : order) {
        if (entry.index >= topLevel.size()) {
            sorted.push_back(TrashRow::project(*shownProjects[entry.index - topLevel.size()]));
            continue;
        }
        const TaskItem* task = topLevel[entry.index];
        std::vector<TaskItem> children =
            childrenByParent.isEmpty() ? std::vector<TaskItem>{} : childrenByParent.take(task->id.rawValue);
        std::stable_sort(children.begin(), children.end(), [](const TaskItem& a, const TaskItem& b) {
            return newer({key(a.rare->trashedAt), &a.id.rawValue, 0},
                         {key(b.rare->trashedAt), &b.id.rawValue, 0});
        });
        sorted.push_back(TrashRow::task(*task, std::move(children)));
    }
    return sorted;
}

} // namespace vorlenk::TrashRows
