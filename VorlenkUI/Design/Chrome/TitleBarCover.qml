// The ground of a page's top bar (its headers and filter bar): the bar material or the cue's wash, as
// any bar over a page, closed by a hairline where the page's content begins below it.
import QtQuick
import Vorlenk.Design

ChromeBarBackground {
    id: cover

    Rectangle {
        objectName: "title-bar-cover-edge"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        visible: cover.height > 1
        color: ChromeMaterial.edge(palette.windowText)
    }
}
