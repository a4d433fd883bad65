// The foot of the lists sidebar: the account (initial, e-mail, sync glyph) or the local workspace note
// with Sign In…, each opening its popover. Layout and bindings only; texts, glyphs and actions are the
// footer's and the popover's models.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Account
import Vorlenk.Design

ColumnLayout {
    id: root
    required property SidebarFooterModel footer
    required property SyncStatusPopover popover
    objectName: "sidebar-footer"
    spacing: 0
    Accessible.role: Accessible.Grouping
    Accessible.name: "sidebar-footer"

    MenuSeparator { Layout.fillWidth: true; padding: 0 }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        spacing: 8

        // The account row.
        AbstractButton {
            id: accountRow
            objectName: "sidebar-account"
            visible: root.footer.isAccount
            Layout.fillWidth: true
            implicitHeight: implicitContentHeight
            Accessible.role: Accessible.Button
            Accessible.name: root.footer.accessibleLabel
            Accessible.description: root.footer.accessibleHint
            onClicked: syncPopup.open()
            Keys.onReturnPressed: syncPopup.open()
            Keys.onSpacePressed: syncPopup.open()
            contentItem: RowLayout {
                spacing: 8
                Rectangle {
                    implicitWidth: 20
                    implicitHeight: 20
                    radius: 10
                    color: root.palette.highlight
                    Label {
                        anchors.centerIn: parent
                        text: root.footer.avatarLetter
                        color: "white"
                        font.bold: true
                        font.pointSize: Application.font.pointSize * 0.8
                    }
                }
                Label {
                    objectName: "sidebar-account-email"
                    Layout.fillWidth: true
                    text: root.footer.email
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                }
                SymbolIcon {
                    objectName: "sidebar-sync-status"
                    Layout.leftMargin: 4
                    name: root.footer.glyphSymbol
                    size: 14
                    color: root.footer.glyphColor
                    Accessible.name: root.footer.glyphLabel
                    // It turns only while syncing, and under Reduce Motion not at all: then it stands upright.
                    property real turn
                    rotation: root.footer.glyphSpins ? turn : 0
                    NumberAnimation on turn {
                        running: root.footer.glyphSpins
                        from: 0
                        to: 360
                        duration: 1200
                        loops: Animation.Infinite
                    }
                }
            }
        }

        // The local rows.
        AbstractButton {
            objectName: "sidebar-local-workspace"
            visible: !root.footer.isAccount
            implicitHeight: implicitContentHeight
            implicitWidth: implicitContentWidth
            Accessible.role: Accessible.Button
            Accessible.name: root.footer.localTitle
            Accessible.description: root.footer.localHint
            onClicked: localPopup.open()
            Keys.onReturnPressed: localPopup.open()
            Keys.onSpacePressed: localPopup.open()
            contentItem: RowLayout {
                spacing: 8
                SymbolIcon { name: "internaldrive"; size: 14; color: root.palette.placeholderText }
                Label { text: root.footer.localTitle; color: root.palette.placeholderText }
            }
        }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 4; visible: !root.footer.isAccount }
        Button {
            objectName: "sidebar-footer-sign-in"
            visible: !root.footer.isAccount
            text: root.footer.signInTitle
            font.pointSize: Application.font.pointSize * 0.9
            Accessible.name: text
            onClicked: root.footer.signIn()
        }
    }

    Popup {
        id: syncPopup
        objectName: "sync-status-popover"
        y: -implicitHeight - 4
        x: 8
        width: 300
        padding: 12
        focus: true
        palette: root.palette
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle { color: root.palette.window; border.color: root.palette.mid; radius: 6 }

        contentItem: ColumnLayout {
            spacing: 10

            Label {
                Layout.fillWidth: true
                text: root.popover.accountLine
                font.bold: true
                elide: Text.ElideMiddle
            }
            MenuSeparator { Layout.fillWidth: true; padding: 0 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                RowLayout {
                    spacing: 6
                    SymbolIcon { name: root.popover.statusSymbol; size: 14; color: root.popover.statusColor }
                    Label { objectName: "sync-status-label"; text: root.popover.statusText }
                }
                Label {
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: root.popover.detail
                    wrapMode: Text.Wrap
                    opacity: 0.7
                }
                Label {
                    objectName: "sync-offline-note"
                    Layout.fillWidth: true
                    visible: root.popover.showsOfflineNote
                    text: root.popover.offlineNote
                    wrapMode: Text.Wrap
                    opacity: 0.7
                }
                Label {
                    objectName: "sync-pending-label"
                    Layout.fillWidth: true
                    text: root.popover.pendingText
                    opacity: 0.7
                }
            }
            MenuSeparator { Layout.fillWidth: true; padding: 0; visible: root.popover.showsFlagged }
            ColumnLayout {
                Layout.fillWidth: true
                visible: root.popover.showsFlagged
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "sync-flagged-title"
                        Layout.fillWidth: true
                        text: root.popover.flaggedTitle
                        font.bold: true
                        wrapMode: Text.Wrap
                    }
                    Button {
                        objectName: "sync-flagged-retry"
                        text: root.popover.retryTitle
                        Accessible.name: text
                        onClicked: root.popover.retryAll()
                    }
                }
                Repeater {
                    model: root.popover.flaggedRows
                    delegate: FlaggedRow { popover: root.popover }
                }
                Label {
                    visible: text.length > 0
                    text: root.popover.moreText
                    opacity: 0.7
                }
            }
            MenuSeparator { Layout.fillWidth: true; padding: 0 }
            TrashRow { popup: syncPopup; popover: root.popover }
            MenuSeparator { Layout.fillWidth: true; padding: 0 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                ActionRow {
                    objectName: "sync-now"
                    symbol: "arrow.triangle.2.circlepath"
                    text: root.popover.syncNowTitle
                    enabled: root.popover.canSync
                    onClicked: root.popover.syncNow()
                }
                ActionRow {
                    objectName: "sync-full-resync"
                    symbol: "arrow.clockwise.circle"
                    text: root.popover.fullResyncTitle
                    enabled: root.popover.canSync
                    onClicked: root.popover.fullResync()
                }
                ActionRow {
                    objectName: "sign-out"
                    symbol: "rectangle.portrait.and.arrow.right"
                    text: root.popover.signOutTitle
                    enabled: root.popover.canSignOut
                    onClicked: {
                        syncPopup.close()
                        root.popover.signOut()
                    }
                }
            }
        }
    }

    Popup {
        id: localPopup
        objectName: "local-workspace-popover"
        y: -implicitHeight - 4
        x: 8
        width: 260
        padding: 12
        focus: true
        palette: root.palette
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle { color: root.palette.window; border.color: root.palette.mid; radius: 6 }

        contentItem: ColumnLayout {
            spacing: 8
            Label { text: root.popover.localTitle; font.bold: true }
            Label {
                Layout.fillWidth: true
                text: root.popover.localDetail
                wrapMode: Text.Wrap
                opacity: 0.7
            }
            MenuSeparator { Layout.fillWidth: true; padding: 0 }
            TrashRow { popup: localPopup; popover: root.popover }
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
            Label { Layout.fillWidth: true; text: flagged.modelData.title; elide: Text.ElideRight }
            Label {
                Layout.fillWidth: true
                visible: text.length > 0
                text: flagged.modelData.reason
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                opacity: 0.7
                font.pointSize: Application.font.pointSize * 0.85
            }
        }
        Button {
            text: flagged.popover.discardTitle
            Accessible.name: text
            font.pointSize: Application.font.pointSize * 0.85
            onClicked: flagged.popover.discard(flagged.modelData.id)
        }
    }

    component TrashRow: ItemDelegate {
        id: trash
        required property Popup popup
        required property SyncStatusPopover popover
        objectName: "account-menu-trash"
        Layout.fillWidth: true
        Accessible.name: trash.popover.trashLabel
        onClicked: {
            trash.popup.close()
            trash.popover.openTrash()
        }
        contentItem: RowLayout {
            spacing: 6
            SymbolIcon { name: "trash"; size: 14; color: trash.palette.windowText }
            Label { Layout.fillWidth: true; text: trash.popover.trashTitle }
            Label {
                objectName: "account-menu-trash-count"
                visible: text.length > 0
                text: trash.popover.trashCount
                font.family: "monospace"
                opacity: 0.7
            }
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
            Label { Layout.fillWidth: true; text: action.text; opacity: action.enabled ? 1 : 0.4 }
        }
    }
}
