import QtQuick
import QtQuick.Layouts

// The Today list: its header with the count, then as many task lines as fit.
ColumnLayout {
    spacing: content.spacing

    WidgetHeader {
        Layout.fillWidth: true
        model: content.header
    }
    FittingTaskLines {
        visible: content.lines.length > 0
        Layout.fillWidth: true
        Layout.fillHeight: true
        lines: content.lines
        spacing: content.spacing
        limit: content.limit
    }
    Text {
        visible: content.emptyText !== ""
        text: content.emptyText
        font.pixelSize: metrics.footnote
        color: Qt.rgba(ink.r, ink.g, ink.b, 0.55)
    }
    Item {
        visible: content.lines.length === 0
        Layout.fillHeight: true
    }
}
