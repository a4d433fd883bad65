// The account row at the foot of the lists sidebar: the account's initial, its e-mail address and its
// sync glyph; a click, Return or Space opens the sync status popover. Layout and bindings only; texts and
// glyphs are the footer model's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Account
import Vorlenk.Design

AbstractButton {
    id: row
    required property SidebarFooterModel footer

    // A click, Return or Space on the row: the footer opens the sync status popover beside it.
    signal opened()
    // Whether the pointer rests on the sync glyph, which then shows its tooltip.
    property bool glyphHovered: false

    objectName: "sidebar-account"
    implicitHeight: implicitContentHeight
    Accessible.role: Accessible.Button
    Accessible.name: row.footer.accessibleLabel
    Accessible.description: row.footer.accessibleHint
    onClicked: opened()
    Keys.onReturnPressed: opened()
    Keys.onSpacePressed: opened()
    contentItem: RowLayout {
        spacing: 8
        Rectangle {
            implicitWidth: 20
            implicitHeight: 20
            radius: 10
            color: row.palette.highlight
            Label {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: row.footer.avatarLetter
                color: "white"
                font.bold: true
                font.pixelSize: Chrome.caption.pixelSize
            }
        }
        Label {
            objectName: "sidebar-account-email"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: row.footer.email
            elide: Text.ElideMiddle
            maximumLineCount: 1
        }
        SymbolIcon {
            objectName: "sidebar-sync-status"
            Layout.leftMargin: 4
            name: row.footer.glyphSymbol
            size: 14
            color: row.footer.glyphColor
            Accessible.name: row.footer.glyphLabel
            ToolTip.visible: row.glyphHovered
            ToolTip.text: row.footer.glyphToolTip
            HoverHandler {
                onHoveredChanged: row.glyphHovered = hovered
            }
            // It turns only while syncing, and under Reduce Motion not at all: then it stands upright.
            property real turn
            rotation: row.footer.glyphSpins ? turn : 0
            NumberAnimation on turn {
                running: row.footer.glyphSpins
                from: 0
                to: 360
                duration: 1200
                loops: Animation.Infinite
            }
        }
    }
}
