// The Tags view's sidebar: the filter field, the tag outline (indent, colour swatch, name or rename
// field, mirror badge, shortcut key, count pill, disclosure), the "Top Level" strip under it, a tag's
// context menu (right click or the menu key) and the empty state with its New Tag button. Layout and bindings only: every row, text and
// state comes from the sidebar model, and every click and key goes back to it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.RowParts
import Vorlenk.Sidebar
import Vorlenk.Tags

FocusScope {
    id: outline
    required property TagsSidebarModel sidebar
    // Tag drags: a tag dropped on a tag becomes its child, on the outline's free space a top-level tag.
    property TagOutlineDrops drops: null
    readonly property color secondaryInk: Qt.rgba(palette.windowText.r, palette.windowText.g,
                                                  palette.windowText.b, 0.55)

    Accessible.role: Accessible.List
    Accessible.name: outline.sidebar.accessibleName

    // The sidebar is the window's sidebar column: it tells the window when it holds the keyboard, and
    // takes it into its list when the window moves the keyboard here.
    // The page sets the model after making the view: focus can move before it is there.
    onActiveFocusChanged: if (outline.sidebar) outline.sidebar.columnFocus.isFocused = activeFocus
    Connections {
        target: outline.sidebar ? outline.sidebar.filterField : null
        function onRowsWanted() { list.forceActiveFocus() }
    }
    Connections {
        target: outline.sidebar ? outline.sidebar.columnFocus : null
        function onIsFocusedChanged() {
            if (outline.sidebar.columnFocus.isFocused && !outline.activeFocus && outline.visible)
                list.forceActiveFocus()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        SidebarFilterField {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.preferredHeight: 18
            visible: !outline.sidebar.isEmpty
            filter: outline.sidebar.filterField
        }

        ListView {
            id: list
            objectName: "tag-outline"
            // The keys rest here: a screen reader names the list that holds them.
            Accessible.role: Accessible.List
            Accessible.name: outline.sidebar.accessibleName
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            ScrollBar.vertical: ListScrollBar {}
            focus: true
            activeFocusOnTab: true
            keyNavigationEnabled: false
            // The outline has no current row either: a list view hands its current row the keyboard as rows
            // come and go, which took it from the chosen tag for the first row.
            currentIndex: -1
            // The outline never follows the pointer past its ends, and stays still under a tag drag.
            boundsBehavior: Flickable.StopAtBounds
            interactive: !(outline.drops !== null && outline.drops.dragging)
            model: outline.sidebar
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Menu
                        || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier)) {
                    // The menu key opens the selected tag's menu under its row.
                    const index = outline.sidebar.indexOf(outline.sidebar.selectedKey())
                    if (index >= 0) {
                        list.positionViewAtIndex(index, ListView.Contain)
                        const target = list.itemAtIndex(index)
                        if (target)
                            target.openMenu()
                    }
                    event.accepted = true
                } else if (event.modifiers === Qt.NoModifier || event.modifiers === Qt.KeypadModifier) {
                    event.accepted = outline.sidebar.handleKey(event.key)
                }
            }

            // The outline's free space: the top level. The rows' own targets lie above it.
            DropArea {
                objectName: "tag-outline-root-target"
                parent: list
                anchors.fill: parent
                z: -1
                keys: outline.drops ? [outline.drops.tagType] : []
                onEntered: (drag) => { drag.accepted = outline.drops.enter("") }
                onExited: outline.drops.exit("")
                onDropped: (drop) => { drop.accepted = outline.drops.drop("") }
            }
            Rectangle {
                parent: list
                anchors.fill: parent
                anchors.margins: 3
                z: 2
                radius: 6
                color: "transparent"
                border.width: 2
                border.color: palette.highlight
                visible: outline.drops !== null && outline.drops.version >= 0 && outline.drops.rootFramed("outline")
            }

            delegate: Item {
                id: row
                required property int index
                required property string tagId
                required property string rowKey
                required property string name
                required property string kind
                required property real indent
                required property bool hasChildren
                required property bool expanded
                required property bool mirrored
                required property string swatchColor
                required property bool swatchEnabled
                required property string swatchLabel
                required property bool selected
                required property bool renaming
                required property string shortcutKey
                required property string shortcutInactive
                required property var pill
                required property string pillText
                required property string disclosureLabel
                required property string accessibleText
                required property string identifier

                objectName: identifier
                width: ListView.view.width
                height: 28
                Accessible.role: Accessible.ListItem
                Accessible.name: accessibleText
                Accessible.selected: selected
                // The chosen tag holds the outline's keyboard, so that a screen reader reads it as the
                // arrows move and once a new tag is named; the keys go on to the outline's handler. Its
                // selected wash shows the focus, not the ring.
                focus: selected && !renaming
                FocusRing.enabled: false

                readonly property bool dropHighlighted: outline.drops !== null && outline.drops.version >= 0
                                                        && outline.drops.highlighted(row.tagId)
                Rectangle {
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    radius: 6
                    color: row.dropHighlighted ? Qt.rgba(palette.highlight.r, palette.highlight.g,
                                                         palette.highlight.b, 0.18)
                         : row.selected ? Qt.rgba(palette.highlight.r, palette.highlight.g,
                                                  palette.highlight.b, 0.25) : "transparent"
                    Behavior on color { ColorAnimation { duration: Interface.quick } }
                }
                function openMenu() {
                    const entries = outline.sidebar.menu(row.rowKey)
                    if (entries.length === 0)
                        return
                    tagMenu.rowKey = row.rowKey
                    tagMenu.entries = entries
                    tagMenu.rebuild()
                    tagMenu.popup(row, 16, row.height)
                }

                // A press that moves 6 points drags the tag: the mouse area carries the proxy itself and
                // keeps the pointer from the list, which would otherwise take the first move as a drag of
                // its content and carry the rows along under the pointer.
                MouseArea {
                    id: pointer
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    enabled: !row.renaming
                    preventStealing: outline.drops !== null
                    drag.target: outline.drops !== null && !row.renaming ? proxy : null
                    drag.threshold: 6
                    drag.smoothed: false
                    readonly property bool dragging: drag.active
                    onPressed: (mouse) => {
                        const p = mapToItem(proxy.parent, mouse.x, mouse.y)
                        proxy.x = p.x - proxy.width / 2
                        proxy.y = p.y - proxy.height / 2
                    }
                    onClicked: (mouse) => {
                        outline.sidebar.select(row.rowKey)
                        list.forceActiveFocus()
                        if (mouse.button === Qt.RightButton)
                            row.openMenu()
                    }
                    onDraggingChanged: {
                        if (dragging) {
                            proxy.label = row.name
                            outline.drops.begin(row.tagId, row.name)
                            proxy.Drag.active = true
                            return
                        }
                        // A release over a tag target ends the drag there; over none it ends here.
                        if (proxy.Drag.target !== null)
                            proxy.Drag.drop()
                        proxy.Drag.active = false
                        outline.drops.cancel()
                    }
                }
                DropArea {
                    objectName: "tag-target-" + row.rowKey
                    anchors.fill: parent
                    keys: outline.drops ? [outline.drops.tagType] : []
                    // The row holds the pointer even when it cannot take the tag, so that the free space
                    // beneath it does not take the drop instead.
                    onEntered: (drag) => { outline.drops.enter(row.tagId); drag.accepted = true }
                    onExited: outline.drops.exit(row.tagId)
                    onDropped: (drop) => { drop.accepted = outline.drops.drop(row.tagId) }
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 4

                    Item {
                        Layout.preferredWidth: row.indent
                        Layout.preferredHeight: 1
                    }
                    RowLayout {
                        spacing: 6
                        Layout.fillWidth: true
                        AbstractButton {
                            objectName: "tag-swatch-" + row.rowKey
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            enabled: row.swatchEnabled
                            Accessible.name: row.swatchLabel
                            Accessible.role: Accessible.Button
                            contentItem: Item {}
                            background: Rectangle {
                                anchors.centerIn: parent
                                width: 9
                                height: 9
                                radius: 4.5
                                color: row.swatchColor
                                border.color: Qt.rgba(0, 0, 0, 0.2)
                                border.width: 0.5
                            }
                            onClicked: outline.sidebar.openColourPicker(row.rowKey)
                        }
                        Label {
                            visible: !row.renaming
                            Layout.fillWidth: true
                            text: row.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 13
                        }
                        TextField {
                            id: renameField
                            objectName: row.renaming ? "tag-rename-field" : ""
                            visible: row.renaming
                            Layout.fillWidth: true
                            placeholderText: outline.sidebar.renamePlaceholder
                            font.pixelSize: 13
                            Accessible.name: outline.sidebar.renamePlaceholder
                            // A row may be made already renaming (the outline is drawn anew as the new
                            // tag's page comes on screen), and then never turns visible.
                            function open() {
                                text = row.name
                                selectAll()
                                forceActiveFocus()
                            }
                            onVisibleChanged: if (visible) open()
                            // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
                            // qmllint disable
                            Component.onCompleted: if (row.renaming) Qt.callLater(renameField.open)
                            // qmllint enable
                            // The field ends the Return it commits: let through, the outline would take
                            // it for Rename and open the field again on the same tag.
                            function submit(event: KeyEvent) {
                                event.accepted = true
                                outline.sidebar.commitRename(row.rowKey, text)
                            }
                            Keys.onReturnPressed: (event) => renameField.submit(event)
                            Keys.onEnterPressed: (event) => renameField.submit(event)
                            Keys.onEscapePressed: outline.sidebar.cancelRename()
                            onActiveFocusChanged: {
                                if (!activeFocus && visible)
                                    outline.sidebar.commitRename(row.rowKey, text)
                            }
                        }
                        SymbolIcon {
                            objectName: "tag-mirror-badge"
                            visible: row.mirrored
                            name: "link"
                            size: 10
                            color: outline.secondaryInk
                            Accessible.role: Accessible.Graphic
                            Accessible.name: outline.sidebar.mirrorLabel
                        }
                        Label {
                            objectName: "tag-shortcut-" + row.rowKey
                            textFormat: Text.PlainText
                            visible: row.shortcutKey !== ""
                            text: row.shortcutKey
                            font.pixelSize: 10
                            font.family: "monospace"
                            font.strikeout: row.shortcutInactive !== ""
                            opacity: row.shortcutInactive !== "" ? 0.45 : 0.8
                            leftPadding: 4
                            rightPadding: 4
                            background: Rectangle {
                                radius: 3
                                color: "transparent"
                                border.color: outline.secondaryInk
                                border.width: 0.5
                            }
                            ToolTip.text: row.shortcutInactive
                            ToolTip.visible: row.shortcutInactive !== "" && keyHover.hovered
                            HoverHandler { id: keyHover }
                        }
                    }
                    SidebarCountPill {
                        objectName: "tag-count"
                        segments: row.pill
                        spoken: row.pillText
                    }
                    AbstractButton {
                        objectName: "tag-disclosure-" + row.rowKey
                        Layout.preferredWidth: 12
                        Layout.preferredHeight: 16
                        visible: row.hasChildren
                        Accessible.name: row.disclosureLabel
                        Accessible.role: Accessible.Button
                        contentItem: RowDisclosureChevron {
                            isCollapsed: !row.expanded
                            ink: outline.secondaryInk
                        }
                        background: Item {}
                        onClicked: outline.sidebar.toggle(row.rowKey)
                    }
                    Item {
                        visible: !row.hasChildren
                        Layout.preferredWidth: 12
                        Layout.preferredHeight: 1
                    }
                }
            }
        }

        // Stays in sight under the rows, however many there are: the outline does not scroll under a
        // tag drag.
        TagTopLevelStrip {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            sidebar: outline.sidebar
            drops: outline.drops
        }
    }

    // The context menu of a tag's row, filled from the sidebar each time it opens.
    SidebarMenu {
        id: tagMenu
        objectName: "tag-context-menu"
        property string rowKey: ""
        onChosen: (command) => outline.sidebar.runMenu(tagMenu.rowKey, command)
    }

    // What follows the pointer while a tag is dragged.
    Rectangle {
        id: proxy
        objectName: "tag-drag-proxy"
        property string label: ""
        width: 140
        height: 22
        radius: 5
        visible: Drag.active
        color: Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b, 0.35)
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2
        Drag.keys: outline.drops ? [outline.drops.tagType] : []
        Label {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: parent.width - 12
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            text: proxy.label
        }
    }

    ColumnLayout {
        objectName: "tag-outline-empty"
        anchors.centerIn: parent
        width: parent.width - 32
        visible: outline.sidebar.isEmpty
        spacing: 6
        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: outline.sidebar.emptyTitle
            font.bold: true
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: outline.sidebar.emptyHint
            color: outline.secondaryInk
            font.pixelSize: 11
        }
        Button {
            objectName: "tag-outline-new-tag"
            Layout.alignment: Qt.AlignHCenter
            text: outline.sidebar.newTagTitle
            Accessible.name: text
            onClicked: outline.sidebar.newTag()
        }
    }
}
