// The account's sync status popover over the sidebar's foot: the account, how sync goes, the changes
// that failed too often, the Trash and the sync actions. Made the first time the account row opens it;
// layout and bindings only, everything it shows is the popover model's.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Account
import Vorlenk.Design

Popup {
    id: syncPopup
    required property SyncStatusPopover popover
    // The foot of the sidebar the popover stands over, and whose palette it takes.
    required property Item owner
    objectName: "sync-status-popover"
    y: -implicitHeight - 4
    x: 8
    width: 300
    padding: 12
    focus: true
    parent: owner
    // The footer's palette, which follows the appearance; a popup's own may lag behind it.
    palette: owner.palette
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Heard by its account as it opens, on its first control; Tab and Shift+Tab go round its controls.
    PopoverKeys {
        popup: syncPopup
        name: syncPopup.popover.accountLine
    }
    background: Rectangle {
        color: syncPopup.palette.window
        border.color: syncPopup.palette.mid
        radius: 6
    }

    contentItem: ColumnLayout {
        spacing: 10

        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: syncPopup.popover.accountLine
            font.bold: true
            elide: Text.ElideMiddle
        }
        MenuSeparator { Layout.fillWidth: true; padding: 0 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            RowLayout {
                spacing: 6
                SymbolIcon {
                    name: syncPopup.popover.statusSymbol
                    size: 14
                    color: syncPopup.popover.statusColor
                }
                Label { textFormat: Text.PlainText; objectName: "sync-status-label"; text: syncPopup.popover.statusText }
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: text.length > 0
                text: syncPopup.popover.detail
                wrapMode: Text.Wrap
                opacity: 0.7
            }
            Label {
                objectName: "sync-offline-note"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: syncPopup.popover.showsOfflineNote
                text: syncPopup.popover.offlineNote
                wrapMode: Text.Wrap
                opacity: 0.7
            }
            Label {
                objectName: "sync-pending-label"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: syncPopup.popover.pendingText
                opacity: 0.7
            }
        }
        MenuSeparator { Layout.fillWidth: true; padding: 0; visible: syncPopup.popover.showsFlagged }
        ColumnLayout {
            Layout.fillWidth: true
            visible: syncPopup.popover.showsFlagged
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                Label {
                    objectName: "sync-flagged-title"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: syncPopup.popover.flaggedTitle
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                Button {
                    objectName: "sync-flagged-retry"
                    text: syncPopup.popover.retryTitle
                    Accessible.name: text
                    onClicked: syncPopup.popover.retryAll()
                }
            }
            Repeater {
                model: syncPopup.popover.flaggedRows
                delegate: FlaggedRow { popover: syncPopup.popover }
            }
            Label {
                textFormat: Text.PlainText
                visible: text.length > 0
                text: syncPopup.popover.moreText
                opacity: 0.7
            }
        }
        MenuSeparator { Layout.fillWidth: true; padding: 0 }
        SyncTrashRow { popup: syncPopup; popover: syncPopup.popover }
        MenuSeparator { Layout.fillWidth: true; padding: 0 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            ActionRow {
                objectName: "sync-sign-in"
                visible: syncPopup.popover.showsSignIn
                symbol: "person.crop.circle"
                text: syncPopup.popover.signInTitle
                onClicked: {
                    syncPopup.close()
                    syncPopup.popover.signIn()
                }
            }
            ActionRow {
                objectName: "sync-now"
                visible: !syncPopup.popover.showsSignIn
                symbol: "arrow.triangle.2.circlepath"
                text: syncPopup.popover.syncNowTitle
                enabled: syncPopup.popover.canSync
                onClicked: syncPopup.popover.syncNow()
            }
            ActionRow {
                objectName: "sync-full-resync"
                visible: !syncPopup.popover.showsSignIn
                symbol: "arrow.clockwise.circle"
                text: syncPopup.popover.fullResyncTitle
                enabled: syncPopup.popover.canSync
                onClicked: syncPopup.popover.fullResync()
            }
            ActionRow {
                objectName: "sign-out"
                symbol: "rectangle.portrait.and.arrow.right"
                text: syncPopup.popover.signOutTitle
                enabled: syncPopup.popover.canSignOut
                onClicked: {
                    syncPopup.close()
                    syncPopup.popover.signOut()
                }
            }
        }
    }

    // A change that failed too often: its title, why, and Discard.
    component FlaggedRow: RowLayout {
        id: flagged
        required property var modelData
        required property SyncStatusPopover popover
        objectName: "sync-flagged-row"
        Layout.fillWidth: true
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: modelData.title + (modelData.reason ? ", " + modelData.reason : "")
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Label { textFormat: Text.PlainText; Layout.fillWidth: true; text: flagged.modelData.title; elide: Text.ElideRight }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: text.length > 0
                text: flagged.modelData.reason
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                opacity: 0.7
                font.pixelSize: Chrome.footnote.pixelSize
            }
        }
        Button {
            text: flagged.popover.discardTitle
            Accessible.name: text
            font.pixelSize: Chrome.footnote.pixelSize
            onClicked: flagged.popover.discard(flagged.modelData.id)
        }
    }

    component ActionRow: ItemDelegate {
        id: action
        property string symbol
        Layout.fillWidth: true
        Accessible.name: text
        contentItem: RowLayout {
            spacing: 6
            Item {
                implicitWidth: 20
                implicitHeight: 16
                SymbolIcon {
                    anchors.centerIn: parent
                    name: action.symbol
                    size: 14
                    color: action.palette.windowText
                }
            }
            Label { textFormat: Text.PlainText; Layout.fillWidth: true; text: action.text; opacity: action.enabled ? 1 : 0.4 }
        }
    }
}
