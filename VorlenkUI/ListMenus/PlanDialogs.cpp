#include "VorlenkUI/ListMenus/PlanDialogs.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/PlanCommands.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

namespace vorlenk {

PlanDialogs::PlanDialogs(CommandContext& context, PlanCommands& plans, QObject* parent)
    : QObject(parent), context_(context), plans_(plans) {
    PresentationStore& presentation = context_.editorNavigation().presentation();
    connect(&presentation, &PresentationStore::planEditorChanged, this, &PlanDialogs::followEditorTarget);
    connect(&presentation, &PresentationStore::planPendingDeletionChanged, this,
            &PlanDialogs::deletionChanged);
    followEditorTarget();
}

void PlanDialogs::followEditorTarget() {
    const std::optional<PlanEditorTarget>& target = context_.editorNavigation().presentation().planEditor();
    if (target == shownTarget_)
        return;
    shownTarget_ = target;
    if (editor_)
        editor_->deleteLater();
    editor_ = nullptr;
    if (target) {
        const std::optional<Plan> plan =
            target->editing ? context_.store().plan(*target->editing) : std::nullopt;
        editor_ = new PlanEditorModel(*target, plan, this);
    }
    emit editorChanged();
}

bool PlanDialogs::isDeletePending() const {
    return context_.editorNavigation().presentation().planPendingDeletion().has_value();
}

QString PlanDialogs::deleteTitle() const {
    const std::optional<ID<Plan>>& pending = context_.editorNavigation().presentation().planPendingDeletion();
    const std::optional<Plan> plan = pending ? context_.store().plan(*pending) : std::nullopt;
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
    return editor_ && editor_->commit(plans_);
}

void PlanDialogs::cancelEditor() {
    PlanEditorModel::cancel(plans_);
}

void PlanDialogs::confirmDelete() {
    const std::optional<ID<Plan>> pending = context_.editorNavigation().presentation().planPendingDeletion();
    if (pending)
        plans_.deletePlan(*pending);
}

void PlanDialogs::cancelDelete() {
    context_.editorNavigation().presentation().setPlanPendingDeletion(std::nullopt);
}

} // namespace vorlenk

#include "moc_PlanDialogs.cpp"
