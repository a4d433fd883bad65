pragma ComponentBehavior: Bound
import QtQuick
import Vorlenk.Widgets

// As many of the leading task lines as fit the height offered (at least one), top-aligned.
Item {
    id: fitting
    required property WidgetWindow host
    required property var lines
    required property real spacing
    required property int limit
    readonly property int shown: fitting.host.widget.fitCount(lines, spacing, height, limit)
    clip: true

    Column {
        width: parent.width
        spacing: fitting.spacing
        Repeater {
            model: fitting.lines.slice(0, fitting.shown)
            delegate: TaskLine {
                host: fitting.host
                required property var modelData
                width: fitting.width
                line: modelData
            }
        }
    }
}
