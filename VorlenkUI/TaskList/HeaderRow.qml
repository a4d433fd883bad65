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
        onAccepted: header.list.renameHeader(header.entry.id, text)
        Keys.onEscapePressed: header.list.cancelHeaderRename()
        Component.onCompleted: if (header.editing) forceActiveFocus()
        onVisibleChanged: if (visible) forceActiveFocus()
    }
}
