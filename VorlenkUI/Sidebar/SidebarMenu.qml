// A sidebar row's context menu built from the entries the sidebar gives when it opens: buttons (with
// check marks and a destructive look), submenus and dividers. Choosing an item hands its command back.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

Menu {
    id: menu
    property var entries: []
    signal chosen(string command)
    // A submenu may be named after a list: its entry is drawn as plain text.
    delegate: PlainMenuItem {}

    // Items are made inside the menu's own item, so each is placed in the scene from the start and goes
    // with the menu; the ones taken out are destroyed.
    function rebuild() {
        while (menu.count > 0) {
            const old = menu.takeItem(0)
            if (old && !old.subMenu)
                old.destroy()
        }
        for (let i = 0; i < entries.length; ++i) {
            const entry = entries[i]
            if (entry.divider) {
                menu.addItem(separator.createObject(menu.contentItem))
            } else if (entry.entries.length > 0) {
                const sub = Qt.createComponent(Qt.resolvedUrl("SidebarMenu.qml"))
                              .createObject(menu, { title: entry.title, entries: entry.entries,
                                                    objectName: entry.identifier })
                sub.chosen.connect(menu.chosen)
                sub.rebuild()
                menu.addMenu(sub)
            } else {
                menu.addItem(item.createObject(menu.contentItem, { entry: entry }))
            }
        }
    }

    Component {
        id: separator
        MenuSeparator {}
    }
    Component {
        id: item
        MenuItem {
            id: entryItem
            property var entry
            objectName: entry.identifier !== "" ? entry.identifier : "menu-" + entry.command
            text: entry.title
            enabled: entry.enabled
            checkable: entry.checked
            checked: entry.checked
            // Destructive commands read in red.
            contentItem: Text {
                textFormat: Text.PlainText
                leftPadding: entryItem.checkable ? entryItem.indicator.width + entryItem.spacing : 0
                text: entryItem.text
                font: entryItem.font
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                color: !entryItem.enabled ? Qt.rgba(entryItem.palette.windowText.r, entryItem.palette.windowText.g,
                                                 entryItem.palette.windowText.b, 0.4)
                       : entryItem.entry.destructive ? "#d93025" : entryItem.palette.windowText
            }
            Accessible.name: entry.title
            onTriggered: menu.chosen(entry.command)
        }
    }
}
