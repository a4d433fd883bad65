/*
 * Keeps one piece of popover content in step with the window's active popover. A change of the
 * active popover runs follow(), which drops the old content, builds the new one by kind and then
 * announces it; a change of the task open in the editor runs followEditor(), which just recomputes
 * where the content belongs. shown_ records the popover the content was built for and stays empty
 * when nothing was built. Closing starts at the other end: dismissed() and the close callbacks
 * given to the panes clear the active popover in the presentation store, and follow() then takes
 * the content down.
 */
#include "VorlenkUI/RepeatEditor/EditorPopoverHost.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Design/Picker/PickerPlacement.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"
#include "VorlenkUI/Popovers/DateFieldPopover.h"
#include "VorlenkUI/RepeatEditor/RepeatEditorHost.h"

namespace vorlenk {

EditorPopoverHost::EditorPopoverHost(CommandContext& context, EditingCommands& editing,
                                     StatusGroupCommands& statusGroups, SeriesCommands& series,
                                     CompletionCommands& completion,
                                     FollowUpTemplatesMenu::ServiceSource templates, QObject* parent)
    : QObject(parent), context_(context), editing_(editing), statusGroups_(statusGroups), series_(series),
      completion_(completion), templates_(std::move(templates)) {
    connect(&context_.editorNavigation().presentation(), &PresentationStore::activePopoverChanged, this,
            &EditorPopoverHost::follow);
    connect(&context_.editorNavigation().editorChanges(), &EditorChanges::expandedTaskIdChanged, this,
            &EditorPopoverHost::followEditor);
    // Picks up a popover that was already open before the connections above existed.
    follow();
}

EditorPopoverHost::~EditorPopoverHost() {
    // Deletes at once, since no later follow() will run to do it; if the content is already gone
    // the QPointer gives null, which delete ignores.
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

QString EditorPopoverHost::title() const {
    if (!content_ || !shown_)
        return {};
    switch (shown_->kind) {
    case EditorPopover::Kind::when:
        return uiText("editor.when", "When");
    case EditorPopover::Kind::deadline:
        return uiText("editor.deadline", "Deadline");
    case EditorPopover::Kind::recurrence:
        return uiText("editor.repeat", "Repeat");
    case EditorPopover::Kind::options:
        return uiText("taskOptions.button", "Options");
    default:
        return {};
    }
}

void EditorPopoverHost::follow() {
    const std::optional<EditorPopover>& active = context_.editorNavigation().presentation().activePopover();
    // A repeated signal for the popover already shown must not rebuild it, or unsaved edits in the
    // pane would be lost.
    if (active == shown_)
        return;
    if (content_)
        content_->deleteLater();
    content_ = nullptr;
    shown_.reset();
    // Has to be tested first: a When popover anchored at the gutter button would otherwise match
    // the next branch and get content here too.
    if (active && active->anchor == EditorPopover::Anchor::gutterButton) {
        // The row's own button shows it.
    } else if (active &&
               (active->kind == EditorPopover::Kind::when || active->kind == EditorPopover::Kind::deadline)) {
        shown_ = active;
        content_ = DateFieldPopover::make(context_, editing_, statusGroups_, *active).release();
    } else if (active && active->kind == EditorPopover::Kind::recurrence) {
        // A task that is gone has no form: nothing is shown.
        if (std::unique_ptr<RepeatPaneForm> pane = RepeatEditorHost::editor(context_, series_, *active)) {
            shown_ = active;
            content_ = pane.release();
        }
    } else if (active && active->kind == EditorPopover::Kind::options) {
        if (const std::optional<TaskItem> task = context_.store().task(active->anchorTaskId)) {
            shown_ = active;
            CommandContext* window = &context_;
            content_ = new TaskOptionsPaneModel(
                context_, completion_, *task,
                [window] { window->navigation().presentation().setActivePopover(std::nullopt); }, templates_);
        }
    }
    // The editor's bar takes the new content before the window's layer decides whether to show it.
    followEditor();
    emit contentChanged();
}

void EditorPopoverHost::followEditor() {
    const std::optional<ID<TaskItem>> expanded = context_.editorNavigation().expandedTaskId();
    // With no task open in the editor, expanded is an empty optional, which equals no task id, so
    // the result is false.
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
    PresentationStore& presentation = context_.editorNavigation().presentation();
    // While a gutter button's popover is active shown_ is empty and the comparison fails, so that
    // popover stays open. The content is not touched here; follow() does that once the store
    // reports the change.
    if (shown_ && presentation.activePopover() == shown_)
        presentation.setActivePopover(std::nullopt);
}

} // namespace vorlenk

#include "moc_EditorPopoverHost.cpp"
