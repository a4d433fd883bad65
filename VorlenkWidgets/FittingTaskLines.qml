import QtQuick

// As many of the leading task lines as fit the height offered (at least one), top-aligned.
Item {
    id: fitting
    required property var lines
    required property real spacing
    required property int limit
    readonly property int shown: widget.fitCount(lines, spacing, height, limit)
    clip: true

    Column {
        width: parent.width
        spacing: fitting.spacing
        Repeater {
            model: fitting.lines.slice(0, fitting.shown)
            delegate: TaskLine {
                required property var modelData
                width: parent.width
                line: modelData
            }
        }
    }
}
