#include "VorlenkUI/RepeatEditor/EditorPopoverHost.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Design/Picker/PickerPlacement.h"
#include "VorlenkUI/Navigation/NavigationStore.h"
#include "VorlenkUI/Popovers/DateFieldPopover.h"
#include "VorlenkUI/RepeatEditor/RepeatEditorHost.h"

namespace vorlenk {

EditorPopoverHost::EditorPopoverHost(WorkspaceActions& actions,
                                     FollowUpTemplatesMenu::ServiceSource templates, QObject* parent)
    : QObject(parent), actions_(actions), templates_(std::move(templates)) {
    connect(&actions_.navigation().presentation(), &PresentationStore::activePopoverChanged, this,
            &EditorPopoverHost::follow);
    if (auto* navigation = dynamic_cast<NavigationStore*>(&actions_.navigation()))
        connect(navigation, &NavigationStore::expandedTaskIdChanged, this, &EditorPopoverHost::followEditor);
    follow();
}

EditorPopoverHost::~EditorPopoverHost() {
    delete content_.data();
}

QString EditorPopoverHost::kind() const {
    if (!content_ || !shown_)
        return {};
    switch (shown_->kind) {
    case EditorPopover::Kind::when:
    case EditorPopover::Kind::deadline:
        return QStringLiteral("date");
    case EditorPopover::Kind::recurrence:
        return QStringLiteral("repeat");
    case EditorPopover::Kind::options:
        return QStringLiteral("options");
    default:
        return {};
    }
}

void EditorPopoverHost::follow() {
    const std::optional<EditorPopover>& active = actions_.navigation().presentation().activePopover();
    if (active == shown_)
        return;
    if (content_)
        content_->deleteLater();
    content_ = nullptr;
    shown_.reset();
    if (active && active->anchor == EditorPopover::Anchor::gutterButton) {
        // The row's own button shows it.
    } else if (active &&
               (active->kind == EditorPopover::Kind::when || active->kind == EditorPopover::Kind::deadline)) {
        shown_ = active;
        content_ = DateFieldPopover::make(actions_, *active).release();
    } else if (active && active->kind == EditorPopover::Kind::recurrence) {
        // A task that is gone has no form: nothing is shown.
        if (std::unique_ptr<RepeatPaneForm> pane = RepeatEditorHost::editor(actions_, *active)) {
            shown_ = active;
            content_ = pane.release();
        }
    } else if (active && active->kind == EditorPopover::Kind::options) {
        if (const std::optional<TaskItem> task = actions_.store().task(active->anchorTaskId)) {
            shown_ = active;
            WorkspaceActions* commands = &actions_;
            content_ = new TaskOptionsPaneModel(
                actions_, *task,
                [commands] { commands->navigation().presentation().setActivePopover(std::nullopt); },
                templates_);
        }
    }
    // The editor's bar takes the new content before the window's layer decides whether to show it.
    followEditor();
    emit contentChanged();
}

void EditorPopoverHost::followEditor() {
    const std::optional<ID<TaskItem>> expanded = actions_.navigation().expandedTaskId();
    const bool inEditor = shown_ && expanded == shown_->anchorTaskId;
    if (inEditor == inEditor_)
        return;
    inEditor_ = inEditor;
    emit inEditorChanged();
}

QRectF EditorPopoverHost::layerFrame(QSizeF size, QSizeF area) const {
    return PickerPlacement::centred(size, QRectF(QPointF(0, 0), area), layerTop).value_or(QRectF());
}

void EditorPopoverHost::dismissed() {
    PresentationStore& presentation = actions_.navigation().presentation();
    if (shown_ && presentation.activePopover() == shown_)
        presentation.setActivePopover(std::nullopt);
}

} // namespace vorlenk
