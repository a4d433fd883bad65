// The open task row's title as a field: Return saves it, Escape drops it.
import QtQuick
import QtQuick.Controls
import Vorlenk.TaskList

TextField {
    required property TaskRow row
    objectName: "task-title-field"
    text: row.entry.draft
    placeholderText: row.entry.title
    font.family: row.entry.titleFamily
    font.pixelSize: row.entry.titleSize
    leftPadding: 2
    topPadding: 0
    bottomPadding: 0
    background: null
    Accessible.name: row.entry.title
    onAccepted: row.list.gestures.commitTitle(row.entry.id, text)
    Keys.onEscapePressed: row.list.gestures.cancelEdit(row.entry.id)
    Component.onCompleted: forceActiveFocus()
}
