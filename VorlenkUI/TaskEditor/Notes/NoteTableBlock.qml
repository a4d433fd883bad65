// A table of a rendered note: its header and rows cell by cell, each cell aligned as the table says.
// Layout and bindings only.
pragma ComponentBehavior: Bound
import QtQuick

Grid {
    id: grid
    // The block as the note's rendering made it.
    required property var entry
    columns: Math.max(1, grid.entry.header.length)
    columnSpacing: 14
    rowSpacing: 4
    Repeater {
        model: {
            let cells = []
            for (const cell of grid.entry.header) cells.push(cell)
            for (const row of grid.entry.rows)
                for (let i = 0; i < grid.entry.header.length; ++i)
                    cells.push(i < row.length ? row[i] : ({html: "", alignment: "left"}))
            return cells
        }
        delegate: Text {
            required property var modelData
            text: modelData.html
            textFormat: Text.RichText
            font: grid.entry.font
            color: palette.windowText
            horizontalAlignment: modelData.alignment === "center" ? Text.AlignHCenter
                               : modelData.alignment === "right" ? Text.AlignRight : Text.AlignLeft
        }
    }
}
