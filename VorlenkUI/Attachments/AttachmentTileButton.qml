// A small round symbol button over an attachment tile (remove, keep on this computer): a white disc
// under the symbol, its label as tooltip and accessible name, reachable by Tab and pressed by Space or
// Return.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

Item {
    id: button
    property string symbol: ""
    property color ink: "gray"
    property string label: ""

    signal activated()

    width: 14
    height: 14
    activeFocusOnTab: visible && enabled
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: button.activated()
    Keys.onSpacePressed: button.activated()
    Keys.onReturnPressed: button.activated()
    ToolTip.visible: area.containsMouse && label !== ""
    ToolTip.text: label

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 2
        height: width
        radius: width / 2
        color: "white"
    }
    SymbolIcon {
        anchors.fill: parent
        name: button.symbol
        size: button.width
        color: button.ink
    }
    // A mouse area, not a tap handler: the press stays with the button and never opens the tile below.
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.activated()
    }
}
