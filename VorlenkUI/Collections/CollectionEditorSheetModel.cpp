#include "VorlenkUI/Collections/CollectionEditorSheetModel.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Collections/CollectionIconPicker.h"
#include "VorlenkUI/Collections/RuleVocabulary.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/CollectionCommands.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

namespace vorlenk {

CollectionEditorSheetModel::CollectionEditorSheetModel(CommandContext& context,
                                                       CollectionCommands& collections, QObject* parent)
    : QObject(parent), context_(context), collections_(collections) {
    connect(&context_.editorNavigation().presentation(), &PresentationStore::collectionEditorChanged, this,
            &CollectionEditorSheetModel::followTarget);
    followTarget();
}

void CollectionEditorSheetModel::followTarget() {
    const std::optional<CollectionEditorTarget>& target =
        context_.editorNavigation().presentation().collectionEditor();
    if (target == shownTarget_)
        return;
    shownTarget_ = target;
    if (rules_)
        rules_->deleteLater();
    if (editor_)
        editor_->deleteLater();
    rules_ = nullptr;
    editor_ = nullptr;
    if (target) {
        const std::optional<TaskCollection> original =
            target->editing ? context_.store().collection(*target->editing) : std::nullopt;
        editor_ = new CollectionEditorModel(*target, original, context_.store().today(), this);
        // The rows go with their editor: they are its children.
        rules_ = new CollectionRuleRows(*editor_, context_.store(), editor_);
        connect(editor_, &CollectionEditorModel::iconChanged, this, &CollectionEditorSheetModel::iconChanged);
    }
    emit editorChanged();
    emit iconChanged();
}

QString CollectionEditorSheetModel::title() const {
    if (!editor_ || editor_->isNew())
        return uiText("collection.editor.newTitle", "New Collection");
    return uiText("collection.editor.editTitle", "Edit Collection");
}

void CollectionEditorSheetModel::setReduced(bool reduced) {
    if (reduced == reduced_)
        return;
    reduced_ = reduced;
    emit reducedChanged();
}

QString CollectionEditorSheetModel::iconSymbol() const {
    return CollectionIconPicker::symbol(editor_ ? editor_->icon() : std::nullopt);
}

QString CollectionEditorSheetModel::iconValue() const {
    return CollectionIconPicker::accessibleValue(editor_ ? editor_->icon() : std::nullopt);
}

QVariantList CollectionEditorSheetModel::iconChoices() {
    return CollectionIconPicker::choices();
}

QVariantList CollectionEditorSheetModel::logicChoices() {
    QVariantList choices;
    for (CollectionMatchLogic logic : {CollectionMatchLogic::all, CollectionMatchLogic::any})
        choices << QVariantMap{{QStringLiteral("value"), toRaw(logic)},
                               {QStringLiteral("title"), RuleVocabulary::logicLabel(logic)}};
    return choices;
}

QVariantMap CollectionEditorSheetModel::texts() {
    return {
        {QStringLiteral("unsupported"), uiText("collection.editor.unsupported",
                                               "This collection uses a rule this version of Vorlenk doesn’t "
                                               "understand. It can be viewed but not changed here.")},
        {QStringLiteral("name"), uiText("collection.editor.name", "Collection Name:")},
        {QStringLiteral("namePlaceholder"), uiText("collection.editor.namePlaceholder", "Name")},
        {QStringLiteral("nameLabel"), uiText("collection.editor.nameLabel", "Collection Name")},
        {QStringLiteral("icon"), CollectionIconPicker::accessibleLabel()},
        {QStringLiteral("matchPrefix"), uiText("collection.editor.matchPrefix", "Contains tasks that match")},
        {QStringLiteral("matchLabel"), uiText("collection.editor.matchLabel", "Match")},
        {QStringLiteral("matchSuffix"), uiText("collection.editor.matchSuffix", "of the following:")},
        {QStringLiteral("rules"), uiText("collection.editor.rules", "Rules")},
        {QStringLiteral("noRules"),
         uiText("collection.editor.noRules", "No rules — this collection matches no tasks.")},
        {QStringLiteral("addRule"), uiText("collection.editor.addRule", "Add Rule")},
        {QStringLiteral("reducedHint"),
         uiText("collection.editor.reducedHint", "Rules are edited in the full editor.")},
        {QStringLiteral("cancel"), uiText("collection.editor.cancel", "Cancel")},
        {QStringLiteral("ok"), uiText("collection.editor.ok", "OK")},
    };
}

bool CollectionEditorSheetModel::commit() {
    if (!editor_)
        return false;
    // The command layer closes the editor once the save succeeded (or there was nothing to save).
    return collections_.saveCollectionEditor(*editor_);
}

void CollectionEditorSheetModel::cancel() {
    context_.editorNavigation().presentation().setCollectionEditor(std::nullopt);
}

void CollectionEditorSheetModel::addRule() {
    if (editor_ && !editor_->isReadOnly())
        editor_->addRow();
}

} // namespace vorlenk

#include "moc_CollectionEditorSheetModel.cpp"
