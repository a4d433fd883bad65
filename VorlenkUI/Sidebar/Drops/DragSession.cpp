#include "VorlenkUI/Sidebar/Drops/DragSession.h"

#include "Platform/Log/LogCategories.h"
#include "Platform/Text/Utf8Text.h"
#include "VorlenkCore/Gtd/SubtaskRules.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Sidebar/Drops/TaskDragPayload.h"

#include <QMimeData>
#include <QtMath>
#include <algorithm>

namespace vorlenk {

namespace {

template <class Id> std::optional<std::vector<Id>> load(const QMimeData* data, const QString& type) {
    if (!data || !data->hasFormat(type)) {
        qCWarning(lcActions, "A drop offered no %s data", qPrintable(type));
        return std::nullopt;
    }
    std::vector<Id> ids;
    for (const QByteArray& line : data->data(type).split('\n')) {
        const QString id = utf8Text(line).trimmed();
        if (!id.isEmpty())
            ids.push_back(Id(id));
    }
    if (ids.empty()) {
        qCWarning(lcActions, "A drop's %s data could not be read", qPrintable(type));
        return std::nullopt;
    }
    return ids;
}

QStringList texts(const QSet<ID<TaskItem>>& ids) {
    QStringList list;
    for (const ID<TaskItem>& id : ids)
        list.append(id.rawValue);
    list.sort();
    return list;
}

bool isNestTarget(const std::optional<DropTarget>& target) {
    const auto* row = target ? target->get<DropTarget::Row>() : nullptr;
    return row && row->zone == DropZone::nest;
}

} // namespace

DragSession::DragSession(QObject* parent) : QObject(parent) {
    landingTimer_.setSingleShot(true);
    landingTimer_.setInterval(landingDelayMs);
    connect(&landingTimer_, &QTimer::timeout, this, &DragSession::settleLanding);
    recentlyDroppedTimer_.setSingleShot(true);
    recentlyDroppedTimer_.setInterval(recentlyDroppedMs);
    connect(&recentlyDroppedTimer_, &QTimer::timeout, this, [this] { setRecentlyDropped({}); });
    watch_.setInterval(watchPollMs);
    connect(&watch_, &QTimer::timeout, this, &DragSession::pollWatch);
    watchGrace_.setSingleShot(true);
    watchGrace_.setInterval(releaseGraceMs);
    connect(&watchGrace_, &QTimer::timeout, this, [this] {
        if (payload_)
            endDrag();
    });
}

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
    bumpGap();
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

void DragSession::setTouchLift(std::optional<TouchDragLift> lift) {
    if (!(touchLift_ == lift)) {
        touchLift_ = std::move(lift);
        emit touchLiftChanged();
    }
    if (isTouchDragging_ != touchLift_.has_value()) {
        isTouchDragging_ = touchLift_.has_value();
        emit isTouchDraggingChanged();
    }
}

void DragSession::endDrag() {
    setSlot(std::nullopt);
    setGapAnchor(std::nullopt);
    setPayload(std::nullopt);
    travellers_.clear();
    // A pending landing keeps the lifted rows hidden until it settles.
    if (!landing_)
        setOrigins({});
    watch_.stop();
    watchGrace_.stop();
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

void DragSession::beginTaskDrag(std::vector<ID<TaskItem>> ids, const std::vector<ID<TaskItem>>& subtasks) {
    travellers_ = QSet<ID<TaskItem>>(ids.begin(), ids.end());
    for (const ID<TaskItem>& id : subtasks)
        travellers_.insert(id);
    setPayload(std::move(ids));
    setSlot(std::nullopt);
    setGapAnchor(std::nullopt);
    setLandsAsSubtask(false);
    setKeepsNestGap(false);
    lastRowZone.reset();
    setProjectPayload(std::nullopt);
    if (tagPayload_) {
        tagPayload_.reset();
        emit tagDragChanged();
    }
    setTarget(std::nullopt);
    if (showsDropDiagnostics_)
        setLastDropDescription(QStringLiteral("dragging"));
}

void DragSession::updateTarget(std::optional<DropTarget> target, std::optional<DropSlot> slot, QPointF point,
                               bool landsAsSubtask) {
    const bool slotChanges = slot != slot_;
    if (slotChanges && gapAnchor_ &&
        qAbs(point.x() - gapAnchor_->x()) + qAbs(point.y() - gapAnchor_->y()) < gapAnchorDistance)
        return;
    if (slotChanges)
        setGapAnchor(point);
    // Moving from a row's after band into its nest band keeps the gap below it open.
    setKeepsNestGap(slot && !slotChanges && (keepsNestGap_ || !isNestTarget(target_)));
    setTarget(std::move(target));
    setSlot(std::move(slot));
    setLandsAsSubtask(landsAsSubtask);
}

void DragSession::targetFixed(std::optional<DropTarget> target) {
    setKeepsNestGap(false);
    setTarget(std::move(target));
    setSlot(std::nullopt);
    setLandsAsSubtask(false);
}

std::optional<DropSlot> DragSession::stableSlot(std::optional<DropSlot> proposed,
                                                const std::optional<ID<TaskItem>>& rowAbove,
                                                const QString& sectionId, bool isFirstInSection) const {
    std::optional<DropSlot> above;
    if (rowAbove)
        above = DropSlot{DropSlot::After{*rowAbove}};
    else if (isFirstInSection)
        above = DropSlot{DropSlot::Top{sectionId}};
    if (above && above == slot_)
        return slot_;
    return proposed;
}

void DragSession::land(const std::vector<ID<TaskItem>>& ids) {
    setLanding(Landing{gapSlot(), QSet<ID<TaskItem>>(ids.begin(), ids.end()), isNestTarget(target_)});
    landingTimer_.start();
}

void DragSession::settleLanding() {
    landingTimer_.stop();
    if (!landing_)
        return;
    const QSet<ID<TaskItem>> landed = landing_->ids;
    setLanding(std::nullopt);
    setOrigins({});
    setRecentlyDropped(landed);
    recentlyDroppedTimer_.start();
}

void DragSession::watchDragEnd(QSet<ID<TaskItem>> ids, QPointF start, PointerProbe probe) {
    watch_.stop();
    watchGrace_.stop();
    watched_ = std::move(ids);
    watchStart_ = start;
    probe_ = std::move(probe);
    watch_.start();
}

void DragSession::pollWatch() {
    if (!probe_.buttonDown || !probe_.buttonDown()) {
        watch_.stop();
        watchGrace_.start();
        return;
    }
    if (origins_ == watched_)
        return;
    const QPointF at = probe_.position ? probe_.position() : watchStart_;
    if (payload_ && travellers_ == watched_ &&
        std::hypot(at.x() - watchStart_.x(), at.y() - watchStart_.y()) >= liftDistance)
        setOrigins(watched_);
}

std::optional<DropSlot> DragSession::gapSlot() const {
    if (!slot_)
        return landing_ ? landing_->slot : std::nullopt;
    if (const auto* after = std::get_if<DropSlot::After>(&slot_->value)) {
        const auto* row = target_ ? target_->get<DropTarget::Row>() : nullptr;
        if (row && row->taskId == after->id && row->zone == DropZone::nest && !keepsNestGap_)
            return std::nullopt;
    }
    return slot_;
}

bool DragSession::gapShowsSpacer() const {
    if (!slot_ && landing_)
        return !landing_->nests;
    return !isNestTarget(target_);
}

bool DragSession::gapIndents() const {
    if (isNestTarget(target_))
        return true;
    return landsAsSubtask_ && target_.has_value();
}

std::optional<DropGapEdge> DragSession::gapEdge(const ID<TaskItem>& row, const QString& sectionId,
                                                bool isFirstInSection) const {
    const std::optional<DropSlot> slot = gapSlot();
    return slot ? slot->gapEdge(row, sectionId, isFirstInSection) : std::nullopt;
}

std::optional<DropZone> DragSession::zoneForRow(const ID<TaskItem>& id) const {
    const auto* row = target_ ? target_->get<DropTarget::Row>() : nullptr;
    return row && row->taskId == id ? std::optional(row->zone) : std::nullopt;
}

bool DragSession::canNestDraggedTasks(const TaskItem& parent, const WorkspaceStore& store,
                                      const QDateTime& now) const {
    if (!payload_)
        return false;
    if (std::find(payload_->begin(), payload_->end(), parent.id) != payload_->end())
        return false;
    if (payload_->empty())
        return SubtaskRules::canNest(
            TaskItem::makeNew(QString(), GtdStatus::inbox, std::nullopt, std::nullopt, {}, std::nullopt, now),
            false, parent, true);
    for (const ID<TaskItem>& id : *payload_) {
        const std::optional<TaskItem> task = store.task(id);
        if (!task || !SubtaskRules::canNest(*task, !store.subtasks(id).empty(), parent, true))
            return false;
    }
    return true;
}

void DragSession::applyLaunchArguments(const QStringList& arguments) {
    showsDropDiagnostics_ = arguments.contains(QStringLiteral("--drop-spike"));
}

void DragSession::setLastDropDescription(std::optional<QString> text) {
    if (lastDropDescription_ == text)
        return;
    lastDropDescription_ = std::move(text);
    emit lastDropDescriptionChanged();
}

QStringList DragSession::originList() const {
    return texts(origins_);
}

QStringList DragSession::recentlyDroppedList() const {
    return texts(recentlyDropped_);
}

void DragSession::setOrigins(QSet<ID<TaskItem>> ids) {
    if (origins_ == ids)
        return;
    origins_ = std::move(ids);
    emit originsChanged();
    emit motionChanged();
}

void DragSession::setRecentlyDropped(QSet<ID<TaskItem>> ids) {
    if (recentlyDropped_ == ids)
        return;
    recentlyDropped_ = std::move(ids);
    emit recentlyDroppedChanged();
    emit motionChanged();
}

void DragSession::setSlot(std::optional<DropSlot> slot) {
    if (slot_ == slot)
        return;
    slot_ = std::move(slot);
    bumpGap();
}

void DragSession::setGapAnchor(std::optional<QPointF> anchor) {
    if (gapAnchor_ == anchor)
        return;
    gapAnchor_ = anchor;
}

void DragSession::setLandsAsSubtask(bool value) {
    if (landsAsSubtask_ == value)
        return;
    landsAsSubtask_ = value;
    bumpGap();
}

void DragSession::setKeepsNestGap(bool value) {
    if (keepsNestGap_ == value)
        return;
    keepsNestGap_ = value;
    bumpGap();
}

void DragSession::setLanding(std::optional<Landing> landing) {
    if (landing_ == landing)
        return;
    landing_ = std::move(landing);
    bumpGap();
    emit motionChanged();
}

void DragSession::bumpGap() {
    ++gapVersion_;
    emit gapChanged();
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

#include "moc_DragSession.cpp"
