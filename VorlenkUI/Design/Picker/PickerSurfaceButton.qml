// A control inside a picker surface in one of its three looks: a small chip, a full-width flat row or
// an icon-over-title tile. Fills and dimming come from the surface's rules; nothing animates.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

AbstractButton {
    id: control
    // PickerSurfaceInk.Chip, FlatRow or Tile.
    property int kind: PickerSurfaceInk.Chip
    // The flat row's label alignment: Qt.AlignHCenter or Qt.AlignLeft.
    property int alignment: Qt.AlignHCenter
    property string symbol: ""

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    opacity: PickerSurfaceInk.opacity(kind, enabled)
    leftPadding: PickerSurfaceInk.paddingH(kind)
    rightPadding: PickerSurfaceInk.paddingH(kind)
    topPadding: PickerSurfaceInk.paddingV(kind)
    bottomPadding: PickerSurfaceInk.paddingV(kind)
    Accessible.role: Accessible.Button
    Accessible.name: text

    // The ids below make the content built at once rather than deferred; an AbstractButton has no
    // content of its own that this would build as well.
    // qmllint disable deferred-property-id
    contentItem: Item {
        implicitWidth: control.kind === PickerSurfaceInk.Tile ? tile.implicitWidth : label.implicitWidth
        implicitHeight: control.kind === PickerSurfaceInk.Tile ? tile.implicitHeight : label.implicitHeight
        Text {
            id: label
            visible: control.kind !== PickerSurfaceInk.Tile
            anchors.verticalCenter: parent.verticalCenter
            x: control.kind === PickerSurfaceInk.FlatRow && control.alignment === Qt.AlignLeft
               ? 0 : (parent.width - width) / 2
            text: control.text
            textFormat: Text.PlainText
            color: PickerSurfaceInk.ink
            font: control.kind === PickerSurfaceInk.FlatRow ? PickerSurfaceInk.flatFont : PickerSurfaceInk.controlFont
        }
        Column {
            id: tile
            visible: control.kind === PickerSurfaceInk.Tile
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: PickerSurfaceInk.tileSpacing
            Item {
                width: Math.max(titleText.implicitWidth, 22)
                height: PickerSurfaceInk.tileIconHeight
                SymbolIcon {
                    anchors.centerIn: parent
                    name: control.symbol
                    size: PickerSurfaceInk.tileIconFont.pixelSize
                    color: PickerSurfaceInk.secondaryInk
                }
            }
            Text {
                id: titleText
                anchors.horizontalCenter: parent.horizontalCenter
                text: control.text
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: PickerSurfaceInk.ink
                font: PickerSurfaceInk.tileTitleFont
            }
        }
    }
    // qmllint enable deferred-property-id
    background: Rectangle {
        implicitWidth: control.kind === PickerSurfaceInk.Chip ? 0 : 40
        radius: PickerSurfaceInk.cornerRadius
        color: PickerSurfaceInk.fill(control.kind, control.down, control.hovered)
    }
}
