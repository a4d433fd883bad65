// The row of view buttons; the model marks the shown view and names every button.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Shell

Rectangle {
    id: switcher
    required property ViewSwitcherModel model

    implicitHeight: buttons.implicitHeight + 4
    radius: 7
    color: "transparent"
    border.color: palette.mid
    border.width: 1
    Accessible.role: Accessible.ToolBar
    Accessible.name: switcher.model.label
    objectName: "view-switcher"
    readonly property color secondaryInk: Chrome.secondary

    RowLayout {
        id: buttons
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2

        Repeater {
            model: switcher.model.buttons

            delegate: AbstractButton {
                id: button
                required property var modelData
                objectName: button.modelData.identifier
                Layout.fillWidth: true
                Layout.minimumHeight: 30
                hoverEnabled: true
                checkable: false
                ToolTip.visible: hovered
                ToolTip.text: button.modelData.title
                Accessible.role: Accessible.Button
                Accessible.name: button.modelData.title
                Accessible.checked: button.modelData.selected
                onClicked: switcher.model.select(button.modelData.view)

                // The whole rounded rectangle takes the click, not only the icon.
                background: Rectangle {
                    radius: 5
                    // Reading a palette ink first makes the fill follow a switch between light and dark.
                    color: (Chrome.primary, switcher.model.fill(button.modelData.selected, button.hovered))
                }
                contentItem: Item {
                    implicitWidth: 20
                    implicitHeight: 20

                    PaintedIcon {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        glyph: button.modelData.icon
                        ink: button.modelData.selected ? palette.windowText : switcher.secondaryInk
                    }
                }

                Shortcut {
                    sequence: button.modelData.shortcut
                    onActivated: switcher.model.select(button.modelData.view)
                }
            }
        }
    }
}
