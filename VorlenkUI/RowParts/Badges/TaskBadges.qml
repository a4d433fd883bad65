// The indicators beside a task row's caption, as the badge group model lists them: dated badges, the
// repeat chip, and the notes and attachment badges, which are buttons when the row can reveal what they
// stand for. Emits toggled(kind) for a click or Space/Return on such a button.
import QtQuick
import QtQuick.Layouts
import Vorlenk.Design

RowLayout {
    id: root
    property var badges: []
    property real fontSize: 11

    signal toggled(string kind)

    objectName: "task-badges"
    spacing: 6

    Repeater {
        model: root.badges

        delegate: Loader {
            id: slot
            required property var modelData
            Layout.alignment: Qt.AlignVCenter
            // The chip gives up width in a crowded row but never grows past its summary.
            Layout.fillWidth: modelData.isChip
            Layout.minimumWidth: modelData.isChip ? 16 : implicitWidth
            Layout.maximumWidth: modelData.isChip ? implicitWidth : Number.POSITIVE_INFINITY
            sourceComponent: modelData.isChip ? chip : badge

            // A Loader makes each badge: the linter of Qt 6.4 sees the ids around it only in bound
            // components, and a Loader of Qt 6.4 cannot make a bound one.
            // qmllint disable unqualified
            Component {
                id: chip
                RepeatChip {
                    summary: slot.modelData.text
                    label: slot.modelData.label
                    fontSize: root.fontSize
                    textColor: slot.modelData.color
                    fillColor: slot.modelData.fillColor
                }
            }
            Component {
                id: badge
                Item {
                    id: face
                    objectName: slot.modelData.objectName
                    implicitWidth: line.implicitWidth
                    implicitHeight: line.implicitHeight
                    // A row is walked by the arrows inside its list: its badges are no Tab stops, which
                    // would walk the rows' badges out of their order on screen. Their press action stays.
                    activeFocusOnTab: false
                    Accessible.role: slot.modelData.isButton ? Accessible.Button : Accessible.StaticText
                    Accessible.name: slot.modelData.label
                    Accessible.onPressAction: if (slot.modelData.isButton) root.toggled(slot.modelData.kind)

                    Row {
                        id: line
                        spacing: 2
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: slot.modelData.symbol
                            size: root.fontSize
                            color: slot.modelData.color
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            visible: slot.modelData.text !== ""
                            text: slot.modelData.text
                            font.pixelSize: root.fontSize
                            color: slot.modelData.color
                        }
                    }
                    // The focus ring and the pointer's handler are made only where they are wanted:
                    // most badges are neither focused nor buttons.
                    PartSlot {
                        active: face.activeFocus

                        Rectangle {
                            anchors.fill: face
                            anchors.margins: -2
                            color: "transparent"
                            border.color: slot.modelData.color
                            radius: 3
                        }
                    }
                    PartSlot {
                        active: slot.modelData.isButton === true

                        MouseArea {
                            anchors.fill: face
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.toggled(slot.modelData.kind)
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
