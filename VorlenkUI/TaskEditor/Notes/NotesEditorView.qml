// The notes of the inline editor: the Markdown source in a plain-text editor while editing or while
// empty, else the notes rendered with live checkboxes. A click on the rendered notes, or the focus
// arriving on them, switches to the text editor (NotesEditor). Layout and bindings only.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.TaskEditor

Item {
    id: root
    // The inline editor, or any host that offers the same (the project details band).
    property NotesEditorHost editor: null
    // How far the notes sit in from the leading edge: under the title in the inline editor.
    property real indent: 28
    readonly property NotesEditor notes: editor ? editor.notesEditor : null
    readonly property string text: editor ? editor.notesText : ""
    readonly property bool rendered: notes !== null && (notes.isEditing, notes.showsRendered(text))
    // Whether the text still holds an edit to undo or redo.
    readonly property bool holdsHistory: area.canUndo || area.canRedo

    implicitHeight: rendered ? preview.implicitHeight : Math.max(22, area.implicitHeight)

    TextArea {
        id: area
        objectName: "task-notes"
        visible: !root.rendered
        x: root.indent
        width: root.width - root.indent
        text: root.text
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        // Plain paragraphs keep their font from one face to the other.
        font: Interface.notesFont
        leftPadding: 0
        topPadding: 2
        bottomPadding: 2
        background: Item {}
        placeholderText: root.notes ? root.notes.placeholder : ""
        Accessible.name: root.notes ? root.notes.label : ""
        onTextChanged: if (root.editor && text !== root.text) root.editor.setNotes(text)
        onActiveFocusChanged: {
            // The caret arrives at the end of the notes, to go on writing; a click then places it.
            if (activeFocus)
                cursorPosition = length
            activeFocus ? root.editor.focusGained("notes") : root.editor.focusLost("notes")
        }
        // Tab and Shift+Tab go on to the editor's other controls, as in every other field; the notes
        // never take a tab character from them.
        Keys.onTabPressed: (event) => {
            const next = area.nextItemInFocusChain(true)
            if (next !== null)
                next.forceActiveFocus(Qt.TabFocusReason)
            event.accepted = true
        }
        Keys.onBacktabPressed: (event) => {
            const previous = area.nextItemInFocusChain(false)
            if (previous !== null)
                previous.forceActiveFocus(Qt.BacktabFocusReason)
            event.accepted = true
        }
        Keys.onReturnPressed: (event) => {
            if (event.modifiers & Qt.ControlModifier) {
                root.editor.commandReturn()
                event.accepted = true
            } else {
                event.accepted = false
            }
        }
        Connections {
            target: root.editor
            function onFieldChanged() {
                if (root.editor.field === "notes")
                    // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
                    // qmllint disable
                    Qt.callLater(() => { if (area.visible) area.forceActiveFocus() })
                    // qmllint enable
            }
        }
    }

    FocusScope {
        id: preview
        objectName: "task-notes-preview"
        visible: root.rendered
        x: root.indent
        width: root.width - root.indent
        implicitHeight: note.implicitHeight
        activeFocusOnTab: true
        Accessible.role: Accessible.Grouping
        Accessible.name: root.notes ? root.notes.label : ""
        onActiveFocusChanged: if (activeFocus) root.editor.focusGained("notesPreview")

        // The whole rectangle takes the click; the checkboxes take their own first.
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.IBeamCursor
            onClicked: root.notes.previewClicked()
        }
        MarkdownNoteView {
            id: note
            width: parent.width
            blocks: root.rendered ? root.notes.blocks(root.text) : []
            onToggled: (index) => root.editor.toggleNoteCheckbox(index)
        }
    }
}
