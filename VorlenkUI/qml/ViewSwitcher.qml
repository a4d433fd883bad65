// The row of view buttons; the model marks the shown view and names every button.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    id: switcher
    required property QtObject shell

    implicitHeight: buttons.implicitHeight + 4
    radius: 7
    color: "transparent"
    border.color: palette.mid
    border.width: 1
    Accessible.role: Accessible.ToolBar
    Accessible.name: shell.switcherLabel

    RowLayout {
        id: buttons
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2

        Repeater {
            model: switcher.shell.switcherButtons

            delegate: ToolButton {
                required property var modelData
                objectName: modelData.identifier
                Layout.fillWidth: true
                Layout.minimumHeight: 30
                text: modelData.symbol
                font.pixelSize: 16
                checkable: false
                highlighted: modelData.selected
                ToolTip.visible: hovered
                ToolTip.text: modelData.title
                Accessible.role: Accessible.Button
                Accessible.name: modelData.title
                Accessible.checked: modelData.selected
                onClicked: switcher.shell.selectView(modelData.view)

                Shortcut {
                    sequence: modelData.shortcut
                    onActivated: switcher.shell.selectView(modelData.view)
                }
            }
        }
    }
}
