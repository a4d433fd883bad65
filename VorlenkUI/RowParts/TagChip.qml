// One tag as a capsule in the tag's colour, as TagChipStyle describes it: a wash and a mixed ink at
// rest, the full colour with black or white text under the pointer, and the remove mark when the owner
// can take the tag away (removeClicked).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorlenk.Design

Rectangle {
    id: root
    property var chip: ({})
    readonly property bool hovered: hover.hovered
    readonly property color ink: hovered ? chip.hoverText : chip.restingText

    signal removeClicked()

    objectName: "tag-chip"
    implicitWidth: content.implicitWidth + 14
    implicitHeight: content.implicitHeight + 4
    radius: height / 2
    color: hovered ? chip.hoverFill : chip.restingFill
    opacity: chip.opacity
    Accessible.role: Accessible.StaticText
    Accessible.name: chip.label

    Behavior on color { ColorAnimation { duration: Interface.reduceMotion ? 0 : 120; easing.type: Easing.OutQuad } }

    HoverHandler { id: hover }

    RowLayout {
        id: content
        anchors.centerIn: parent
        spacing: 3

        Text {
            Layout.maximumWidth: 160
            text: root.chip.name
            font.pixelSize: root.chip.fontSize
            color: root.ink
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
        // Made only on chips the owner can take away: a row's chips never are.
        PartSlot {
            active: root.chip.removable === true

            Item {
                objectName: "tag-chip-remove"
                implicitWidth: 8
                implicitHeight: 8
                activeFocusOnTab: visible
                Accessible.role: Accessible.Button
                Accessible.name: root.chip.removeLabel
                Accessible.onPressAction: root.removeClicked()
                Keys.onSpacePressed: root.removeClicked()
                Keys.onReturnPressed: root.removeClicked()

                SymbolIcon {
                    anchors.fill: parent
                    name: "xmark"
                    size: 8
                    color: root.ink
                }
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -3
                    onClicked: root.removeClicked()
                }
            }
        }
    }
}
