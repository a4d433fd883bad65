// What an editor popover's surface holds for its kind: the tag picker for tags, and for the other kinds
// the direct choices the bar offers (EditorBar.quickChoices). Layout and bindings only.
import QtQuick
import QtQuick.Controls

Item {
    id: root
    property QtObject bar: null
    property string kind: ""

    implicitWidth: kind === "tags" ? picker.implicitWidth : Math.max(180, choices.implicitWidth)
    implicitHeight: kind === "tags" ? picker.implicitHeight : choices.implicitHeight

    TagPickerView {
        id: picker
        visible: root.kind === "tags"
        picker: root.kind === "tags" && root.bar ? root.bar.tagPicker : null
    }

    Column {
        id: choices
        visible: root.kind !== "tags"
        width: parent.width
        Repeater {
            model: root.bar && root.kind !== "tags" ? root.bar.quickChoices(root.kind) : []
            delegate: ItemDelegate {
                required property var modelData
                objectName: "editor-choice-" + modelData.id
                width: choices.width
                text: modelData.title
                checkable: modelData.checked !== undefined
                checked: modelData.checked === true
                onClicked: root.bar.chooseQuick(root.kind, modelData.id)
            }
        }
    }
}
