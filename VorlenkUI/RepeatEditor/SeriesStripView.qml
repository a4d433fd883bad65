// The strip of a repeating series: one horizontally scrolling line of date chips (completed, this one,
// open, projected, skipped). Completed and open chips open their occurrence; projected and skipped ones
// offer Skip or Restore in a one-item menu. Takes no space when the task is in no running series, or
// while it has no strip yet.
// Layout and bindings only; the model decides the chips, their words and what each does.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.RepeatEditor

Flickable {
    id: root
    required property SeriesStripModel strip
    objectName: "series-strip"
    visible: strip !== null && !strip.isEmpty
    implicitHeight: visible ? row.implicitHeight : 0
    contentWidth: row.implicitWidth
    contentHeight: row.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    readonly property DesktopWheel wheel: DesktopWheel { target: root }

    Accessible.role: Accessible.List
    Accessible.name: strip ? strip.accessibleName : ""

    Row {
        id: row
        spacing: 4
        Repeater {
            model: root.strip ? root.strip.chips : []
            delegate: AbstractButton {
                id: chip
                required property var modelData
                objectName: "series-chip-" + modelData.kind
                readonly property bool current: modelData.kind === "current"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                leftPadding: 7
                rightPadding: 7
                topPadding: 2
                bottomPadding: 2
                enabled: modelData.interactive !== ""
                focusPolicy: enabled ? Qt.TabFocus : Qt.NoFocus
                Accessible.role: Accessible.Button
                Accessible.name: modelData.accessibleName
                onClicked: {
                    if (modelData.interactive === "open")
                        root.strip.activate(modelData.id)
                    else if (modelData.interactive === "menu")
                        slotMenu.popup()
                }
                background: Rectangle {
                    radius: height / 2
                    color: chip.current ? palette.highlight : "transparent"
                    border.width: chip.modelData.kind === "projected" ? 1 : 0
                    border.color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.36)
                }
                contentItem: Row {
                    spacing: 3
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: chip.modelData.kind === "done"
                        name: "checkmark"
                        size: root.strip.fontSize
                        color: palette.windowText
                        opacity: 0.6
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: chip.modelData.text
                        font.pixelSize: root.strip.fontSize
                        font.strikeout: chip.modelData.kind === "skipped"
                        color: chip.current ? "white" : palette.windowText
                        opacity: chip.current || chip.modelData.kind === "open" ? 1
                               : chip.modelData.kind === "skipped" ? 0.35 : 0.6
                    }
                }
                Menu {
                    id: slotMenu
                    PlainMenuItem {
                        objectName: "series-chip-action"
                        text: chip.modelData.kind === "skipped" ? root.strip.restoreTitle : root.strip.skipTitle
                        onTriggered: root.strip.activate(chip.modelData.id)
                    }
                }
            }
        }
    }
}
