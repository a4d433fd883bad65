// A row's caption line (a task's context, an occurrence's series): the text as it is, one line, in the
// tertiary ink of the caption size.
import QtQuick
import QtQuick.Controls
import Vorlenk.RowParts

Label {
    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: 1
    font.pixelSize: RowPartStyle.captionSize
    color: RowPartStyle.tertiary(palette.windowText)
    Accessible.name: text
}
