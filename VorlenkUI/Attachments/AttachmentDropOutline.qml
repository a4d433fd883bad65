// The highlight of a view that takes dropped files: a dashed rounded outline in the accent ink. It takes
// no clicks or drags, so the drop reaches the view beneath, and it is hidden from accessibility.
import QtQuick

Canvas {
    id: outline
    property color ink: palette.highlight

    enabled: false
    Accessible.ignored: true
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
