// Pins a bar to the top or bottom edge of a page's content, with no space between them: the bar's
// items are laid out in a column at that edge, each as wide as the bar, and the content takes the rest.
import QtQuick

Item {
    id: edgeBar
    // "top" or "bottom".
    property string edge: "top"
    property alias bar: barColumn.data
    default property alias content: body.data
    readonly property real barHeight: barColumn.height

    // Before the content: Tab walks the children in the order they are drawn, and the bar stands above
    // the content on the pages that have one. The content is clipped to its place, so that the bar is
    // never drawn under it.
    Column {
        id: barColumn
        x: 0
        y: edgeBar.edge === "bottom" ? edgeBar.height - height : 0
        width: edgeBar.width
        spacing: 0
    }
    Item {
        id: body
        x: 0
        y: edgeBar.edge === "bottom" ? 0 : barColumn.height
        width: edgeBar.width
        height: Math.max(0, edgeBar.height - barColumn.height)
        clip: true
    }
}
