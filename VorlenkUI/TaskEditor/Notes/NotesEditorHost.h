#pragma once

#include "VorlenkUI/TaskEditor/Notes/NotesEditor.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// Whoever edits a text's notes in place, as the notes view binds it: the inline task editor, or a project's
// details band. It hands out the notes' face (source or rendered), the notes as typed so far, the control
// that has the keyboard, and takes the typed text, the controls' focus, Command-Return and the ticks of
// the rendered checkboxes. Main thread only.
class NotesEditorHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its editor")
    Q_PROPERTY(vorlenk::NotesEditor* notesEditor READ notesEditorObject CONSTANT)
    Q_PROPERTY(QString notesText READ notesText NOTIFY notesTextChanged)
    // The control that has the keyboard, as its token ("notes", "notesPreview", …); empty for none.
    Q_PROPERTY(QString field READ fieldToken NOTIFY fieldChanged)

public:
    using QObject::QObject;

    virtual NotesEditor* notesEditorObject() = 0;
    virtual QString notesText() const = 0;
    virtual QString fieldToken() const = 0;

    Q_INVOKABLE virtual void setNotes(const QString& text) = 0;
    // A control took or left the keyboard.
    Q_INVOKABLE virtual void focusGained(const QString& token) = 0;
    Q_INVOKABLE virtual void focusLost(const QString& token) = 0;
    Q_INVOKABLE virtual void commandReturn() = 0;
    // A rendered checkbox of the notes was ticked or unticked.
    Q_INVOKABLE virtual void toggleNoteCheckbox(int index) = 0;

signals:
    void notesTextChanged();
    void fieldChanged();
};

} // namespace vorlenk
