// A small capsule label of a row (a subtask count, the list a task is away in): the text in the secondary
// ink at medium weight on a faint capsule.
import QtQuick
import QtQuick.Controls
import Vorlenk.RowParts

Label {
    textFormat: Text.PlainText
    font.pixelSize: RowPartStyle.captionSize
    font.weight: Font.Medium
    color: RowPartStyle.secondary(palette.windowText)
    leftPadding: RowPartStyle.pillPaddingH
    rightPadding: RowPartStyle.pillPaddingH
    topPadding: RowPartStyle.pillPaddingV
    bottomPadding: RowPartStyle.pillPaddingV
    background: Rectangle {
        radius: height / 2
        color: RowPartStyle.quaternary(palette.windowText)
    }
    Accessible.name: text
}
