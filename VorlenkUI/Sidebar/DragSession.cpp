#include "VorlenkUI/Sidebar/DragSession.h"

#include "Platform/Log/LogCategories.h"
#include "VorlenkUI/Sidebar/TaskDragPayload.h"

#include <QMimeData>

namespace vorlenk {

namespace {

template <class Id> std::optional<std::vector<Id>> load(const QMimeData* data, const QString& type) {
    if (!data || !data->hasFormat(type)) {
        qCWarning(lcActions, "A drop offered no %s data", qPrintable(type));
        return std::nullopt;
    }
    std::vector<Id> ids;
    for (const QByteArray& line : data->data(type).split('\n')) {
        const QString id = QString::fromUtf8(line).trimmed();
        if (!id.isEmpty())
            ids.push_back(Id(id));
    }
    if (ids.empty()) {
        qCWarning(lcActions, "A drop's %s data could not be read", qPrintable(type));
        return std::nullopt;
    }
    return ids;
}

} // namespace

void DragSession::setPayload(std::optional<std::vector<ID<TaskItem>>> ids) {
    if (payload_ == ids)
        return;
    payload_ = std::move(ids);
    emit changed();
}

void DragSession::setProjectPayload(std::optional<std::vector<ID<Project>>> ids) {
    if (projectPayload_ == ids)
        return;
    projectPayload_ = std::move(ids);
    emit changed();
}

void DragSession::setTarget(std::optional<DropTarget> target) {
    if (target_ == target)
        return;
    target_ = std::move(target);
    emit targetChanged();
}

void DragSession::setSidebarDrag(std::optional<SidebarDragState> state) {
    if (sidebarDrag_ == state)
        return;
    sidebarDrag_ = std::move(state);
    emit sidebarDragChanged();
}

void DragSession::beginTagDrag(TagDragPayload payload) {
    endDrag();
    tagPayload_ = std::move(payload);
    emit tagDragChanged();
}

void DragSession::setTagTarget(std::optional<TagDropTarget> target) {
    if (tagTarget_ == target)
        return;
    tagTarget_ = std::move(target);
    emit tagDragChanged();
}

void DragSession::setAddDrag(std::optional<AddDragState> state) {
    if (addDrag_ == state)
        return;
    addDrag_ = std::move(state);
    emit addDragChanged();
}

void DragSession::endDrag() {
    setPayload(std::nullopt);
    setProjectPayload(std::nullopt);
    setTarget(std::nullopt);
    setSidebarDrag(std::nullopt);
    if (tagPayload_ || tagTarget_) {
        tagPayload_.reset();
        tagTarget_.reset();
        emit tagDragChanged();
    }
    setAddDrag(std::nullopt);
}

QByteArray DragSession::encode(const QStringList& ids) {
    return ids.join(u'\n').toUtf8();
}

std::optional<std::vector<ID<Project>>> DragSession::loadProjects(const QMimeData* data) {
    return load<ID<Project>>(data, projectType);
}

std::optional<std::vector<ID<TaskItem>>> DragSession::loadTasks(const QMimeData* data) {
    // A row dragged from a page carries its JSON record; identifiers one per line are read as well.
    if (data && data->data(taskType).trimmed().startsWith('{')) {
        const std::optional<TaskDragPayload> payload = TaskDragPayload::load(data);
        if (!payload || payload->taskIds.empty()) {
            qCWarning(lcActions, "A drop's %s data could not be read", qPrintable(taskType));
            return std::nullopt;
        }
        return payload->taskIds;
    }
    return load<ID<TaskItem>>(data, taskType);
}

} // namespace vorlenk
