// The ground of a bar over a page: the bar material, or, while the page carries an area cue, the piece
// of the page's wash that lies under the bar, so that bar and page read as one tint.
import QtQuick
import Vorlenk.Design

Item {
    id: background
    // The page's cue, when it has one, and where the page's wash starts in this bar's own coordinates
    // (a bar 80 points below the page's top gives -80).
    property bool cued: false
    property color cue: "transparent"
    property real washStart: 0
    property color ground: palette.window
    property bool dark: ground.hslLightness < 0.5

    Rectangle {
        objectName: "chrome-bar-material"
        anchors.fill: parent
        visible: !background.cued
        color: ChromeMaterial.barMaterial(background.ground, background.dark)
    }
    AreaCueWash {
        objectName: "chrome-bar-wash"
        anchors.fill: parent
        shown: background.cued
        cue: background.cued ? background.cue : "transparent"
        ground: background.ground
        dark: background.dark
        start: background.washStart
    }
}
