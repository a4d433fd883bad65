// The follow-up templates menu of the task options: the templates by name (choosing one fills the
// form), "Save as new template", and the Update, Rename and Delete submenus, with the name prompt, the
// confirmation and the failure alert. Lists the templates when it comes on screen. Layout and bindings
// only; the menu model talks to the server.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Popovers

Item {
    id: root
    required property FollowUpTemplatesMenu menu
    readonly property var texts: menu.texts
    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    Component.onCompleted: menu.startLoading()

    // The dialogs follow the model: opened while it asks for them, closed when that is over.
    function follow() {
        if ((menu.naming !== "") !== namePrompt.visible)
            menu.naming !== "" ? namePrompt.open() : namePrompt.close()
        if (menu.confirming !== confirmation.visible)
            menu.confirming ? confirmation.open() : confirmation.close()
        if ((menu.failure !== "") !== failureAlert.visible)
            menu.failure !== "" ? failureAlert.open() : failureAlert.close()
    }
    Connections {
        target: root.menu
        function onChanged() { root.follow() }
    }

    Button {
        id: button
        objectName: "options-templates"
        text: root.texts.button
        icon.name: "view-list-details"
        Accessible.name: root.texts.menu
        onClicked: templatesMenu.popup()
    }

    Menu {
        id: templatesMenu
        MenuItem {
            text: root.texts.empty
            enabled: false
            visible: root.menu.templates.length === 0
            height: visible ? implicitHeight : 0
        }
        Repeater {
            model: root.menu.templates
            delegate: MenuItem {
                required property var modelData
                objectName: "options-template-" + modelData.id
                text: modelData.name
                onTriggered: root.menu.apply(modelData.id)
            }
        }
        MenuSeparator {}
        MenuItem {
            objectName: "options-template-save-new"
            text: root.texts.saveNew
            onTriggered: root.menu.startNew()
        }
        Menu {
            title: root.texts.update
            enabled: root.menu.templates.length > 0
            Repeater {
                model: root.menu.templates
                delegate: MenuItem {
                    required property var modelData
                    text: modelData.name
                    onTriggered: root.menu.startUpdate(modelData.id)
                }
            }
        }
        Menu {
            title: root.texts.rename
            enabled: root.menu.templates.length > 0
            Repeater {
                model: root.menu.templates
                delegate: MenuItem {
                    required property var modelData
                    text: modelData.name
                    onTriggered: root.menu.startRename(modelData.id)
                }
            }
        }
        Menu {
            title: root.texts["delete"]
            enabled: root.menu.templates.length > 0
            Repeater {
                model: root.menu.templates
                delegate: MenuItem {
                    required property var modelData
                    text: modelData.name
                    onTriggered: root.menu.startDelete(modelData.id)
                }
            }
        }
    }

    // The name prompt, the confirmation and the failure follow the model.
    Dialog {
        id: namePrompt
        objectName: "options-template-name"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: root.menu.namingTitle
        onClosed: root.menu.cancelNaming()
        contentItem: TextField {
            placeholderText: root.texts.namePlaceholder
            text: root.menu.name
            Accessible.name: root.texts.namePlaceholder
            onTextEdited: root.menu.name = text
        }
        footer: DialogButtonBox {
            Button {
                text: root.texts.cancel
                // The linter of Qt 6.4 does not see the roles the box takes from its extension namespace.
                // qmllint disable
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                // qmllint enable
            }
            Button {
                text: root.texts.save
                enabled: root.menu.canSaveName
                onClicked: root.menu.saveName()
            }
        }
    }
    Dialog {
        id: confirmation
        objectName: "options-template-confirm"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: root.menu.confirmTitle
        onClosed: root.menu.cancelConfirm()
        footer: DialogButtonBox {
            Button {
                text: root.texts.cancel
                // The linter of Qt 6.4 does not see the roles the box takes from its extension namespace.
                // qmllint disable
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                // qmllint enable
            }
            Button {
                text: root.texts.confirm
                highlighted: root.menu.confirmIsDestructive
                onClicked: root.menu.confirm()
            }
        }
    }
    Dialog {
        id: failureAlert
        objectName: "options-template-failure"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: root.menu.failure
        standardButtons: Dialog.Ok
        onClosed: root.menu.dismissFailure()
    }
}
