// The Lists sidebar: the GTD lists, the band with the filter field, loose projects and the areas with
// their projects, or the focused area. Keyboard: arrows select, Return or Space selects, F2 renames, the
// menu key or Shift+F10 opens the row's menu, Delete deletes the selected item, Control+Return toggles
// area focus. Layout and bindings only; the sidebar model decides everything.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.Sidebar

FocusScope {
    id: root
    required property ListsSidebarModel sidebar
    // The sidebar's fixed texts by name.
    readonly property var texts: sidebar.texts

    // Rows of a page dragged here: the page asks with the pointer in window coordinates, and is told
    // where in the window the sidebar takes them (nowhere while it is hidden). Which row is under the
    // pointer is the list's; what that row does with the tasks is the sidebar model's.
    function begin(taskIds) { root.sidebar.beginPageDrag(taskIds) }
    function sceneArea(): rect {
        return root.visible ? root.mapToItem(null, 0, 0, root.width, root.height) : Qt.rect(0, 0, 0, 0)
    }
    function rowAt(scenePoint) {
        const p = list.contentItem.mapFromItem(null, scenePoint.x, scenePoint.y)
        const item = list.itemAt(p.x, p.y) as SidebarRowView
        return item === null ? null : { key: item.rowKey, y: p.y - item.y, height: item.height }
    }
    function hover(scenePoint) {
        const hit = rowAt(scenePoint)
        root.sidebar.trackPageDrag(hit ? hit.key : "", hit ? hit.y : 0, hit ? hit.height : 0)
    }
    function drop(scenePoint) {
        const hit = rowAt(scenePoint)
        return root.sidebar.dropPageDrag(hit ? hit.key : "", hit ? hit.y : 0, hit ? hit.height : 0)
    }
    function leave() { root.sidebar.leavePageDrag() }
    function cancel() { root.sidebar.cancelPageDrag() }

    // The sidebar is the window's sidebar column: it tells the window when it holds the keyboard, and
    // takes it into its list when the window moves the keyboard here.
    onActiveFocusChanged: root.sidebar.columnFocus.isFocused = activeFocus
    Connections {
        target: root.sidebar ? root.sidebar.filterField : null
        function onRowsWanted() { list.forceActiveFocus() }
    }
    Connections {
        target: root.sidebar.columnFocus
        function onIsFocusedChanged() {
            if (root.sidebar.columnFocus.isFocused && !root.activeFocus && root.visible)
                list.forceActiveFocus()
        }
    }
    Connections {
        target: root.sidebar
        function onCuePickerRequested(key) {
            const row = root.rowOf(key)
            if (row === null || cuePicker.active)
                return
            cuePicker.setSource(ViewAddresses.address("areaCuePicker"),
                                { anchorItem: row, choices: root.sidebar.cues, areaKey: key })
            cuePicker.active = true
        }
    }

    ListView {
        id: list
        objectName: "sidebar"
        anchors.fill: parent
        clip: true
        ScrollBar.vertical: ListScrollBar {}
        model: root.sidebar.rows
        // The first frame makes only the rows on screen; the rows past the bottom edge follow after it.
        cacheBuffer: 0
        CacheBufferFill {
            view: list
            shown: root.visible
        }
        // The arrows and the page keys go to the window's keys, which move the selection; the current row
        // (the one Return, F2 and the menu key act on, ringed while the sidebar has the keyboard) follows it.
        keyNavigationEnabled: false
        activeFocusOnTab: true
        focus: true
        boundsBehavior: Flickable.StopAtBounds
        highlightFollowsCurrentItem: false
        currentIndex: -1
        Accessible.role: Accessible.List
        Accessible.name: root.texts.sidebar

        readonly property SidebarRowView currentRow: currentItem as SidebarRowView
        function currentKey() { return currentRow ? currentRow.rowKey : "" }
        Keys.onReturnPressed: (event) => {
            if (event.modifiers & Qt.ControlModifier)
                root.sidebar.toggleFocus(currentKey())
            else
                root.sidebar.select(currentKey())
        }
        Keys.onSpacePressed: root.sidebar.select(currentKey())
        Keys.onDeletePressed: root.sidebar.deleteSelected()
        Keys.onPressed: (event) => {
            const row = currentRow
            if (!row)
                return
            if (event.key === Qt.Key_F2) {
                row.startRename()
                event.accepted = true
            } else if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
                row.openMenu()
                event.accepted = true
            } else if (event.key === Qt.Key_Left && row.kind === "area" && !row.collapsed) {
                root.sidebar.toggleArea(currentKey(), false)
                event.accepted = true
            } else if (event.key === Qt.Key_Right && row.kind === "area" && row.collapsed) {
                root.sidebar.toggleArea(currentKey(), false)
                event.accepted = true
            }
        }

        delegate: SidebarRowView {
            id: sidebarRow
            sidebar: root.sidebar
            dragProxy: proxy
            current: ListView.isCurrentItem && list.activeFocus
            sidebarFocused: root.activeFocus
            onMenuWanted: root.openRowMenu(sidebarRow)
            onKeyboardWanted: list.forceActiveFocus(Qt.MouseFocusReason)
        }
        // The row that becomes the selected one comes into sight. Done here, when the model says so, and
        // never by a delegate as it is made: delegates are made while the list lays itself out, and moving
        // the list from there lets go of rows that layout still holds.
        Connections {
            target: root.sidebar.rows
            function onSelectedRowChanged() {
                list.followSelection()
                if (root.sidebar.rows.selectedIndex >= 0)
                    list.positionViewAtIndex(root.sidebar.rows.selectedIndex, ListView.Contain)
            }
        }
        // The current row follows the selection while the keyboard is on the rows themselves: a new
        // current row takes the keyboard, which a row's rename field must keep.
        function followSelection() {
            const holder = root.Window.activeFocusItem
            if (holder === list || (holder !== null && holder === list.currentItem))
                list.currentIndex = root.sidebar.rows.selectedIndex
        }
        // The keyboard leaving the sidebar from a control of a row (the filter's button) leaves the
        // list's own focus on the current row, so the next Tab into the sidebar lands on its rows.
        onActiveFocusChanged: {
            if (activeFocus)
                followSelection()
            else if (currentItem !== null)
                currentItem.focus = true
        }

        // No add or displaced transitions: a row is drawn where it belongs from its first frame. With
        // them, rows that arrived together (at start, or an area with its project) were left drawn over
        // the first rows until the next relayout. An unfolding area's projects fade and rise in the row
        // itself.
    }

    // The rows' one context menu and an area's cue picker, made the first time a row asks for them. Both
    // are read by their address: written in place, in the rows or here, they would be made, and their
    // views read, with the sidebar's first frame.
    property string menuKey: ""
    function openRowMenu(row: SidebarRowView) {
        const entries = root.sidebar.menu(row.rowKey)
        if (entries.length === 0)
            return
        if (!rowMenu.active) {
            rowMenu.setSource(ViewAddresses.address("sidebarMenu"), { objectName: "sidebar-row-menu" })
            rowMenu.active = true
            const made = rowMenu.item as SidebarMenu
            made.chosen.connect((command) => root.sidebar.runMenu(root.menuKey, command))
        }
        const menu = rowMenu.item as SidebarMenu
        root.menuKey = row.rowKey
        menu.entries = entries
        menu.rebuild()
        menu.popup(row, 16, row.height)
    }
    Loader {
        id: rowMenu
        active: false
    }

    // The row of a key among the rows the list holds; null when it holds none.
    function rowOf(key: string): SidebarRowView {
        const rows = list.contentItem.children
        for (let i = 0; i < rows.length; ++i) {
            const row = rows[i] as SidebarRowView
            if (row !== null && row.rowKey === key)
                return row
        }
        return null
    }
    // The area's cue picker, made afresh each time the sidebar asks for it, beside the area's row.
    Loader {
        id: cuePicker
        active: false
        onLoaded: {
            const picker = item as Popup
            picker.closed.connect(() => { cuePicker.active = false })
            picker.open()
        }
    }

    // What follows the pointer while a project or area row is dragged.
    Rectangle {
        id: proxy
        property string label: ""
        property string sourceKey: ""
        width: 160
        height: 22
        radius: 5
        visible: Drag.active
        color: Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b, 0.35)
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2
        Label {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: parent.width - 12
            elide: Text.ElideRight
            text: proxy.label
        }
    }
}
