// The column of a content page: at most its column width (1008 points, the page model's rule) at the
// window's leading side, with its bar pinned to the column's top edge. The page's ground and its wash
// stay behind it, across the whole page.
import QtQuick
import Vorlenk.Design

Item {
    id: chrome
    property real columnWidth: width
    property alias bar: edgeBar.bar
    default property alias content: edgeBar.content
    readonly property real barHeight: edgeBar.barHeight

    ScrollEdgeBar {
        id: edgeBar
        objectName: "content-column"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.min(chrome.width, chrome.columnWidth)
        edge: "top"
    }
}
