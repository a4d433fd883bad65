// Lets a list view's first frame make only the rows on screen (the view starts with `cacheBuffer: 0`):
// the rows just past its edges, made ahead for scrolling (as far as Qt's own default reach), follow once
// the window has drawn the view, a couple at a time, so that no later frame waits for all of them. A view
// off screen makes them once it is shown.
import QtQuick

Timer {
    id: fill
    required property ListView view
    // Whether the view is on screen, so that a frame drawn now draws it.
    property bool shown: true

    interval: 16
    repeat: true
    onTriggered: {
        fill.view.cacheBuffer = Math.min(fill.view.cacheBuffer + 80, 320)
        if (fill.view.cacheBuffer >= 320)
            stop()
    }
    readonly property Connections frames: Connections {
        target: fill.view.Window.window
        enabled: fill.view.cacheBuffer === 0 && !fill.running && fill.shown
        function onFrameSwapped() { fill.start() }
    }
}
