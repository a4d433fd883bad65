// One attachment on the strip: the preview square that opens it, the file name under it, and, under the
// pointer, the remove and keep-on-this-computer buttons. Every text, symbol, ink and rule comes from the
// tile's line (AttachmentTile in C++); the strip runs the actions.
import QtQuick
import Vorlenk.Attachments
import Vorlenk.Design

Item {
    id: tile
    required property string lineId
    required property var line
    required property int index
    property var strip: null
    property real displayScale: 1
    // Under the pointer, or holding the keyboard focus, so the buttons can be reached by Tab too.
    readonly property bool engaged: hover.hovered || preview.activeFocus || removeButton.activeFocus
                                    || pinButton.activeFocus

    signal opened()
    signal removed()
    signal pinToggled()

    objectName: "attachment-tile-" + lineId
    implicitWidth: Math.max(44, nameText.width)
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: line.description

    // Produced once per attachment by the store; a tile shown again finds it. A tile keeps its
    // attachment for life (the strip's lines are keyed), so it asks once, after it is made.
    // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
    // qmllint disable
    Component.onCompleted: Qt.callLater(() => { if (tile.strip) tile.strip.loadThumbnail(tile.lineId, tile.displayScale) })
    // qmllint enable

    HoverHandler { id: hover }

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4

        Item {
            id: preview
            objectName: "attachment-tile"
            width: 44
            height: 44
            anchors.horizontalCenter: parent.horizontalCenter
            activeFocusOnTab: true
            // The tile's own outline shows the keyboard.
            FocusRing.enabled: false
            Accessible.role: Accessible.Button
            Accessible.name: tile.line.description
            Accessible.onPressAction: tile.opened()
            Keys.onSpacePressed: tile.opened()
            Keys.onReturnPressed: tile.opened()

            Item {
                anchors.fill: parent
                opacity: tile.line.contentOpacity

                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: Chrome.tertiary
                    opacity: 0.4
                }
                AttachmentThumbnail {
                    objectName: "attachment-thumbnail"
                    anchors.fill: parent
                    visible: tile.line.content === "thumbnail"
                    strip: tile.strip
                    attachmentId: tile.lineId
                    thumbnailKey: tile.line.thumbnailKey
                    radius: 6
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    visible: tile.line.content !== "thumbnail"
                    name: tile.line.symbol
                    size: 20
                    color: tile.line.tint === "secondary" ? Chrome.secondary : tile.line.tintColor
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 6
                color: "transparent"
                border.width: preview.activeFocus ? 2 : 0
                border.color: Chrome.titleInk
            }
            SymbolIcon {
                objectName: "attachment-pending"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: 2
                visible: tile.line.pending
                name: "arrow.up.circle.fill"
                size: 10
                color: Chrome.secondary
                Accessible.ignored: true
            }
            Rectangle {
                objectName: "attachment-expiry"
                visible: tile.line.expiryText !== ""
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width - 4, badge.implicitWidth + 8)
                height: badge.implicitHeight + 2
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.85)
                Text {
                    id: badge
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    text: tile.line.expiryText
                    textFormat: Text.PlainText
                    font.pixelSize: 9
                    font.weight: Font.Medium
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 6
                    color: tile.line.warningInk
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: tile.opened()
                // One click opens: taking the double-click keeps its second click from opening again.
                onDoubleClicked: (mouse) => { mouse.accepted = true }
            }
        }
        Text {
            id: nameText
            objectName: "attachment-name"
            width: tile.strip ? tile.strip.nameLineWidth(tile.line.filename, font) : 56
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: tile.strip ? tile.strip.shownName(tile.line.filename, font) : tile.line.filename
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: Chrome.footnote
            color: Chrome.secondary
            Accessible.ignored: true
        }
    }

    AttachmentTileButton {
        id: removeButton
        objectName: "attachment-remove"
        anchors.top: parent.top
        anchors.right: parent.right
        visible: tile.engaged
        symbol: "xmark.circle.fill"
        ink: Chrome.secondary
        label: tile.strip ? tile.strip.removeLabel : ""
        onActivated: tile.removed()
    }
    AttachmentTileButton {
        id: pinButton
        objectName: "attachment-pin"
        anchors.top: parent.top
        anchors.left: parent.left
        visible: tile.engaged ? tile.line.pinOnHover : tile.line.pinAtRest
        symbol: tile.line.pinSymbol
        ink: tile.line.pinInk === "accent" ? palette.highlight : Chrome.secondary
        label: tile.line.pinLabel
        onActivated: tile.pinToggled()
    }
}
