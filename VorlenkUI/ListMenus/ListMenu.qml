// A context menu of list rows as a menu model (MenuModel) lists it: buttons, dividers, submenus and
// titled sections, built afresh each time the model's entries change. A chosen entry runs through
// model.activate(path). An in-window popup, so it places alike under X11 and Wayland.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.ListMenus

Menu {
    id: root
    required property MenuModel model

    objectName: "list-menu"
    // The items draw their submenu arrow as a painted symbol and show no check mark: the style's
    // recoloured images keep their textures after the window has gone.
    delegate: plainItem

    // Every entry is owned by its menu: an entry without a parent belongs to the script engine, whose
    // collector may free a submenu the menu still points to. Items are made inside the menu's own item,
    // so each is placed in the scene from the start.
    function fill(menu, entries) {
        fillEntries(menu, entries)
        // A title with its symbol is never cut short: the menu grows to its widest entry.
        let widest = 0
        for (let i = 0; i < menu.count; ++i)
            widest = Math.max(widest, menu.itemAt(i).implicitWidth)
        if (widest + menu.leftPadding + menu.rightPadding > menu.implicitWidth)
            menu.width = widest + menu.leftPadding + menu.rightPadding
    }
    function fillEntries(menu, entries) {
        for (let i = 0; i < entries.length; ++i) {
            const entry = entries[i]
            if (entry.kind === "divider") {
                menu.addItem(separator.createObject(menu.contentItem))
            } else if (entry.kind === "submenu") {
                const sub = submenu.createObject(menu, {title: entry.title, objectName: entry.objectName,
                                                        enabled: entry.enabled})
                fill(sub, entry.children)
                menu.addMenu(sub)
            } else if (entry.kind === "section") {
                menu.addItem(heading.createObject(menu.contentItem, {text: entry.title}))
                fillEntries(menu, entry.children)
            } else {
                menu.addItem(button.createObject(menu.contentItem, {
                    text: entry.title, objectName: entry.objectName, enabled: entry.enabled, path: entry.path,
                    destructive: entry.destructive, checkable: entry.checkable === true,
                    checked: entry.checked === true, indent: entry.indent || 0, symbol: entry.symbol || ""}))
            }
        }
    }
    // The menu's own removal destroys the old entries: a submenu's entry is the menu's own item, which
    // script may not destroy, so a menu opened again would otherwise keep its first entries.
    function rebuild() {
        while (root.count > 0) {
            const item = root.itemAt(0)
            if (item.subMenu)
                root.removeMenu(item.subMenu)
            else
                root.removeItem(item)
        }
        fill(root, root.model.entries)
    }

    Component.onCompleted: rebuild()
    // Entries can change while one of them is running its command (the command itself changes the
    // selection): the menu is rebuilt after that returns, never under the entry's own handler.
    Connections {
        target: root.model
        // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
        // qmllint disable
        function onEntriesChanged() { Qt.callLater(root.rebuild) }
        // qmllint enable
    }

    Component {
        id: separator
        MenuSeparator {}
    }
    Component {
        id: heading
        PlainMenuItem {
            indicator: Item {}
            arrow: Item {}
            enabled: false
            font.bold: true
        }
    }
    Component {
        id: submenu
        Menu { delegate: plainItem }
    }
    Component {
        id: plainItem
        PlainMenuItem {
            id: plain
            indicator: Item {}
            arrow: SymbolIcon {
                x: parent.width - width - 8
                y: (parent.height - height) / 2
                visible: plain.subMenu !== null
                name: "chevron.down"
                rotation: -90
                size: 10
                color: root.palette.windowText
            }
        }
    }
    Component {
        id: button
        PlainMenuItem {
            id: buttonItem
            // The check mark is drawn as text: the style's images would outlive the window's scene.
            // At the trailing edge, and the indicator itself takes no room (nor the gap the style leaves
            // after it), so the titles keep one column whether an entry is checkable or not.
            indicator: Item {
                Label {
                    textFormat: Text.PlainText
                    x: buttonItem.width - width - buttonItem.rightPadding
                    y: (buttonItem.height - height) / 2
                    visible: buttonItem.checked
                    text: "\u2713"
                    color: buttonItem.palette.windowText
                }
            }
            spacing: 0
            arrow: Item {}
            property string path
            property bool destructive: false
            property int indent: 0
            property string symbol
            readonly property real symbolSpace: symbol !== "" ? 22 : 0
            leftPadding: padding + indent * 14 + symbolSpace
            // The symbol before the title, drawn by the symbol item as the other menus draw theirs.
            SymbolIcon {
                objectName: buttonItem.objectName !== "" ? buttonItem.objectName + "-symbol" : ""
                x: buttonItem.padding + buttonItem.indent * 14
                y: (buttonItem.height - height) / 2
                visible: buttonItem.symbol !== ""
                name: buttonItem.symbol
                size: 14
                color: buttonItem.shownInk
            }
            Accessible.name: text
            // A disabled entry reads as one: its ink, and its symbol's, at 40 %.
            readonly property color ink: destructive ? "#E02E24" : root.palette.windowText
            readonly property color shownInk: enabled ? ink : Qt.rgba(ink.r, ink.g, ink.b, 0.4)
            readonly property color textInk: destructive ? "#E02E24" : root.palette.text
            palette.windowText: shownInk
            palette.text: enabled ? textInk : Qt.rgba(textInk.r, textInk.g, textInk.b, 0.4)
            palette.buttonText: destructive ? "#E02E24" : root.palette.buttonText
            onTriggered: root.model.activate(path)
        }
    }
}
