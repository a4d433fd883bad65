// The local workspace's popover over the sidebar's foot: what a local workspace is, and the Trash. Made
// the first time the local row opens it; layout and bindings only, its texts are the popover model's.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Account
import Vorlenk.Design

Popup {
    id: localPopup
    required property SyncStatusPopover popover
    // The foot of the sidebar the popover stands over, and whose palette it takes.
    required property Item owner
    objectName: "local-workspace-popover"
    y: -implicitHeight - 4
    x: 8
    width: 260
    padding: 12
    focus: true
    parent: owner
    // The footer's palette, which follows the appearance; a popup's own may lag behind it.
    palette: owner.palette
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Heard by its title as it opens, on its Trash row, where Tab and Shift+Tab stay.
    PopoverKeys {
        popup: localPopup
        name: localPopup.popover.localTitle
    }
    background: Rectangle {
        color: localPopup.palette.window
        border.color: localPopup.palette.mid
        radius: 6
    }

    contentItem: ColumnLayout {
        spacing: 8
        Label { textFormat: Text.PlainText; text: localPopup.popover.localTitle; font.bold: true }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: localPopup.popover.localDetail
            wrapMode: Text.Wrap
            opacity: 0.7
        }
        MenuSeparator { Layout.fillWidth: true; padding: 0 }
        SyncTrashRow { popup: localPopup; popover: localPopup.popover }
    }
}
