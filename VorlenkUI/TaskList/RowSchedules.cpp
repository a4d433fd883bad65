/*
 * Hands out row parts from a map by task id and keeps one popover body in step with the
 * presentation store. A change of the active popover, of the listed tasks or of the list's active
 * state ends in follow(), which rebuilds the body only when the wanted popover differs from the
 * shown one.
 */
#include "VorlenkUI/TaskList/RowSchedules.h"

#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Popovers/DateFieldPopover.h"

#include <QTimer>

namespace vorlenk {

RowSchedules::RowSchedules(CommandContext& context, EditingCommands& editing,
                           StatusGroupCommands& statusGroups, const ViewPage& page, QObject* parent)
    : QObject(parent), context_(context), editing_(editing), statusGroups_(statusGroups) {
    page_ = &context_.editorNavigation().transient(page);
    connect(&context_.editorNavigation().presentation(), &PresentationStore::activePopoverChanged, this,
            &RowSchedules::follow);
}

RowSchedules::~RowSchedules() {
    // The body was released from its owner in follow(), so it is deleted here. The QPointer is
    // null if it has already gone, and deleting null does nothing.
    delete content_.data();
}

TaskRowPopoversModel* RowSchedules::forTask(const QString& taskId) {
    if (taskId.isEmpty())
        return nullptr;
    // A new id gets a null entry here, and an entry whose part was destroyed is null too; both are
    // filled below.
    QPointer<TaskRowPopoversModel>& row = rows_[taskId];
    if (!row) {
        row = new TaskRowPopoversModel(ID<TaskItem>(taskId), context_.editorNavigation().presentation(),
                                       page_.data(), HoverTimer::eventLoop(), this);
        // setDragging reaches only parts that exist, so one made in the middle of a drag has to be
        // told here.
        row->setDragging(dragging_);
    }
    return row.data();
}

double RowSchedules::gutterOffset(bool compact) {
    return TaskRowPopoversModel::gutterOffset(compact ? RowDensity::compact : RowDensity::normal);
}

double RowSchedules::buttonHeight(bool compact) {
    return TaskRowPopoversModel::buttonHeight(compact ? RowDensity::compact : RowDensity::normal);
}

void RowSchedules::setDragging(bool dragging) {
    dragging_ = dragging;
    for (const auto& [id, row] : rows_)
        if (row)
            row->setDragging(dragging);
}

void RowSchedules::keepOnly(const std::function<bool(const QString& taskId)>& shown) {
    for (auto it = rows_.begin(); it != rows_.end();) {
        // An entry whose part is already gone is dropped without asking.
        if (it->second && shown(it->first)) {
            ++it;
            continue;
        }
        // The row's view goes on the next turn, and its part after it.
        if (it->second)
            QTimer::singleShot(0, it->second.data(), &QObject::deleteLater);
        it = rows_.erase(it);
    }
    // The open popover may belong to a row that was just removed; its body then goes as well.
    follow();
}

void RowSchedules::setActive(bool active) {
    active_ = active;
    follow();
}

void RowSchedules::follow() {
    const std::optional<EditorPopover>& active = context_.editorNavigation().presentation().activePopover();
    std::optional<EditorPopover> wanted;
    if (active_ && active && active->anchor == EditorPopover::Anchor::gutterButton) {
        const auto row = rows_.find(active->anchorTaskId.rawValue);
        if (row != rows_.end() && row->second)
            wanted = active;
    }
    // The same popover keeps its present body, along with whatever state that body holds.
    if (wanted == shown_)
        return;
    // The old body may be what is committing or closing right now, and the views that show it go on the
    // next turn: it goes after them.
    if (content_)
        QTimer::singleShot(0, content_.data(), &QObject::deleteLater);
    content_ = nullptr;
    shown_ = wanted;
    if (shown_)
        content_ = DateFieldPopover::make(context_, editing_, statusGroups_, *shown_).release();
    // Sent last, so that listeners reading content() get the new body or null, not the one about
    // to be deleted.
    emit contentChanged();
}

} // namespace vorlenk

#include "moc_RowSchedules.cpp"
