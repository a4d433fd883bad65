#include "VorlenkUI/ListMenus/PlanDialogs.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/PlanCommands.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

namespace vorlenk {

PlanDialogs::PlanDialogs(WorkspaceActions& actions, QObject* parent) : QObject(parent), actions_(actions) {
    PresentationStore& presentation = actions_.navigation().presentation();
    connect(&presentation, &PresentationStore::planEditorChanged, this, &PlanDialogs::followEditorTarget);
    connect(&presentation, &PresentationStore::planPendingDeletionChanged, this,
            &PlanDialogs::deletionChanged);
    followEditorTarget();
}

void PlanDialogs::followEditorTarget() {
    const std::optional<PlanEditorTarget>& target = actions_.navigation().presentation().planEditor();
    if (target == shownTarget_)
        return;
    shownTarget_ = target;
    if (editor_)
        editor_->deleteLater();
    editor_ = nullptr;
    if (target) {
        const std::optional<Plan> plan =
            target->editing ? actions_.store().plan(*target->editing) : std::nullopt;
        editor_ = new PlanEditorModel(*target, plan, this);
    }
    emit editorChanged();
}

bool PlanDialogs::isDeletePending() const {
    return actions_.navigation().presentation().planPendingDeletion().has_value();
}

QString PlanDialogs::deleteTitle() const {
    const std::optional<ID<Plan>>& pending = actions_.navigation().presentation().planPendingDeletion();
    const std::optional<Plan> plan = pending ? actions_.store().plan(*pending) : std::nullopt;
    return uiText("plan.delete.title", "Delete “%@”?")
        .replace(QStringLiteral("%@"), plan ? plan->name : QString());
}

QString PlanDialogs::deleteMessage() {
    return uiText("plan.delete.message", "The tasks and projects in it are not deleted.");
}

QString PlanDialogs::deleteConfirmTitle() {
    return uiText("plan.delete.confirm", "Delete Plan");
}

QString PlanDialogs::deleteCancelTitle() {
    return uiText("plan.delete.cancel", "Cancel");
}

QVariantMap PlanDialogs::editorTexts() {
    return {{QStringLiteral("name"), uiText("plan.editor.name", "Plan Name:")},
            {QStringLiteral("namePlaceholder"), uiText("plan.editor.namePlaceholder", "Name")},
            {QStringLiteral("glyph"), uiText("plan.editor.glyph", "Glyph")},
            {QStringLiteral("includeDue"), uiText("plan.editor.includeDue", "Include any due task")},
            {QStringLiteral("includeDueHint"),
             uiText("plan.editor.includeDueHint",
                    "Overdue tasks and tasks due soon are listed even when they are not in the plan.")},
            {QStringLiteral("cancel"), uiText("plan.editor.cancel", "Cancel")},
            {QStringLiteral("ok"), uiText("plan.editor.ok", "OK")}};
}

bool PlanDialogs::commitEditor() {
    return editor_ && editor_->commit(actions_);
}

void PlanDialogs::cancelEditor() {
    PlanEditorModel::cancel(actions_);
}

void PlanDialogs::confirmDelete() {
    const std::optional<ID<Plan>> pending = actions_.navigation().presentation().planPendingDeletion();
    if (pending)
        actions_.plans().deletePlan(*pending);
}

void PlanDialogs::cancelDelete() {
    actions_.navigation().presentation().setPlanPendingDeletion(std::nullopt);
}

} // namespace vorlenk
