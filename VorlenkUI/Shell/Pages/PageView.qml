// One kept page: on a list page its task list over its area's cue wash; other views show their plain
// rows. Hidden pages stay built, so their scroll position survives.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.ListChrome
import Vorlenk.Shell
import Vorlenk.Sidebar
import Vorlenk.TaskEditor
import Vorlenk.TaskList

Item {
    id: pageView
    required property KeptPage page
    property TaskEditorHost editorHost: null
    // The window's Lists sidebar, where the page's rows can be dragged.
    property ListsSidebar sidebarTarget: null
    readonly property TaskListViewModel list: page.list
    // A page that took the keyboard before its list was built hands it on once the list is there.
    // qmllint disable
    onListChanged: if (list !== null && Window.activeFocusItem === pageView) Qt.callLater(pageView.takeFocus)
    // qmllint enable
    // Where the wash starts in the page's own coordinates: the bars above the page begin it.
    property real washStart: 0

    objectName: page.identifier
    visible: page.shown
    // The page has been on screen: what only a shown page needs is made from then on, and kept.
    // Bound until then, so that a page made on screen makes them with itself rather than just after.
    property bool shownOnce: page.shown
    readonly property bool pageShown: page.shown
    onPageShownChanged: if (pageShown) shownOnce = true
    Component.onCompleted: if (pageShown) shownOnce = true
    // Marks the page for the deck's focus handover.
    readonly property bool isKeptPage: true
    // The window's display values as the deck holds them once for all its pages: a kept page reads
    // them here rather than from the window.
    readonly property PageValues values: page.values
    readonly property bool compact: values !== null && values.compact
    readonly property bool openDyslexic: values !== null && values.openDyslexic
    readonly property bool fullCapability: values === null || values.fullCapability
    readonly property bool hardwareKeyboardAttached: values === null || values.hardwareKeyboardAttached

    // Hands the keyboard to the page's list. A page whose list is not built yet holds it itself, and
    // the list takes it once the page has settled, unless it went elsewhere meanwhile.
    function takeFocus() {
        const target = pageView.focusTarget()
        if (target) {
            target.forceActiveFocus()
            return
        }
        pageView.forceActiveFocus()
        // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
        // qmllint disable
        Qt.callLater(() => {
            const later = pageView.focusTarget()
            if (later && pageView.activeFocus)
                later.forceActiveFocus()
        })
        // qmllint enable
    }
    // The task list's line under a point of the window, for the add button's drag: the line item, the
    // list's model and the point's height within the line; null over anything else.
    function lineAtScene(scenePoint) {
        if (pageView.list === null || !taskListView.visible)
            return null
        const local = taskListView.mapFromItem(null, scenePoint.x, scenePoint.y)
        if (!taskListView.contains(local))
            return null
        const line = taskListView.lineAt(local.x, local.y)
        if (line === null)
            return null
        return { line: line, list: pageView.list, y: line.mapFromItem(null, scenePoint.x, scenePoint.y).y }
    }
    function focusTarget() {
        if (pageView.list !== null)
            return taskListView.listView
        return pageRows.visible ? pageRows : null
    }

    // Fills the whole page, however wide; the list keeps to its column.
    AreaCueWash {
        objectName: "area-cue-wash"
        anchors.fill: parent
        shown: pageView.list !== null && pageView.list.hasAreaCue
        cue: pageView.list !== null && pageView.list.hasAreaCue ? pageView.list.areaCue : "transparent"
        ground: palette.window
        dark: palette.window.hslLightness < 0.5
        start: pageView.washStart
    }

    // The page's top bar (its headers and filter bar) over its own piece of the page's wash.
    TitleBarCover {
        objectName: "page-top-bar-cover"
        width: pageView.width
        height: column.barHeight
        visible: pageView.list !== null && height > 0
        cued: pageView.list !== null && pageView.list.hasAreaCue
        cue: cued ? pageView.list.areaCue : "transparent"
        washStart: pageView.washStart
    }

    // The list keeps to its column at the page's leading side, under the page's top bar.
    ContentColumnChrome {
        id: column
        anchors.fill: parent
        columnWidth: pageView.list !== null ? pageView.list.contentWidth(pageView.width) : pageView.width
        bar: [
            // A project page's details switch and complete button, an area page's details switch; the title
            // itself is in the window's title bar. Made only for the pages that show them.
            Repeater {
                model: pageView.list !== null
                       && (pageView.list.projectPage || pageView.list.areaPage || pageView.list.completeTitle !== "")
                       ? 1 : 0
                delegate: Item {
                    width: parent ? parent.width : 0
                    // 8 points above the buttons.
                    implicitHeight: Math.max(completeButton.implicitHeight, detailsButton.implicitHeight) + 8

                    // Completes the project or reopens it.
                    Button {
                        id: completeButton
                        objectName: pageView.list ? pageView.list.completeIdentifier : ""
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: 4
                        visible: pageView.list !== null && pageView.list.completeTitle !== ""
                        text: pageView.list ? pageView.list.completeTitle : ""
                        leftPadding: 12
                        rightPadding: 12
                        topPadding: 4
                        bottomPadding: 4
                        font.weight: Font.Medium
                        contentItem: Label {
                            textFormat: Text.PlainText
                            text: completeButton.text
                            font: completeButton.font
                            color: pageView.list ? pageView.list.completeInk : palette.buttonText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            radius: 7
                            color: !pageView.list ? "transparent"
                                   : completeButton.down ? pageView.list.completePressedFill : pageView.list.completeFill
                            border.width: 1
                            border.color: pageView.list ? pageView.list.completeBorder : "transparent"
                        }
                        ToolTip.visible: hovered && pageView.list.completeHelp !== ""
                        ToolTip.text: pageView.list ? pageView.list.completeHelp : ""
                        Accessible.name: text
                        onClicked: pageView.list.completeOrReopenProject()
                    }

                    // Shows or hides the project's details band.
                    ToolButton {
                        id: detailsButton
                        objectName: "project-details-toggle"
                        anchors.right: completeButton.visible ? completeButton.left : parent.right
                        anchors.rightMargin: completeButton.visible ? 4 : 16
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: 4
                        visible: pageView.list !== null && pageView.list.projectPage
                        highlighted: pageView.list !== null && pageView.list.projectDetails !== null
                        Accessible.checkable: true
                        Accessible.checked: highlighted
                        implicitWidth: 30
                        implicitHeight: 30
                        contentItem: SymbolIcon {
                            name: "info.circle"
                            size: 16
                            color: detailsButton.highlighted ? palette.highlight : palette.windowText
                        }
                        ToolTip.visible: hovered
                        ToolTip.text: pageView.list ? pageView.list.detailsLabel : ""
                        Accessible.name: pageView.list ? pageView.list.detailsLabel : ""
                        onClicked: pageView.list.toggleProjectDetails()
                    }
                    // Shows or hides the area's details band, beside the area's title.
                    ToolButton {
                        id: areaDetailsButton
                        objectName: "area-details-toggle"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: 4
                        visible: pageView.list !== null && pageView.list.areaPage
                        highlighted: pageView.page.areaDetails !== null && pageView.page.areaDetails.shown
                        Accessible.checkable: true
                        Accessible.checked: highlighted
                        implicitWidth: 30
                        implicitHeight: 30
                        contentItem: SymbolIcon {
                            name: "ellipsis"
                            size: 16
                            color: areaDetailsButton.highlighted ? palette.highlight : palette.windowText
                        }
                        ToolTip.visible: hovered
                        ToolTip.text: pageView.list ? pageView.list.areaDetailsLabel : ""
                        Accessible.name: pageView.list ? pageView.list.areaDetailsLabel : ""
                        onClicked: pageView.list.toggleAreaDetails()
                    }
                }
            },
            // An area page's details panel, while the window has them open; it slides in from the top of its
            // place. Made afresh each time it opens (a Loader of Qt 6.4 cannot make a bound component).
            Repeater {
                model: pageView.page.areaDetails !== null && pageView.page.areaDetails.shown ? 1 : 0
                delegate: Item {
                    width: parent ? parent.width : 0
                    implicitWidth: panel.implicitWidth
                    implicitHeight: panel.implicitHeight
                    AreaDetailsView {
                        id: panel
                        width: parent.width
                        height: parent.height
                        details: pageView.page.areaDetails
                        opacity: 0
                        y: -12
                        Component.onCompleted: {
                            opacity = 1
                            y = 0
                        }
                        Behavior on opacity { NumberAnimation { duration: Interface.quick } }
                        Behavior on y { NumberAnimation { duration: Interface.quick; easing.type: Easing.OutQuad } }
                    }
                }
            },
            // The filter bar and what its filters hide, made when the page first shows and kept from then
            // on: a page built ahead that the user never opens holds no bar of controls nobody sees.
            Repeater {
                model: pageView.page.filterBar !== null && pageView.page.showsFilterBar && pageView.shownOnce
                       ? 1 : 0
                delegate: FiltersToolbar {
                    width: parent ? parent.width : 0
                    bar: pageView.page.filterBar
                }
            }
        ]

        TaskListView {
            id: taskListView
            objectName: pageView.page.listIdentifier
            anchors.fill: parent
            visible: pageView.list !== null
            list: pageView.list
            shown: pageView.page.shown
            editorHost: pageView.editorHost
            sidebarTarget: pageView.sidebarTarget
        }

        ListView {
            id: pageRows
            objectName: "pageRows"
            anchors.fill: parent
            anchors.margins: 8
            visible: pageView.list === null
            clip: true
            ScrollBar.vertical: ListScrollBar {}
            model: pageView.list === null ? pageView.page.rows : []
            keyNavigationEnabled: true
            activeFocusOnTab: true
            Accessible.role: Accessible.List
            Accessible.name: pageView.page.title

            delegate: ItemDelegate {
                id: pageRow
                required property string modelData
                width: ListView.view.width
                text: modelData
                highlighted: ListView.isCurrentItem && ListView.view.activeFocus
                // A row may hold a name: drawn as plain text.
                contentItem: Label {
                    textFormat: Text.PlainText
                    text: pageRow.text
                    font: pageRow.font
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    color: pageRow.highlighted ? pageRow.palette.highlightedText : pageRow.palette.text
                }
                Accessible.name: modelData
            }
        }
    }
}
