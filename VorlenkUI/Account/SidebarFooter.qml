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

    // The two popovers are made the first time their row opens them, and kept: read by their address, as
    // a component written in place would be made, and its views read, with the window's first frame.
    Loader {
        id: syncPopup
        visible: false
        active: false
        function open() { root.openPopup(syncPopup, "qrc:/qt/qml/Vorlenk/Account/SyncStatusPopup.qml") }
    }
    Loader {
        id: localPopup
        visible: false
        active: false
        function open() { root.openPopup(localPopup, "qrc:/qt/qml/Vorlenk/Account/LocalWorkspacePopup.qml") }
    }
    function openPopup(loader: Loader, view: string) {
        if (!loader.active) {
            loader.setSource(view, { owner: root, popover: root.popover })
            loader.active = true
        }
        (loader.item as Popup).open()
    }
}
