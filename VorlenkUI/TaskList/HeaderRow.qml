// A header of a project's tasks: its bold title over a hairline; while it is being renamed, a plain
// field in the same font (Return saves, Escape keeps the old title). Layout and bindings only.
import QtQuick
import QtQuick.Controls
import Vorlenk.TaskList

Item {
    id: header
    required property var entry
    required property TaskListViewModel list
    property bool editing: false

    objectName: "header-row"
    implicitHeight: editing ? field.implicitHeight + 8 : entry.topPadding + title.implicitHeight + 4 + 1 + 4
    Accessible.role: Accessible.Heading
    Accessible.name: entry.title

    Label {
        id: title
        objectName: "header-title"
        visible: !header.editing
        y: header.entry.topPadding
        width: parent.width
        text: header.entry.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.family: header.entry.fontFamily
        font.pixelSize: header.entry.fontSize
        font.bold: true
        color: header.entry.placeholder ? Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.55)
                                         : palette.windowText
    }
    Rectangle {
        visible: !header.editing
        anchors.top: title.bottom
        anchors.topMargin: 4
        width: parent.width
        height: 1
        color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.1)
    }
    TextField {
        id: field
        objectName: "header-title-field"
        visible: header.editing
        y: 4
        width: parent.width
        text: header.entry.draft
        placeholderText: header.entry.fieldPlaceholder
        font.family: header.entry.fontFamily
        font.pixelSize: header.entry.fontSize
        font.bold: true
        background: null
        Accessible.name: header.entry.fieldPlaceholder
        // The field takes its Return itself: let through, it would reach the list once the field is put
        // away, and start a new task there.
        function submit(event: KeyEvent) {
            event.accepted = true
            header.list.gestures.renameHeader(header.entry.id, text)
        }
        Keys.onReturnPressed: (event) => field.submit(event)
        Keys.onEnterPressed: (event) => field.submit(event)
        Keys.onEscapePressed: header.list.gestures.cancelHeaderRename()
        Component.onCompleted: if (header.editing) forceActiveFocus()
        // Put away, the field lets go of the keyboard, which would otherwise go on typing into it unseen.
        onVisibleChanged: {
            if (visible)
                forceActiveFocus()
            else if (activeFocus)
                focus = false
        }
    }
}
