/*
 * Switches the notes between rendered preview and text editor by following the focused field: a
 * click or focus on the preview starts editing and asks for the notes field, and leaving that
 * field ends it.
 */
#include "VorlenkUI/TaskEditor/Notes/NotesEditor.h"

#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/TaskEditor/Notes/NoteRendering.h"

namespace vorlenk {

NotesEditor::NotesEditor(std::function<QString()> text, SetField setField, Later later, QObject* parent)
    : QObject(parent), text_(std::move(text)), setField_(std::move(setField)), later_(std::move(later)) {}

QString NotesEditor::placeholder() {
    return uiText("editor.notesPlaceholder", "Notes");
}

QString NotesEditor::label() {
    return uiText("editor.notes", "Notes");
}

QVariantList NotesEditor::blocks(const QString& text) const {
    return NoteRendering::variants(NoteRendering::layout(NoteDocument::parsing(text)));
}

void NotesEditor::previewClicked() {
    // Editing is turned on before focus is requested, because the text editor must be shown to
    // receive it.
    setEditing(true);
    setField_(EditorField::of(EditorField::Kind::notes));
}

void NotesEditor::fieldChanged(const std::optional<EditorField>& old, const std::optional<EditorField>& now) {
    using Kind = EditorField::Kind;
    if (now && now->kind == Kind::notesPreview) {
        setEditing(true);
        // Focus arriving on the rendered notes (by Tab) lands in the text editor once it is shown.
        const SetField setField = setField_;
        // The step holds its own copy of the setter, so it does not depend on this object still
        // existing.
        later_([setField] { setField(EditorField::of(Kind::notes)); });
        return;
    }
    if (now && now->kind == Kind::notes) {
        setEditing(true);
        return;
    }
    // Moves between other fields, such as title to tags, leave the state alone.
    if (old && old->kind == Kind::notes)
        setEditing(false);
}

void NotesEditor::setEditing(bool editing) {
    if (editing == isEditing_)
        return;
    isEditing_ = editing;
    emit isEditingChanged();
}

} // namespace vorlenk

#include "moc_NotesEditor.cpp"
