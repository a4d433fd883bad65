/*
 * Holds a plan's fields while they are edited and hands them to PlanCommands on OK. The
 * constructor fills them from the plan or from defaults, the setters change and announce them, and
 * commit creates or updates by the target. The setters touch only this object, so typing reaches
 * the stored plan through commit alone.
 */
#include "VorlenkUI/ListMenus/PlanEditorModel.h"

#include "VorlenkCore/Records/PlanOptions.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/PlanCommands.h"
#include "VorlenkUI/Model/CollectionIcon.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

PlanEditorModel::PlanEditorModel(PlanEditorTarget target, const std::optional<Plan>& plan, QObject* parent)
    : QObject(parent), target_(std::move(target)) {
    if (plan) {
        name_ = plan->name;
        // A plan without a glyph stays without one here, so saving it untouched does not store the
        // default that glyphSymbol displays for it.
        glyph_ = plan->glyph;
        includeDue_ = PlanOptions::fromJson(plan->optionsJSON).includeDue;
    } else {
        glyph_ = defaultGlyph;
    }
}

void PlanEditorModel::setName(const QString& name) {
    if (name_ == name)
        return;
    name_ = name;
    emit nameChanged();
}

void PlanEditorModel::setGlyph(std::optional<QString> glyph) {
    if (glyph_ == glyph)
        return;
    glyph_ = std::move(glyph);
    emit glyphChanged();
}

void PlanEditorModel::setIncludeDue(bool includeDue) {
    if (includeDue_ == includeDue)
        return;
    includeDue_ = includeDue;
    emit includeDueChanged();
}

QString PlanEditorModel::title() const {
    return isNew() ? uiText("plan.editor.newTitle", "New Plan")
                   : uiText("plan.editor.editTitle", "Edit Plan");
}

QString PlanEditorModel::glyphSymbol() const {
    // Only the wanted name is lower-cased, so "Star" finds an entry spelled "star", while an entry
    // spelled with capitals would not be found.
    const QString wanted = glyph_.value_or(defaultGlyph).toLower();
    for (const CollectionIcon& icon : CollectionIcon::all())
        if (icon.lucide == wanted)
            return icon.sfSymbol;
    return defaultGlyph;
}

QVariantList PlanEditorModel::glyphChoices() {
    QVariantList choices;
    for (const CollectionIcon& icon : CollectionIcon::all())
        choices << QVariantMap{{QStringLiteral("lucide"), icon.lucide},
                               {QStringLiteral("symbol"), icon.sfSymbol},
                               {QStringLiteral("label"), icon.label}};
    return choices;
}

bool PlanEditorModel::commit(PlanCommands& plans) const {
    if (!canCommit())
        return false;
    // The target decides, not whether a plan was found: a target whose plan is gone still goes to
    // updatePlan. Dereferencing target_.editing relies on it being set whenever isCreate is false.
    if (isNew())
        return plans.createPlan(trimmedName(), glyph_, includeDue_);
    // The update is issued even when nothing changed; an absent glyph removes the plan's.
    return plans.updatePlan(*target_.editing, trimmedName(), FieldChange<QString>::set(glyph_), includeDue_);
}

void PlanEditorModel::cancel(PlanCommands& plans) {
    plans.dismissPlanEditor();
}

} // namespace vorlenk

#include "moc_PlanEditorModel.cpp"
