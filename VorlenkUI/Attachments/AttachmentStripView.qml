// The attachments of one task or project: a row of tiles, the add control when the host wants it, and
// the store's rejection and error banners. Shows nothing while the owner has no attachments. Everything
// it shows and does comes from its strip (AttachmentStrip in C++).
pragma ComponentBehavior: Bound
import QtQuick
import Vorlenk.Design

Item {
    id: root
    property var strip: null
    readonly property real displayScale: Screen.devicePixelRatio

    objectName: "attachment-strip"
    visible: strip !== null && strip.visible
    implicitWidth: visible ? content.implicitWidth : 0
    implicitHeight: visible ? content.implicitHeight : 0
    Accessible.role: Accessible.Grouping
    Accessible.name: strip ? strip.accessibleName : ""

    Column {
        id: content
        spacing: 4

        Flow {
            width: root.width
            spacing: 8

            Repeater {
                model: root.strip ? root.strip.tiles : null
                delegate: AttachmentTileView {
                    strip: root.strip
                    displayScale: root.displayScale
                    onOpened: root.strip.open(lineId)
                    onRemoved: root.strip.remove(lineId)
                    onPinToggled: root.strip.togglePin(lineId)
                }
            }
            Item {
                id: addControl
                objectName: "attachment-add"
                visible: root.strip !== null && root.strip.showsAttachControl
                width: 44
                height: 44
                activeFocusOnTab: visible
                Accessible.role: Accessible.Button
                Accessible.name: root.strip ? root.strip.attachLabel : ""
                Accessible.onPressAction: root.strip.requestAttach()
                Keys.onSpacePressed: root.strip.requestAttach()
                Keys.onReturnPressed: root.strip.requestAttach()

                Canvas {
                    anchors.fill: parent
                    property color ink: addControl.activeFocus ? Chrome.titleInk : Chrome.tertiary
                    onInkChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        ctx.strokeStyle = ink
                        ctx.lineWidth = 1
                        ctx.setLineDash([3, 3])
                        ctx.beginPath()
                        ctx.roundedRect(0.5, 0.5, width - 1, height - 1, 6, 6)
                        ctx.stroke()
                    }
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    name: "plus"
                    size: 12
                    color: Chrome.secondary
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.strip.requestAttach()
                }
            }
        }
        AttachmentBanner {
            objectName: "attachment-rejections"
            visible: root.strip !== null && root.strip.rejectionBanner !== ""
            text: root.strip ? root.strip.rejectionBanner : ""
            warningInk: root.strip ? root.strip.warningInk : "orange"
            dismissLabel: root.strip ? root.strip.dismissLabel : ""
            onDismissed: root.strip.dismissRejections()
        }
        AttachmentBanner {
            objectName: "attachment-error"
            visible: root.strip !== null && root.strip.errorBanner !== ""
            text: root.strip ? root.strip.errorBanner : ""
            warningInk: root.strip ? root.strip.warningInk : "orange"
            dismissLabel: root.strip ? root.strip.dismissLabel : ""
            onDismissed: root.strip.dismissError()
        }
    }
}
