// A menu entry drawn as the style draws one, its text as plain text: an entry may be named by a person
// (a list, a tag, an outside calendar's list), which the style's own entry would read as markup.
import QtQuick
import QtQuick.Controls

MenuItem {
    id: entry
    contentItem: Label {
        readonly property real arrowPadding: entry.subMenu && entry.arrow ? entry.arrow.width + entry.spacing : 0
        readonly property real indicatorPadding: entry.checkable && entry.indicator
                                                 ? entry.indicator.width + entry.spacing : 0
        leftPadding: !entry.mirrored ? indicatorPadding : arrowPadding
        rightPadding: entry.mirrored ? indicatorPadding : arrowPadding
        textFormat: Text.PlainText
        text: entry.text
        font: entry.font
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: entry.down || entry.highlighted ? entry.palette.highlightedText : entry.palette.text
    }
}
