// One row of the Lists sidebar, drawn from the sidebar model's roles: a GTD list, a project (ring,
// renamable name, pill, drop bands, drag source), an area (box icon, renamable name, chevron, cue
// picker), the focused area's heading, the band with the filter field, or a gap. Every action goes to
// the sidebar; the row only lays out and forwards.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Sidebar

Item {
    id: row
    required property ListsSidebarModel sidebar
    // The sidebar's fixed texts by name.
    readonly property var texts: sidebar.texts
    required property Item dragProxy
    required property int index
    required property string kind
    required property string rowKey
    required property string title
    required property bool untitled
    required property string glyph
    required property real ringFraction
    required property bool ringCompleted
    required property countPillSegments pill
    required property string pillText
    required property bool nested
    required property real rowHeight
    required property bool selected
    required property bool collapsed
    required property bool ruleAbove
    required property bool renaming
    required property string identifier
    required property string cue
    required property string storedName
    required property real foldOpacity
    required property real foldOffset
    required property string spokenName
    property bool current: false
    // The sidebar has the keyboard: a selected row's wash is then the strong one.
    property bool sidebarFocused: false
    // The insertion line of a drag over a project row: "top", "bottom" or "".
    property string edge: ""
    property bool targeted: false
    // The same marks for rows of a page dragged over the sidebar, which the sidebar model steers.
    readonly property string pageMark: sidebar.pageDragKey === rowKey ? sidebar.pageDragMark : ""
    readonly property bool shownTargeted: targeted || pageMark === "into"
    readonly property string shownEdge: edge !== "" ? edge
                                        : pageMark === "top" || pageMark === "bottom" ? pageMark : ""
    readonly property string taskType: "application/x-vorlenk.tasks"
    readonly property string projectType: "application/x-vorlenk.projects"

    readonly property bool isProject: kind === "project"
    readonly property bool isArea: kind === "area"
    readonly property bool isHeading: kind === "focusHeading"
    readonly property bool selectable: kind === "list" || isProject || isArea || isHeading
    readonly property color secondaryInk: Chrome.secondary

    objectName: identifier !== "" ? identifier : "sidebar-" + rowKey
    width: ListView.view ? ListView.view.width : 240
    height: rowHeight
    // A folding area's projects fade and rise as they go; instant while motion is reduced.
    opacity: foldOpacity
    Behavior on opacity { NumberAnimation { duration: Interface.fold } }
    transform: Translate {
        y: row.foldOffset
        Behavior on y { NumberAnimation { duration: Interface.fold } }
    }
    Accessible.role: selectable ? Accessible.ListItem : Accessible.Pane
    Accessible.name: spokenName
    Accessible.selected: selected
    Accessible.ignored: kind === "gap" || kind === "promoteGap"

    // The row's menu, in the sidebar's one menu, at the row.
    signal menuWanted(Item row)
    // A click on the row puts the keyboard in the sidebar, before the row's page comes on screen: the
    // keyboard follows a new page only from the old one.
    signal keyboardWanted()
    function openMenu() { row.menuWanted(row) }
    function startRename() { row.sidebar.activate(row.rowKey) }

    // Selection wash and drop highlight: a rounded rectangle inset 8 points at each side.
    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        radius: 5
        objectName: "sidebar-row-wash"
        visible: row.selected || row.shownTargeted || row.current
        color: row.sidebar.washColor(row.selected, row.shownTargeted, Window.active, row.sidebarFocused,
                                     Interface.increaseContrast, palette.highlight)
        border.width: row.current ? 1 : 0
        border.color: palette.highlight
    }
    Rectangle {
        visible: row.ruleAbove && row.index > 0
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: 1
        color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.1)
    }
    // The guide line of a project nested under its area.
    Rectangle {
        visible: row.nested
        x: 16 + 8
        y: -3
        width: 1
        height: row.height + 6
        color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.12)
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        enabled: row.selectable
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        drag.target: row.isProject || row.isArea ? row.dragProxy : null
        drag.threshold: 6
        property bool dragging: drag.active
        onPressed: (mouse) => {
            if (mouse.button === Qt.LeftButton && (row.isProject || row.isArea)) {
                const p = mapToItem(row.dragProxy.parent, mouse.x, mouse.y)
                row.dragProxy.x = p.x - row.dragProxy.width / 2
                row.dragProxy.y = p.y - row.dragProxy.height / 2
            }
        }
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton) {
                row.openMenu()
                return
            }
            row.keyboardWanted()
            // Control-click on an area toggles focus; the click still selects.
            if ((row.isArea || row.isHeading) && (mouse.modifiers & Qt.ControlModifier))
                row.sidebar.toggleFocus(row.rowKey)
            row.sidebar.select(row.rowKey)
        }
        onDoubleClicked: (mouse) => { if (mouse.button === Qt.LeftButton) row.startRename() }
        onDraggingChanged: {
            if (dragging) {
                row.dragProxy.label = row.title
                row.dragProxy.Drag.keys = row.isProject ? ["projects"] : ["areas"]
                row.dragProxy.sourceKey = row.rowKey
                if (row.isProject)
                    row.sidebar.startProjectDrag(row.rowKey)
                row.dragProxy.Drag.active = true
            } else {
                row.dragProxy.Drag.drop()
                row.dragProxy.Drag.active = false
                row.sidebar.endDrag()
            }
        }
    }

    // Drops: list rows take tasks, area rows and the heading tasks and projects (and areas to reorder),
    // project rows both through their bands, the promote gap tasks.
    DropArea {
        id: drops
        anchors.fill: parent
        anchors.topMargin: row.isProject ? -row.sidebar.dropOverhang : 0
        anchors.bottomMargin: row.isProject ? -row.sidebar.dropOverhang : 0
        enabled: row.kind !== "gap" && row.kind !== "band"
        keys: row.kind === "list" || row.kind === "promoteGap" ? ["tasks", row.taskType]
            : row.isArea ? ["tasks", "projects", "areas", row.taskType, row.projectType]
            : ["tasks", "projects", row.taskType, row.projectType]
        onEntered: (drag) => follow(drag)
        onPositionChanged: (drag) => follow(drag)
        onExited: {
            row.edge = ""
            row.targeted = false
            if (row.isProject)
                row.sidebar.leaveProjectRow(row.rowKey)
            else
                row.sidebar.leave(row.rowKey)
        }
        onDropped: (drop) => {
            let done = false
            // Drag data from outside the window: read it rather than the drag under way here.
            const outside = !row.sidebar.drag.draggingProjects && !row.sidebar.drag.draggingTasks
                            && drop.keys.indexOf("areas") < 0
            if (outside)
                done = row.sidebar.dropFromOutside(row.rowKey, drop.y, height,
                                                   drop.formats.indexOf(row.projectType) >= 0 ? drop.getDataAsString(row.projectType) : "",
                                                   drop.formats.indexOf(row.taskType) >= 0 ? drop.getDataAsString(row.taskType) : "")
            else if (drop.keys.indexOf("areas") >= 0)
                done = row.sidebar.moveArea(row.dragProxy.sourceKey, row.rowKey)
            else if (row.isProject)
                done = row.sidebar.dropOnProjectRow(row.rowKey, drop.y, height)
            else if (row.kind === "promoteGap")
                done = row.sidebar.dropOnPromoteGap(row.rowKey)
            else
                done = row.sidebar.dropOnRow(row.rowKey)
            row.edge = ""
            row.targeted = false
            if (done)
                drop.accept(Qt.MoveAction)
        }
        function follow(drag) {
            if (drag.keys.indexOf("areas") >= 0) {
                row.targeted = row.isArea && row.dragProxy.sourceKey !== row.rowKey
                return
            }
            if (row.isProject) {
                row.edge = row.sidebar.trackProjectRow(row.rowKey, drag.y, height)
                row.targeted = row.edge === "" && row.sidebar.drag.draggingTasks
            } else {
                row.sidebar.hover(row.rowKey)
                row.targeted = row.sidebar.accepts(row.rowKey)
            }
        }
    }
    // The insertion line of an edge band, or of a targeted promote gap.
    Rectangle {
        objectName: "sidebar-drop-line"
        visible: row.shownEdge !== "" || (row.kind === "promoteGap" && row.shownTargeted)
        x: 8 + (row.nested || row.kind === "promoteGap" ? 14 : 0)
        width: row.width - x - 8
        height: 2
        radius: 1
        y: row.kind === "promoteGap" ? (row.height - 2) / 2 : row.shownEdge === "bottom" ? row.height - 1 : -1
        color: palette.highlight
    }

    RowLayout {
        id: content
        visible: row.kind !== "gap" && row.kind !== "promoteGap"
        anchors.fill: parent
        anchors.leftMargin: 8 + 8 + (row.nested ? 14 : 0)
        anchors.rightMargin: 8 + 8
        spacing: row.isArea ? 7 : 6

        // The band: the filter field at rest, "No Area" while a project is dragged.
        Loader {
            active: row.kind === "band"
            visible: active && row.sidebar.noAreaTarget === ""
            Layout.fillWidth: true
            Layout.preferredHeight: 20
            // The row holds a Loader, so its components cannot be bound (a Loader of Qt 6.4 cannot make a
            // bound one), and the linter of Qt 6.4 sees the ids around a component only in bound ones.
            // qmllint disable unqualified
            sourceComponent: SidebarFilterField {
                filter: row.sidebar.filterField
                rows: row.ListView.view
            }
            // qmllint enable unqualified
        }
        // The pieces only some kinds of row show are made for those rows alone: a sidebar of many
        // projects would otherwise make a field, buttons and a menu for every one of them.
        // qmllint disable unqualified
        Loader {
            active: row.kind === "band"
            visible: active && row.sidebar.noAreaTarget !== ""
            Layout.fillWidth: true
            sourceComponent: Label {
                objectName: "sidebar-no-area-label"
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                text: row.sidebar.noAreaTarget
                font.pixelSize: Chrome.detail.pixelSize
                color: row.sidebar.bandTargeted ? Chrome.primary : Chrome.secondary
                Accessible.name: text
                DropArea {
                    anchors.fill: parent
                    anchors.margins: -4
                    keys: ["projects"]
                    onEntered: row.sidebar.hover("band")
                    onExited: row.sidebar.leave("band")
                    onDropped: (drop) => { if (row.sidebar.dropOnRow("band")) drop.accept(Qt.MoveAction) }
                }
            }
        }

        // The focus heading's exit button.
        Loader {
            active: row.isHeading
            visible: active
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            sourceComponent: ToolButton {
                objectName: "area-focus-eye"
                padding: 0
                background: Item {}
                Accessible.name: row.texts.focusExit
                ToolTip.visible: hovered
                ToolTip.text: row.texts.focusExit
                contentItem: PaintedIcon {
                    glyph: "symbol:eye"
                    ink: row.cue !== "" ? row.cue : row.secondaryInk
                }
                onClicked: row.sidebar.exitFocus()
            }
        }
        Item {
            visible: row.isHeading
            Layout.fillWidth: true
        }

        PaintedIcon {
            visible: row.kind === "list" || row.isProject || row.isArea
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            glyph: row.glyph
            ring: row.isProject
            fraction: row.ringFraction
            completed: row.ringCompleted
            dark: palette.window.hslLightness < 0.5
            ink: row.kind === "list" ? row.secondaryInk : palette.windowText
            Accessible.ignored: true
        }
        Label {
            id: name
            visible: !row.renaming && row.kind !== "band"
            Layout.fillWidth: !row.isHeading
            Layout.minimumWidth: 0
            text: row.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Chrome.sidebarRow.family
            font.pixelSize: Chrome.sidebarRow.pixelSize
            font.weight: row.isArea || row.isHeading ? Font.DemiBold : Font.Normal
            color: palette.windowText
        }
        // The rename field, made while the row is being renamed.
        Loader {
            active: row.renaming
            visible: active
            Layout.fillWidth: true
            sourceComponent: TextField {
                id: renameField
                objectName: "sidebar-rename-field"
                font: Chrome.sidebarRow
                placeholderText: row.untitled ? row.title : ""
                Accessible.name: row.title
                Component.onCompleted: {
                    text = row.storedName
                    // Selected before the focus arrives, which may bring a name typed ahead to replace it.
                    selectAll()
                    forceActiveFocus()
                    // The linter of Qt 6.4 takes Qt.callLater for a value, not a method; every check
                    // stays off to the end of these pieces, as a check turned back on here would turn
                    // them all back on.
                    // qmllint disable
                    Qt.callLater(renameField.forceActiveFocus)
                }
                onAccepted: row.sidebar.submitRename(row.rowKey, text)
                Keys.onEscapePressed: (event) => {
                    event.accepted = true
                    row.sidebar.cancelRename()
                }
                onActiveFocusChanged: {
                    if (activeFocus) {
                        // Letters typed before the field opened replace the selected name, as typing would.
                        const typed = row.sidebar.renameFieldFocused(row.rowKey)
                        if (typed.length > 0)
                            text = typed
                    } else if (row.renaming) {
                        row.sidebar.commitRename(row.rowKey, text)
                    }
                }
            }
        }
        Item {
            visible: row.isHeading
            Layout.fillWidth: true
        }
        Loader {
            active: row.isHeading
            visible: active
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            sourceComponent: ToolButton {
                objectName: "area-focus-clear"
                padding: 0
                background: Item {}
                Accessible.name: row.texts.focusClear
                ToolTip.visible: hovered
                ToolTip.text: row.texts.focusClear
                contentItem: PaintedIcon {
                    glyph: "symbol:xmark"
                    ink: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.35)
                }
                onClicked: row.sidebar.exitFocus()
            }
        }

        SidebarCountPill {
            visible: (row.kind === "list" || row.isProject) && !row.pill.isEmpty
            pill: row.pill
            spoken: row.pillText
        }

        // The disclosure chevron: Alt-click folds or unfolds every area.
        Loader {
            active: row.isArea
            visible: active
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            sourceComponent: ToolButton {
                objectName: "area-disclosure"
                padding: 0
                // The rows are walked by the arrows inside the sidebar, where Left and Right fold the
                // area: its chevron is no Tab stop of its own, and a click on it leaves the keys where
                // they were.
                focusPolicy: Qt.NoFocus
                background: Item {}
                Accessible.name: row.collapsed ? row.texts.expandArea : row.texts.collapseArea
                Accessible.description: row.collapsed ? row.texts.expandAll : row.texts.collapseAll
                contentItem: PaintedIcon {
                    glyph: "symbol:chevron.right"
                    rotation: row.collapsed ? 0 : 90
                    ink: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.35)
                    Behavior on rotation { NumberAnimation { duration: Interface.quick; easing.type: Easing.OutQuad } }
                }
                onClicked: row.sidebar.toggleArea(row.rowKey, false)
                TapHandler {
                    acceptedModifiers: Qt.AltModifier
                    onTapped: row.sidebar.toggleArea(row.rowKey, true)
                }
                // The chevron's named accessibility action: it always does what its name says, from
                // this area's state.
                Item {
                    objectName: "area-disclosure-all"
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: row.collapsed ? row.texts.expandAll : row.texts.collapseAll
                    Accessible.onPressAction: row.sidebar.setAllAreasLike(row.rowKey)
                }
            }
        }
        // qmllint enable
    }
}
