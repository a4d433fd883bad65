// The follow-up templates menu of the task options: the templates by name (choosing one fills the
// form), "Save as new template", and the Update, Rename and Delete submenus, with the name prompt, the
// confirmation and the failure alert. Lists the templates when it comes on screen. Layout and bindings
// only; the menu model talks to the server.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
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

    // Built from the model's entries each time they change: which entries show, and in what order, is
    // the model's. Every entry is owned by the menu, as the list menus own theirs.
    Menu {
        id: templatesMenu
        objectName: "options-templates-menu"
        Component.onCompleted: rebuild()

        // The entries last built, so that a change elsewhere in the model (a name typed) builds nothing.
        property string builtFrom
        function rebuild() {
            const shape = JSON.stringify(root.menu.entries)
            if (shape === templatesMenu.builtFrom)
                return
            templatesMenu.builtFrom = shape
            while (templatesMenu.count > 0) {
                const item = templatesMenu.itemAt(0)
                if (item.subMenu)
                    templatesMenu.removeMenu(item.subMenu)
                else
                    templatesMenu.removeItem(item)
            }
            const entries = root.menu.entries
            for (let i = 0; i < entries.length; ++i) {
                const entry = entries[i]
                if (entry.kind === "separator") {
                    templatesMenu.addItem(separatorEntry.createObject(templatesMenu.contentItem))
                } else if (entry.kind === "submenu") {
                    const sub = submenuEntry.createObject(templatesMenu, {title: entry.title,
                                                                          objectName: entry.objectName})
                    for (let j = 0; j < entry.items.length; ++j) {
                        const target = entry.items[j]
                        sub.addItem(actionEntry.createObject(sub.contentItem, {
                            text: target.name, objectName: target.objectName, templateId: target.id,
                            choice: entry.action, destructive: entry.destructive}))
                    }
                    templatesMenu.addMenu(sub)
                } else {
                    templatesMenu.addItem(actionEntry.createObject(templatesMenu.contentItem, {
                        text: entry.title, objectName: entry.objectName, templateId: entry.id || "",
                        choice: entry.kind, enabled: entry.kind !== "note"}))
                }
            }
        }
        Connections {
            target: root.menu
            // Never under the handler of an entry that is running: after it returns.
            // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
            // qmllint disable
            function onChanged() { Qt.callLater(templatesMenu.rebuild) }
            // qmllint enable
        }
    }
    Component {
        id: separatorEntry
        MenuSeparator {}
    }
    Component {
        id: submenuEntry
        Menu {}
    }
    Component {
        id: actionEntry
        PlainMenuItem {
            id: actionItem
            property string templateId
            property string choice
            property bool destructive: false
            Accessible.name: text
            // The note reads as disabled: its ink at 40 %, as the list menus show theirs.
            readonly property color ink: destructive ? "#E02E24" : root.palette.windowText
            readonly property color textInk: destructive ? "#E02E24" : root.palette.text
            palette.windowText: enabled ? ink : Qt.rgba(ink.r, ink.g, ink.b, 0.4)
            palette.text: enabled ? textInk : Qt.rgba(textInk.r, textInk.g, textInk.b, 0.4)
            palette.buttonText: destructive ? "#E02E24" : root.palette.buttonText
            onTriggered: root.menu.choose(choice, templateId)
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
        // The title may hold a name: drawn by the plain title below, the dialog's own left empty.
        readonly property string heading: root.menu.confirmTitle
        header: DialogTitle { text: confirmation.heading }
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
