// The popover of a projected occurrence below its row: the action list, the move calendar opened on
// the occurrence's month (the host's `moveCalendar`), or the series' repeat editor (the host's
// `repeatEditor`), as the GhostMenu says. A click outside or Escape only clears its open flag.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.ListMenus

PickerSurface {
    id: root
    required property GhostMenu menu
    property Component repeatEditor: null
    property Component moveCalendar: null

    objectName: "ghost-popover"
    // The menu goes a moment before its row when the occurrence moves away: reads go through ?. then.
    visible: root.menu?.isOpen ?? false
    padding: 0
    onClosed: if (root.menu?.isOpen) root.menu.dismissed()

    contentItem: Loader {
        sourceComponent: root.menu?.page === "move" ? movePage
                       : root.menu?.page === "repeatEditor" ? editorPage : actionsPage
    }

    // A Loader makes each page: the linter of Qt 6.4 sees the ids around it only in bound
    // components, and a Loader of Qt 6.4 cannot make a bound one.
    // qmllint disable unqualified
    Component {
        id: actionsPage
        // A column, not a layout: the entries change with each occurrence's menu, also while the
        // popover is hidden, and a layout keeps what a repeater let go then and lays it out again when
        // the popover next opens.
        Column {
            id: ghostEntries
            objectName: "ghost-menu"
            spacing: 2
            topPadding: 6
            bottomPadding: 6
            leftPadding: 8
            rightPadding: 8
            Repeater {
                model: root.menu?.entries ?? []
                delegate: ItemDelegate {
                    id: entry
                    required property var modelData
                    objectName: modelData.objectName
                    width: Math.max(220, implicitWidth, ghostEntries.width - 16)
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 4
                    bottomPadding: 4
                    Accessible.name: modelData.title
                    onClicked: root.menu.activate(modelData.path)
                    contentItem: RowLayout {
                        spacing: 8
                        SymbolIcon { name: entry.modelData.symbol; size: 13; color: palette.windowText }
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: entry.modelData.title
                            color: palette.windowText
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }
    }

    Component {
        id: movePage
        // The month calendar is the host's (`moveCalendar`), over the menu's page content; its pick
        // answers through the content.
        Loader {
            objectName: "ghost-move-calendar"
            sourceComponent: root.moveCalendar
        }
    }

    Component {
        id: editorPage
        // The series' repeat editor is the host's, over the menu's page content, which answers to the
        // menu.
        Loader {
            objectName: "ghost-repeat-editor"
            sourceComponent: root.repeatEditor
        }
    }
    // qmllint enable unqualified
}
