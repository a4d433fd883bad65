// The tag picker (TagPicker): a search field, the tags every target carries as removable chips, the
// other matching tags as chips that add them (the highlighted one outlined), and the row that creates a
// tag of the typed name. Arrows, Return and Escape go to the picker. Layout and bindings only.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.RowParts
import Vorlenk.TaskEditor

Column {
    id: root
    property TagPicker picker: null

    objectName: "tag-picker"
    width: 280
    spacing: 8
    Accessible.role: Accessible.Grouping

    TextField {
        id: search
        objectName: "tag-search"
        width: root.width
        text: root.picker ? root.picker.query : ""
        placeholderText: root.picker ? root.picker.searchTitle : ""
        Accessible.name: root.picker ? root.picker.searchLabel : ""
        onTextEdited: root.picker.query = text
        onAccepted: root.picker.submit()
        Keys.onUpPressed: root.picker.move(-1)
        Keys.onDownPressed: root.picker.move(1)
        Keys.onEscapePressed: root.picker.cancel()
        // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
        // qmllint disable
        onVisibleChanged: if (visible) Qt.callLater(() => search.forceActiveFocus())
        Component.onCompleted: Qt.callLater(() => search.forceActiveFocus())
        // qmllint enable
    }

    Flow {
        visible: root.picker !== null && root.picker.sharedChips.length > 0
        width: root.width
        spacing: 4
        Repeater {
            model: root.picker ? root.picker.sharedChips : []
            delegate: TagChip {
                id: shared
                required property var modelData
                chip: modelData
                onRemoveClicked: root.picker.removeShared(shared.modelData.id)
            }
        }
    }

    Flow {
        width: root.width
        spacing: 4
        Repeater {
            model: root.picker ? root.picker.candidateChips : []
            delegate: AbstractButton {
                id: candidate
                required property var modelData
                required property int index
                objectName: "tag-candidate"
                implicitWidth: implicitContentWidth
                implicitHeight: implicitContentHeight
                focusPolicy: Qt.NoFocus
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                onClicked: root.picker.pickCandidate(candidate.index)
                contentItem: TagChip {
                    chip: candidate.modelData
                }
                background: Rectangle {
                    radius: height / 2
                    color: "transparent"
                    border.width: root.picker && root.picker.highlighted === candidate.index ? 1.5 : 0
                    border.color: palette.highlight
                }
            }
        }
    }

    AbstractButton {
        id: create
        objectName: "tag-create"
        visible: root.picker !== null && root.picker.canCreate
        width: root.width
        focusPolicy: Qt.NoFocus
        Accessible.role: Accessible.Button
        Accessible.name: root.picker ? root.picker.createTitle : ""
        onClicked: root.picker.create()
        contentItem: Row {
            spacing: 6
            leftPadding: 8
            topPadding: 4
            bottomPadding: 4
            SymbolIcon { name: "plus"; size: 11; color: palette.windowText; anchors.verticalCenter: parent.verticalCenter }
            Label { textFormat: Text.PlainText; text: root.picker ? root.picker.createTitle : "" }
        }
        background: Rectangle {
            radius: 6
            color: root.picker && root.picker.highlighted === root.picker.candidateChips.length
                   ? Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b, 0.85) : "transparent"
        }
    }
}
