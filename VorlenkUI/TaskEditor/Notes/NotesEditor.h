#pragma once

#include "VorlenkUI/TaskEditor/EditorField.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace vorlenk {

// The notes field of the inline editor, with two faces: the Markdown source in a plain-text editor while
// the user edits, and the notes rendered (with live checkboxes) at rest when they are not empty. The text
// itself is its host's; this keeps only whether it is editing, and follows the editor's focus: focus
// arriving on the rendered notes lands in the text editor, and focus leaving the text editor brings the
// rendered face back. Main thread only.
class NotesEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its editor")
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY isEditingChanged)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)

public:
    // `text` reads the host's notes; `setField` moves the editor's focus.
    using SetField = std::function<void(std::optional<EditorField>)>;
    // `later` runs a step after the current update.
    using Later = std::function<void(std::function<void()>)>;

    NotesEditor(std::function<QString()> text, SetField setField, Later later, QObject* parent = nullptr);

    bool isEditing() const { return isEditing_; }
    static QString placeholder();
    static QString label();

    // The rendered face shows while not editing and the notes hold at least one character.
    Q_INVOKABLE bool showsRendered(const QString& text) const { return !isEditing_ && !text.isEmpty(); }
    // The blocks of the rendered face (NoteRendering), parsed afresh from the text.
    Q_INVOKABLE QVariantList blocks(const QString& text) const;
    // A click on the rendered notes outside a checkbox: editing, with the focus in the text editor.
    Q_INVOKABLE void previewClicked();

    // The editor's focus moved from `old` to `now`.
    void fieldChanged(const std::optional<EditorField>& old, const std::optional<EditorField>& now);

signals:
    void isEditingChanged();

private:
    void setEditing(bool editing);

    std::function<QString()> text_;
    SetField setField_;
    Later later_;
    bool isEditing_ = false;
};

} // namespace vorlenk
