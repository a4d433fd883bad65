// The chevron of a row's disclosure: right while collapsed, down while open, centred in a frame as wide
// as its owner asks. It has no action of its own; its owner's button holds it.
import QtQuick
import Vorlenk.Design
import Vorlenk.RowParts

Item {
    id: root
    property bool isCollapsed: true
    property real size: RowPartStyle.captionSize
    property color ink: RowPartStyle.secondary(palette.windowText)
    implicitWidth: size + 4
    implicitHeight: size + 4

    SymbolIcon {
        objectName: "disclosure-chevron"
        anchors.centerIn: parent
        name: "chevron.right"
        size: root.size
        color: root.ink
        rotation: RowPartStyle.chevronRotation(root.isCollapsed)
    }
}
