// The main window: a sidebar with the view switcher and the sidebar rows, and the page on screen with
// its history buttons, title and rows. Layout and bindings only; every text, state and order comes from
// the window model.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design

ApplicationWindow {
    id: root
    required property QtObject shell

    width: 960
    height: 640
    minimumWidth: shell.minimumWidth
    minimumHeight: shell.minimumHeight
    title: shell.windowTitle
    visible: false

    menuBar: AppMenus {
        id: menus
        model: root.shell.menuBar
    }
    Shortcut {
        sequence: root.shell.menuBar.openKey
        onActivated: menus.openFirst()
    }

    // Holds the keyboard for the window: presses the focused control leaves unused reach the window's
    // key handlers, which leave bare keys alone while a text field has the keyboard.
    FocusScope {
        anchors.fill: parent
        focus: true
        Keys.onPressed: (event) => {
            if (event.isAutoRepeat)
                return
            const typing = root.activeFocusItem !== null && root.activeFocusItem.cursorPosition !== undefined
            event.accepted = root.shell.handleKey(event.key, event.modifiers, event.text, typing)
        }

        RowLayout {
            id: content
            anchors.fill: parent
            spacing: 0

            // Another view or item: the whole content fades in rather than animating piece by piece.
            NumberAnimation {
                id: crossfade
                target: content
                property: "opacity"
                from: 0.4
                to: 1
                duration: Interface.reduceMotion ? 0 : root.shell.crossfadeMilliseconds
                easing.type: Easing.InOutQuad
            }
            Connections {
                target: root.shell
                function onViewSwitched() { crossfade.restart() }
            }

            Pane {
                Layout.fillHeight: true
                Layout.preferredWidth: 240
                Layout.minimumWidth: 200
                padding: 0
                topPadding: 8

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 8

                    ViewSwitcher {
                        Layout.fillWidth: true
                        Layout.leftMargin: 10
                        Layout.rightMargin: 10
                        shell: root.shell
                    }

                    ListsSidebar {
                        id: sidebar
                        objectName: "lists-sidebar"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.shell.showsListsSidebar
                        focus: true
                        sidebar: root.shell.listsSidebar
                    }
                    Item {
                        visible: !root.shell.showsListsSidebar
                        Layout.fillHeight: true
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                HistoryToolbar {
                    id: historyBar
                    Layout.fillWidth: true
                    shell: root.shell
                }

                // The deck: every kept page stays built; only the page on screen is visible.
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Repeater {
                        model: root.shell.deck.pages

                        delegate: PageView {
                            required property QtObject modelData
                            anchors.fill: parent
                            page: modelData
                            // The bar above the page shows the wash's first piece.
                            washStart: -historyBar.height
                        }
                    }

                    // The add control floats over the page's lower right corner, clear of the rows' space.
                    AddButton {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.rightMargin: 20
                        anchors.bottomMargin: 20
                        control: root.shell.addControl
                    }
                }
            }
        }
    }

    StatusToast {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: root.shell.statusText
    }

    // The dialogs follow the model: opened while it has something to show, closed when that is gone.
    function followDialogs() {
        if (shell.dialogs.presented !== confirmation.visible)
            shell.dialogs.presented ? confirmation.open() : confirmation.close()
        if (shell.errorShown !== errorAlert.visible)
            shell.errorShown ? errorAlert.open() : errorAlert.close()
        if (shell.shortcutsSheet.presented !== shortcutsSheet.visible)
            shell.shortcutsSheet.presented ? shortcutsSheet.open() : shortcutsSheet.close()
    }
    Component.onCompleted: followDialogs()
    Connections {
        target: root.shell
        function onContentChanged() { root.followDialogs() }
    }
    Connections {
        target: root.shell.dialogs
        function onChanged() { root.followDialogs() }
    }
    Connections {
        target: root.shell.shortcutsSheet
        function onPresentedChanged() { root.followDialogs() }
    }

    // The rows' one context menu: the model holds the menu a row asked for; it pops up under the pointer.
    ListMenu {
        id: rowMenu
        model: root.shell.rowMenus.menu
    }
    Connections {
        target: root.shell
        function onRowMenuOpened() { rowMenu.popup() }
    }
    PlanEditorSheet {
        dialogs: root.shell.planDialogs
    }
    PlanDeleteDialog {
        dialogs: root.shell.planDialogs
    }

    ShortcutsSheet {
        id: shortcutsSheet
        anchors.centerIn: parent
        model: root.shell.shortcutsSheet
    }

    // The confirmation a command asked for; closing it without a button is the model's to answer.
    Dialog {
        id: confirmation
        objectName: "confirmation"
        anchors.centerIn: parent
        modal: true
        title: root.shell.dialogs.title
        closePolicy: Popup.CloseOnEscape
        onClosed: root.shell.dialogs.dismiss()

        contentItem: Label {
            text: root.shell.dialogs.message
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: root.shell.dialogs.title
            Accessible.description: text
        }
        footer: RowLayout {
            spacing: 8

            Item {
                Layout.fillWidth: true
            }
            Repeater {
                model: root.shell.dialogs.buttons

                delegate: Button {
                    required property var modelData
                    required property int index
                    objectName: "confirmation-button-" + index
                    Layout.margins: 8
                    text: modelData.title
                    highlighted: modelData.role === "destructive"
                    Accessible.name: text
                    onClicked: root.shell.dialogs.choose(index)
                }
            }
        }
    }

    Dialog {
        id: errorAlert
        objectName: "errorAlert"
        anchors.centerIn: parent
        modal: true
        title: root.shell.errorTitle
        closePolicy: Popup.CloseOnEscape
        onClosed: root.shell.dismissError()

        contentItem: Label {
            text: root.shell.errorText
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: root.shell.errorTitle
            Accessible.description: text
        }
        footer: DialogButtonBox {
            Button {
                objectName: "errorAlert-ok"
                text: root.shell.errorOk
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
    }
}
