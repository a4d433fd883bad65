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
    Accessible.name: root.footer.accessibleName

    MenuSeparator { Layout.fillWidth: true; padding: 0 }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        spacing: 8

        // The account row, made the first time the workspace is bound to an account: hidden, its initial
        // would still lay out in a face nothing else on a start's first frame draws.
        KeptLoader {
            Layout.fillWidth: true
            visible: root.footer.isAccount
            wanted: visible
            view: ViewAddresses.address("sidebarAccountRow")
            initial: ({ footer: root.footer })
            onLoaded: (item as SidebarAccountRow).opened.connect(syncPopup.open)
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
                Label { textFormat: Text.PlainText; text: root.footer.localTitle; color: root.palette.placeholderText }
            }
        }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 4; visible: !root.footer.isAccount }
        Button {
            objectName: "sidebar-footer-sign-in"
            visible: root.footer.showsSignIn
            text: root.footer.signInTitle
            font.pixelSize: Chrome.footnote.pixelSize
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
        function open() { root.openPopup(syncPopup, ViewAddresses.address("syncStatusPopup")) }
    }
    Loader {
        id: localPopup
        visible: false
        active: false
        function open() { root.openPopup(localPopup, ViewAddresses.address("localWorkspacePopup")) }
    }
    function openPopup(loader: Loader, view: string) {
        if (!loader.active) {
            loader.setSource(view, { owner: root, popover: root.popover })
            loader.active = true
        }
        (loader.item as Popup).open()
    }
}
