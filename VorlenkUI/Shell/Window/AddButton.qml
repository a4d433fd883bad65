// The window's "+" button over the page: a click runs the screen's add command (its title is the
// button's spoken name), and its menu (the arrow beside it, the menu key, Shift+F10 or Alt+Down while
// the button has the keyboard) offers the screen's other add commands. Layout and bindings only: what
// shows and what runs comes from the add control model.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.Shell

Item {
    id: root
    required property AddControl control
    // Pressing the button and dragging it away places a new task where it is let go: the window follows
    // the pointer (window coordinates) and decides what the drop makes.
    signal placeStarted(point scenePoint)
    signal placeMoved(point scenePoint)
    signal placeEnded()
    // The "+" button's own rectangle in window coordinates: a drag let go there makes nothing.
    function buttonRect() { return addButton.mapToItem(null, 0, 0, addButton.width, addButton.height) }

    visible: control.shown
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    // The menu's entries are made the first time it opens, and from then on follow the page: most starts
    // never open it, and every page shown brings its own entries.
    property bool menuMade: false
    function openMenu() {
        if (root.control.entries.length > 0) {
            menuMade = true
            menu.open()
        }
    }

    Row {
        id: row
        spacing: 2

        RoundButton {
            id: addButton
            objectName: "add-button"
            width: 40
            height: 40
            highlighted: true
            activeFocusOnTab: true
            icon.width: 0
            text: "+"
            font.pixelSize: 22
            Accessible.role: Accessible.Button
            Accessible.name: root.control.accessibleName
            Accessible.description: root.control.accessibleDescription
            ToolTip.visible: hovered
            ToolTip.text: root.control.tapTitle
            onClicked: root.control.tap()
            // Takes the pointer from the button's click once it has moved past the drag distance.
            DragHandler {
                id: placeDrag
                objectName: "add-button-drag"
                target: null
                enabled: root.control.takesDrags
                onActiveChanged: active ? root.placeStarted(centroid.scenePosition) : root.placeEnded()
                onCentroidChanged: if (active) root.placeMoved(centroid.scenePosition)
            }
            Keys.onPressed: (event) => {
                const menuKey = event.key === Qt.Key_Menu
                    || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))
                    || (event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier))
                if (menuKey) {
                    root.openMenu()
                    event.accepted = true
                }
            }
        }
        RoundButton {
            id: menuButton
            objectName: "add-menu-button"
            anchors.verticalCenter: addButton.verticalCenter
            width: 24
            height: 24
            flat: true
            visible: root.control.entries.length > 0
            // A stop of its own after the "+": the menu is reached by Tab as by a click.
            activeFocusOnTab: visible
            text: "\u25BE"
            Accessible.role: Accessible.ButtonMenu
            Accessible.name: root.control.menuTitle
            onClicked: root.openMenu()
        }
    }

    Menu {
        id: menu
        objectName: "add-menu"
        title: root.control.menuTitle
        // Above the button, right-aligned with it: the button floats at the window's lower edge.
        x: root.width - width
        y: -height - 6

        Instantiator {
            active: root.menuMade
            model: root.control.entries
            delegate: PlainMenuItem {
                id: entry
                required property var modelData
                objectName: modelData.identifier
                text: modelData.subtitle === "" ? modelData.title : modelData.title + " \u2014 " + modelData.subtitle
                Accessible.name: modelData.title
                Accessible.description: modelData.subtitle
                contentItem: Row {
                    spacing: 8
                    leftPadding: 4
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: entry.modelData.symbol
                        size: 14
                        color: palette.windowText
                    }
                    Label {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.modelData.title
                    }
                    Label {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        visible: entry.modelData.subtitle !== ""
                        text: entry.modelData.subtitle
                        opacity: 0.6
                    }
                }
                onTriggered: root.control.run(entry.modelData.command)
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
