#include "VorlenkCore/Watch/Protocol/PendingCaptures.h"

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Gtd/Ring/RingAppearance.h"
#include "VorlenkCore/Watch/Workspace/WatchInstant.h"

#include <QSet>
#include <algorithm>

namespace vorlenk {

void PendingCaptures::record(const CaptureRequest& request) {
    std::erase_if(requests, [&](const CaptureRequest& r) { return r.id == request.id; });
    requests.push_back(request);
}

bool PendingCaptures::retire(const std::optional<QDateTime>& dataGeneratedAt, const QDateTime& now) {
    const size_t before = requests.size();
    std::erase_if(requests, [&](const CaptureRequest& r) {
        return (dataGeneratedAt && *dataGeneratedAt > r.createdAt) ||
               r.createdAt.msecsTo(now) >= lifetimeSeconds * 1000;
    });
    return requests.size() < before;
}

std::vector<TaskItem> PendingCaptures::tasks(const std::vector<CaptureTarget>& targets,
                                             const std::vector<Tag>& tags, const DayDate& today,
                                             const Calendar& calendar) const {
    std::vector<TaskItem> result;
    for (const CaptureRequest& request : requests) {
        const std::optional<CaptureRequestDraft> draft = request.draft(targets, today, calendar);
        if (!draft)
            continue;
        std::vector<ID<Tag>> tagIds;
        for (const QString& name : draft->parse.tags) {
            const auto tag = std::find_if(tags.begin(), tags.end(), [&](const Tag& t) {
                return t.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (tag != tags.end())
                tagIds.push_back(tag->id);
        }
        const CaptureTaskPatch& patch = draft->patch;
        TaskItem task = TaskItem::makeNew(draft->parse.title, patch.status, patch.projectId, patch.areaId,
                                          tagIds, std::nullopt, request.createdAt);
        task.id = draft->taskId;
        task.notes = draft->parse.notes;
        task.startDate = patch.startDate;
        task.dueDate = patch.dueDate;
        result.push_back(std::move(task));
    }
    return result;
}

std::vector<WidgetTask> PendingCaptures::homeRows(const std::vector<TaskItem>& tasks, GtdList list,
                                                  const std::vector<WidgetTask>& shown, const DayDate& today,
                                                  qint64 dueSoonDays) {
    QSet<QString> shownIds;
    for (const WidgetTask& row : shown)
        shownIds.insert(row.id);
    std::vector<WidgetTask> rows;
    for (const TaskItem& task : tasks) {
        if (shownIds.contains(task.id.rawValue) ||
            !ListMembership::lists(task, nullptr, today, dueSoonDays).contains(list)) {
            continue;
        }
        WidgetTask row;
        row.id = task.id.rawValue;
        row.title = task.title;
        row.dueDate = task.dueDate;
        row.startDate = task.startDate;
        row.ring = RingAppearance::of(task, 0, today, dueSoonDays);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CaptureTarget> PendingCaptures::targets(const WatchWorkspaceHeader& header) {
    std::vector<CaptureTarget> result;
    for (const WatchProject& project : header.projects) {
        if (project.project.isActive())
            result.push_back(CaptureTarget::fromProject(project.project));
    }
    for (const Area& area : header.areas)
        result.push_back(CaptureTarget::fromArea(area));
    return result;
}

QByteArray PendingCaptures::encoded() const {
    JsonArray array;
    for (const CaptureRequest& request : requests) {
        array.append(WatchInstant::toNumbers(CanonicalJson::parseObject(QByteArrayView(request.encoded())),
                                             {QLatin1String("createdAt")}));
    }
    return CanonicalJson::write(array);
}

PendingCaptures PendingCaptures::decode(QByteArrayView json) {
    PendingCaptures pending;
    const std::vector<JsonObject> objects =
        JsonCodec<std::vector<JsonObject>>::decode(CanonicalJson::parse(json), {});
    for (qsizetype i = 0; i < qsizetype(objects.size()); ++i) {
        JsonObject object = objects[size_t(i)];
        // The request's own form writes its time to the whole second with "Z".
        const QDateTime createdAt = WatchInstant::decode(
            jsonRequired<JsonValue>(object, QStringLiteral("createdAt"), jsonPath(QString(), i)),
            jsonPath(jsonPath(QString(), i), QStringLiteral("createdAt")));
        object.insert(QStringLiteral("createdAt"),
                      createdAt.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'Z');
        pending.record(CaptureRequest::decode(CanonicalJson::write(object)));
    }
    return pending;
}

} // namespace vorlenk
