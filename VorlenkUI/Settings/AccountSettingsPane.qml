// The Account pane: who the workspace belongs to and how sync stands, the background-sync limits a
// host reports, Sign In… or Sign Out…, Delete Account… and its sheet. Layout and bindings only; rows,
// texts and enabled states are the pane model's.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Settings

Pane {
    id: root
    required property AccountSettingsPaneModel pane
    objectName: "settings-account"
    padding: 16
    // The window grows to hold the delete-account sheet while it is up.
    implicitHeight: Math.max(column.implicitHeight, sheetLoader.item ? (sheetLoader.item as DeleteAccountSheet).implicitHeight : 0)
                    + topPadding + bottomPadding

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 14

        SettingsSection {
            footer: root.pane.footer
            Repeater {
                model: root.pane.rows
                delegate: RowLayout {
                    id: accountRow
                    required property var modelData
                    Layout.fillWidth: true
                    objectName: accountRow.modelData.accessibilityId
                    Label { textFormat: Text.PlainText; text: accountRow.modelData.label; Layout.fillWidth: true }
                    TextEdit {
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: true
                        text: accountRow.modelData.value
                        color: root.palette.windowText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: accountRow.modelData.label + " " + text
                    }
                }
            }
        }

        SettingsSection {
            visible: root.pane.limits.length > 0
            header: root.pane.limitsHeader
            Repeater {
                model: root.pane.limits
                delegate: RowLayout {
                    id: limit
                    required property var modelData
                    objectName: "settings-background-limit"
                    Layout.fillWidth: true
                    spacing: 8
                    SymbolIcon { name: limit.modelData.symbol; size: 14; color: root.palette.windowText }
                    Label { textFormat: Text.PlainText; text: limit.modelData.text; wrapMode: Text.Wrap; Layout.fillWidth: true }
                }
            }
            Button {
                objectName: "settings-open-system-settings"
                visible: root.pane.showsOpenSettings
                text: root.pane.openSettingsTitle
                Accessible.name: text
                onClicked: root.pane.openSystemSettings()
            }
        }

        SettingsSection {
            Button {
                objectName: "settings-sign-in-again"
                visible: root.pane.showsSignInAgain
                text: root.pane.signInAgainTitle
                Accessible.name: text
                onClicked: root.pane.pressSignInAgain()
            }
            Button {
                objectName: root.pane.accountButtonId
                text: root.pane.accountButtonTitle
                enabled: root.pane.accountButtonEnabled
                Accessible.name: text
                onClicked: root.pane.pressAccountButton()
            }
        }

        SettingsSection {
            visible: root.pane.showsDelete
            Button {
                objectName: "settings-delete-account"
                text: root.pane.deleteTitle
                enabled: root.pane.deleteEnabled
                palette.buttonText: "#d70015"
                Accessible.name: text
                onClicked: root.pane.pressDelete()
            }
        }
    }

    Loader {
        id: sheetLoader
        active: root.pane.deleteSheet !== null
        // The sheet's view is made from its file, handed its model: a loader of Qt 6.4 cannot make a
        // component bound to this file.
        function show() {
            if (active)
                setSource("DeleteAccountSheet.qml", { sheet: root.pane.deleteSheet, parent: Overlay.overlay })
        }
        onActiveChanged: show()
        Component.onCompleted: show()
    }
    Connections {
        target: sheetLoader.item as DeleteAccountSheet
        function onClosed() { root.pane.deleteSheetClosed() }
    }
}
