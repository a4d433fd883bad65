// The menu bar: a title per menu of the model. A title opens its menu as a popup window of its own (see
// AppMenuPopup), which may use the screen beyond the window; its entries come from the model as the
// menu opens and follow it while it stays open. Alt and a title's marked letter, or F10, open a menu from
// the keyboard; Left and Right inside an open menu move along the bar.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Shell

Rectangle {
    id: bar
    required property AppMenuBar model
    objectName: "menuBar"
    Accessible.role: Accessible.MenuBar
    Accessible.name: bar.model.accessibleName
    readonly property var revisions: bar.model.revisions
    // An int changes only when the number of menus does, so the titles are not remade on every change.
    readonly property int menuCount: bar.revisions.length
    readonly property alias count: titles.count
    // The popup that shows the open menu.
    readonly property AppMenuPopup popup: menuPopup

    // Every menu of the bar has closed, so the window can give the keyboard back to where it was before
    // the menu took it.
    signal rested()

    function itemAt(index: int): Item {
        return titles.itemAt(index)
    }
    // Opened from the keyboard (`byKey`), the menu starts on its first enabled entry.
    function openAt(index: int, byKey: bool) {
        const title = titles.itemAt(index)
        if (title)
            menuPopup.open(index, title, byKey)
    }
    function openFirst() {
        bar.openAt(0, true)
    }

    // Until its titles are made, the bar keeps the height they will give it, from a title of its own
    // outside the bar's items, so the window's content stands where it will stay.
    implicitHeight: bar.heightProbe.implicitHeight
    readonly property MenuBarItem heightProbe: MenuBarItem {
        text: "M"
    }
    color: bar.palette.window

    Row {
        Repeater {
            id: titles
            model: bar.model.made ? bar.menuCount : 0
            delegate: MenuBarItem {
                id: title
                required property int index
                readonly property int revision: bar.revisions[index] ?? 0
                readonly property var menuData: bar.model.menuAt(index, revision)
                objectName: "menu-title-" + (menuData ? menuData.id : index)
                // Alt and the marked letter open the menu.
                text: menuData ? menuData.label : ""
                Accessible.role: Accessible.MenuItem
                Accessible.name: menuData ? menuData.title : ""
                highlighted: menuPopup.openIndex === title.index
                // A click opens the menu with nothing highlighted; Alt and the marked letter, on the first.
                property bool byPointer: false
                onPressed: title.byPointer = true
                onCanceled: title.byPointer = false
                onClicked: {
                    bar.openAt(title.index, !title.byPointer)
                    title.byPointer = false
                }
            }
        }
    }

    AppMenuPopup {
        id: menuPopup
        model: bar.model
        onNeighbourWanted: index => bar.openAt(index, true)
        onClosed: bar.rested()
    }
}
