#pragma once

#include "VorlenkUI/Navigation/ViewPage.h"
#include "VorlenkUI/Popovers/DateFieldContent.h"
#include "VorlenkUI/RowParts/TaskRowPopoversModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <map>
#include <optional>

namespace vorlenk {

class CommandContext;
class EditingCommands;
class StatusGroupCommands;

// The schedule buttons of one list's task rows: one row part a task, made when its row first asks and
// let go once the task has left the list, and the start-date popover of the button that is open. Only
// the list on screen makes that popover, so a task shown on two kept pages gets one. While a task or a
// project is dragged no button comes up. Main thread only.
class RowSchedules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its list")
    // The date popover's body while one of this list's buttons has it open, else none.
    Q_PROPERTY(vorlenk::DateFieldContent* content READ content NOTIFY contentChanged FINAL)

public:
    RowSchedules(CommandContext& context, EditingCommands& editing, StatusGroupCommands& statusGroups,
                 const ViewPage& page, QObject* parent = nullptr);
    ~RowSchedules() override;

    // The row part of the task's row; none for an empty id.
    Q_INVOKABLE vorlenk::TaskRowPopoversModel* forTask(const QString& taskId);
    // How far left of its row a button sits, and its height, at the list's density.
    Q_INVOKABLE static double gutterOffset(bool compact);
    Q_INVOKABLE static double buttonHeight(bool compact);
    Q_INVOKABLE void setDragging(bool dragging);
    // The tasks the list shows now, asked of each task that has a part: the parts of the others go.
    void keepOnly(const std::function<bool(const QString& taskId)>& shown);
    void setActive(bool active);

    DateFieldContent* content() const { return content_; }
    size_t count() const { return rows_.size(); }
    bool holds(const QString& taskId) const { return rows_.contains(taskId); }

signals:
    void contentChanged();

private:
    void follow();

    CommandContext& context_;
    EditingCommands& editing_;
    StatusGroupCommands& statusGroups_;
    QPointer<PageTransient> page_;
    std::map<QString, QPointer<TaskRowPopoversModel>> rows_;
    QPointer<DateFieldContent> content_;
    std::optional<EditorPopover> shown_;
    bool dragging_ = false;
    bool active_ = true;
};

} // namespace vorlenk
