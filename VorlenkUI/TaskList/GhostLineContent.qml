// A projected occurrence's line: the ghost row with its own occurrence menu, whose pages are the
// series' repeat editor and the month calendar a day is moved to, one view per content, gone with it.
import QtQuick
import Vorlenk.ListMenus
import Vorlenk.Popovers
import Vorlenk.RepeatEditor
import Vorlenk.TaskList

GhostRow {
    id: ghostRow
    required property TaskListLine line
    row: line.entry.ghost
    // Asked again as the line's entry changes: a line made while the model held its row as no projection
    // for a moment finds no menu then, and would keep none.
    menu: (line.entry, line.list.ghostMenu(line.rowId)) as GhostMenu
    secondaryInk: palette.windowText
    // The menu makes its pages in its own popup: the linter of Qt 6.4 sees the ids around a component
    // only in bound ones, and a bound one cannot be made there.
    // qmllint disable unqualified
    repeatEditor: Component {
        Item {
            implicitWidth: 332
            implicitHeight: childrenRect.height
            Repeater {
                model: ghostRow.menu.pageContent ? [ghostRow.menu.pageContent] : []
                delegate: RepeatPane {
                    required property RepeatPaneForm modelData
                    width: 332
                    pane: modelData
                }
            }
        }
    }
    moveCalendar: Component {
        Item {
            implicitWidth: 300
            implicitHeight: childrenRect.height + 24
            Repeater {
                model: ghostRow.menu.pageContent ? [ghostRow.menu.pageContent] : []
                delegate: SurfaceCalendar {
                    required property SurfaceCalendarModel modelData
                    x: 12
                    y: 12
                    width: 276
                    model: modelData
                }
            }
        }
    }
    // qmllint enable unqualified
}
