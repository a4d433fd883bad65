// The menu bar: one menu per menu of the model, each entry bound to the model's entry at its place. A
// menu's entries are made when it first opens and remade only when their kinds or names change; titles,
// shortcuts, enabled and checked states follow the model through bindings. Choosing an entry asks the
// model to run it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Shell

MenuBar {
    id: bar
    required property AppMenuBar model
    objectName: "menuBar"
    Accessible.name: bar.model.accessibleName
    // Each menu's revision, which changes only with that menu: a menu makes its values anew in the script
    // engine when its own revision moves, and its entries' values only once it has opened.
    readonly property var revisions: bar.model.revisions
    // An int changes only when the number of menus does, so the menus are not remade on every change.
    readonly property int menuCount: bar.revisions.length
    // Menus open below the bar and never over it: one taller than the room below scrolls.
    readonly property rect menuArea: bar.model.menuArea(bar.height, Qt.size(bar.Window.width, bar.Window.height))

    // Every menu of the bar has closed: the bar goes back to rest (see AppMenuBar::rest) and says so,
    // so the window can give the keyboard back to where it was before the menu took it.
    signal rested()
    function restWhenClosed() {
        for (let i = 0; i < bar.count; ++i) {
            const menu = bar.menuAt(i)
            if (menu && menu.visible)
                return
        }
        bar.model.rest(bar)
        bar.rested()
    }

    function restLater() {
        // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
        // qmllint disable
        Qt.callLater(bar.restWhenClosed)
        // qmllint enable
    }

    // Opens the first menu as a click on its title does: opened any other way, the menu is not the bar's
    // open menu, and the arrow keys would move the bar's highlight while that menu stayed open. Opened from
    // the keyboard, its first entry holds the keyboard, so a screen reader tells it at once.
    function openFirst() {
        const first = bar.count > 0 ? bar.itemAt(0) as MenuBarItem : null
        if (!first)
            return
        // qmllint disable
        const menu = bar.menuAt(0)
        if (menu)
            menu.openedByKey = true
        // qmllint enable
        first.triggered()
    }

    // Until its menus are made, the bar keeps the height their titles will give it, from a title of its
    // own outside the bar's items, so the window's content stands where it will stay.
    contentHeight: bar.heightProbe.implicitHeight
    readonly property MenuBarItem heightProbe: MenuBarItem {
        text: "M"
        font: bar.font
    }

    Instantiator {
        model: bar.model.made ? bar.menuCount : 0
        delegate: EntryMenu {
            id: barMenu
            required property int index
            readonly property int revision: bar.revisions[index] ?? 0
            readonly property var menuData: bar.model.menuAt(index, revision)
            entries: barMenu.made ? bar.model.itemsAt(index, revision) : []
            // Alt and the marked letter open the menu.
            title: menuData ? menuData.label : ""
            objectName: "menu-" + (menuData ? menuData.id : index)
            width: bar.model.menuWidth
            topMargin: bar.menuArea.y
            bottomMargin: bar.Window.height - bar.menuArea.y - bar.menuArea.height
            owner: bar
            menuModel: bar.model
            separatorEntry: separatorItem
            subMenuEntry: subMenu
            plainEntry: entryItem
            onClosed: bar.restLater()
            // The model follows changes only while a menu is open: a menu shows the states as they are now.
            onAboutToShow: bar.model.menuAboutToShow()
        }
        onObjectAdded: (index, object) => bar.insertMenu(index, object)
        onObjectRemoved: (index, object) => bar.removeMenu(object)
    }

    component EntryMenu: Menu {
        id: menu
        property var entries: []
        property string shape: ""
        // The menu has an entry that can be checked: all its titles start after the check column.
        property bool checkColumn: false
        // The bar the entries belong to, its model, and the components they are made of.
        required property Item owner
        required property AppMenuBar menuModel
        required property Component separatorEntry
        required property Component subMenuEntry
        required property Component plainEntry

        // The entries are made when the menu first opens (a menu's few cost less than a frame): made with
        // the window, some 150 entries across the bar would hold back its first frame, and made ahead in
        // an idle moment they would hold the window still just when it is first used.
        property bool made: false
        onMadeChanged: follow()
        // Opened by a key, the menu's first entry takes the keyboard as it opens.
        property bool openedByKey: false
        onOpened: {
            if (menu.openedByKey && menu.currentIndex < 0)
                menu.step(1)
            menu.openedByKey = false
        }
        onClosed: menu.openedByKey = false
        function shapeOf(list) {
            return JSON.stringify(list.map(e => e.kind + ":" + e.id))
        }
        // Remakes the entries when their kinds or names changed, then hands each its current values. The
        // entries belong to the bar, so they go with the window rather than after it.
        function follow() {
            if (!menu.made)
                return
            const next = shapeOf(menu.entries)
            if (next !== menu.shape) {
                menu.shape = next
                while (menu.count > 0) {
                    const old = menu.takeItem(0)
                    if (old)
                        old.destroy()
                }
                for (let i = 0; i < menu.entries.length; ++i) {
                    const kind = menu.entries[i].kind
                    if (kind === "separator")
                        menu.addItem(menu.separatorEntry.createObject(menu.owner))
                    else if (kind === "submenu")
                        menu.addMenu(menu.subMenuEntry.createObject(menu.owner))
                    else
                        menu.addItem(menu.plainEntry.createObject(menu.owner))
                }
            }
            const checkColumn = menu.entries.some(e => e.kind === "toggle")
            menu.checkColumn = checkColumn
            for (let i = 0; i < menu.entries.length; ++i) {
                const entry = menu.entries[i]
                const item = menu.itemAt(i)
                if (entry.kind === "submenu") {
                    item.subMenu.entry = entry
                    item.subMenu.entries = entry.items
                } else if (entry.kind !== "separator") {
                    item.entry = entry
                    item.checkColumn = checkColumn
                }
            }
        }
        onEntriesChanged: follow()
        onAboutToShow: menu.made = true

        // Up and Down go round the menu's ends, as a desktop menu's do: at the first entry, Up would
        // otherwise pass to the bar and close the menu.
        function step(by) {
            const selectable = []
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                selectable.push(item !== null && item.enabled && item.activeFocusOnTab)
            }
            const next = menu.menuModel.steppedEntry(selectable, menu.currentIndex, by)
            if (next < 0)
                return
            menu.currentIndex = next
            // The highlighted entry holds the keyboard, so a screen reader tells it.
            const entry = menu.itemAt(next)
            if (entry)
                entry.forceActiveFocus(Qt.TabFocusReason)
        }

        // The entries' list, cut to the room the menu has; taller than that, it shows an arrow at the end
        // it can scroll towards, which scrolls it while the pointer rests on it or at each click. The
        // keys keep the chosen entry in view. The ids inside make this content built at once rather than
        // deferred, as the style's own list is.
        // qmllint disable deferred-property-id
        contentItem: Item {
            id: entryFrame
            // The entries are taller than the room the menu was given.
            readonly property bool cut: entryList.contentHeight > entryFrame.height + 0.5
            implicitHeight: entryList.contentHeight
            Keys.onUpPressed: menu.step(-1)
            Keys.onDownPressed: menu.step(1)

            ListView {
                id: entryList
                anchors.fill: parent
                objectName: "menu-entries"
                // Cut, the list keeps its arrows' room at both ends all the time, so that an entry
                // scrolled into view stays whole.
                anchors.topMargin: entryFrame.cut ? upArrow.height : 0
                anchors.bottomMargin: entryFrame.cut ? downArrow.height : 0
                model: menu.contentModel
                currentIndex: menu.currentIndex
                interactive: entryFrame.cut
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ScrollIndicator.vertical: ScrollIndicator {}
            }
            MenuScrollArrow {
                id: upArrow
                objectName: "menu-scroll-up"
                menuModel: menu.menuModel
                anchors.top: parent.top
                list: entryList
                rows: -1
                visible: entryFrame.cut
                enabled: !entryList.atYBeginning
            }
            MenuScrollArrow {
                id: downArrow
                objectName: "menu-scroll-down"
                menuModel: menu.menuModel
                anchors.bottom: parent.bottom
                list: entryList
                rows: 1
                visible: entryFrame.cut
                enabled: !entryList.atYEnd
            }
        }
        // qmllint enable deferred-property-id

        // The entry that opens a submenu, titled as the other entries are.
        delegate: Component {
            MenuItem {
                id: opener
                contentItem: MenuEntryContent {
                    title: opener.text
                    checkColumn: menu !== null && menu.checkColumn
                    entryEnabled: opener.enabled
                    font: opener.font
                    ink: opener.palette.windowText
                }
            }
        }
    }

    // An arrow across the menu's end that scrolls its list by an entry at a time.
    component MenuScrollArrow: Rectangle {
        id: arrow
        required property ListView list
        required property int rows
        required property AppMenuBar menuModel
        width: parent ? parent.width : 0
        height: 16
        z: 1
        color: palette.base
        Accessible.role: Accessible.Button
        Accessible.name: arrow.rows < 0 ? "\u25b2" : "\u25bc"
        function scroll() {
            const row = arrow.list.count > 0 ? arrow.list.contentHeight / arrow.list.count : arrow.height
            arrow.list.contentY = arrow.menuModel.scrolledTo(arrow.list.contentY, arrow.list.height,
                                                             arrow.list.contentHeight, row, arrow.rows)
        }
        Text {
            anchors.centerIn: parent
            text: arrow.rows < 0 ? "\u25b4" : "\u25be"
            color: palette.windowText
            opacity: arrow.enabled ? 1 : 0.3
        }
        MouseArea {
            id: pointer
            anchors.fill: parent
            hoverEnabled: true
            onClicked: arrow.scroll()
        }
        Timer {
            interval: 60
            repeat: true
            running: pointer.containsMouse && arrow.visible && arrow.enabled
            onTriggered: arrow.scroll()
        }
    }

    Component {
        id: separatorItem
        MenuSeparator {}
    }

    Component {
        id: subMenu
        EntryMenu {
            property var entry: ({})
            title: entry.title || ""
            enabled: entry.enabled === true
            width: bar.model.menuWidth
            topMargin: bar.menuArea.y
            bottomMargin: bar.Window.height - bar.menuArea.y - bar.menuArea.height
            owner: bar
            menuModel: bar.model
            separatorEntry: separatorItem
            subMenuEntry: subMenu
            plainEntry: entryItem
            onClosed: bar.restLater()
        }
    }

    Component {
        id: entryItem
        MenuItem {
            id: item
            property var entry: ({})
            property bool checkColumn: false
            objectName: "menu-item-" + entry.id
            text: entry.title || ""
            enabled: entry.enabled === true
            checkable: entry.kind === "toggle"
            checked: entry.checked === true
            Accessible.name: text
            Accessible.description: entry.shortcut || ""
            onTriggered: bar.model.trigger(item.entry.id)
            // The check mark is drawn as text: the style's images would outlive the window's scene.
            indicator: null
            arrow: null

            contentItem: MenuEntryContent {
                title: item.text
                shortcut: item.entry.shortcut || ""
                checked: item.checked
                checkColumn: item.checkColumn
                entryEnabled: item.enabled
                font: item.font
                ink: item.palette.windowText
            }
        }
    }
}
