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
    visible: menu.isOpen
    padding: 0
    onClosed: if (menu.isOpen) menu.dismissed()

    contentItem: Loader {
        sourceComponent: root.menu.page === "move" ? movePage
                       : root.menu.page === "repeatEditor" ? editorPage : actionsPage
    }

    // A Loader makes each page: the linter of Qt 6.4 sees the ids around it only in bound
    // components, and a Loader of Qt 6.4 cannot make a bound one.
    // qmllint disable unqualified
    Component {
        id: actionsPage
        ColumnLayout {
            objectName: "ghost-menu"
            spacing: 2
            Item { implicitHeight: 6 }
            Repeater {
                model: root.menu.entries
                delegate: ItemDelegate {
                    id: entry
                    required property var modelData
                    objectName: modelData.objectName
                    Layout.fillWidth: true
                    Layout.minimumWidth: 220
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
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
                            Layout.fillWidth: true
                            text: entry.modelData.title
                            color: palette.windowText
                            font.pointSize: 12
                        }
                    }
                }
            }
            Item { implicitHeight: 6 }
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
