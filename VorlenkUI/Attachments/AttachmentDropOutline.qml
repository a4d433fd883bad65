// The highlight of a view that takes dropped files: a dashed rounded outline in the accent ink. It takes
// no clicks or drags, so the drop reaches the view beneath, and it is hidden from accessibility.
import QtQuick

Item {
    id: outline
    property color ink: palette.highlight

    enabled: false
    Accessible.ignored: true
    // The canvas holds a picture of the view's whole size and paints it again at every change of size (an
    // editor unfolding, a window resized): it is made only while files are held over the view.
    Loader {
        anchors.fill: parent
        active: outline.visible
        // The linter of Qt 6.4 sees the ids around a component only in bound ones, which a Loader of Qt
        // 6.4 cannot make.
        // qmllint disable unqualified
        sourceComponent: Canvas {
            readonly property color ink: outline.ink
            onInkChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.strokeStyle = ink
                ctx.lineWidth = 2
                ctx.setLineDash([2, 2])
                ctx.beginPath()
                ctx.roundedRect(1, 1, width - 2, height - 2, 6, 6)
                ctx.stroke()
            }
        }
        // qmllint enable unqualified
    }
}
