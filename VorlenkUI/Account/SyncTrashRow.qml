// The Trash row of the sidebar foot's popovers: its title and count; choosing it closes the popover and
// opens the Trash.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Account
import Vorlenk.Design

ItemDelegate {
    id: trash
    required property Popup popup
    required property SyncStatusPopover popover
    objectName: "account-menu-trash"
    Layout.fillWidth: true
    Accessible.name: trash.popover.trashLabel
    // A delegate takes no keys of its own: this one is the popover's control for Tab and Return.
    focusPolicy: Qt.StrongFocus
    function choose() {
        trash.popup.close()
        trash.popover.openTrash()
    }
    onClicked: trash.choose()
    Keys.onReturnPressed: trash.choose()
    Keys.onEnterPressed: trash.choose()
    contentItem: RowLayout {
        spacing: 6
        SymbolIcon { name: "trash"; size: 14; color: trash.palette.windowText }
        Label { textFormat: Text.PlainText; Layout.fillWidth: true; text: trash.popover.trashTitle }
        Label {
            objectName: "account-menu-trash-count"
            textFormat: Text.PlainText
            visible: text.length > 0
            text: trash.popover.trashCount
            font.family: "monospace"
            opacity: 0.7
        }
    }
}
