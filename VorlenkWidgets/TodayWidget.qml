import QtQuick
import QtQuick.Layouts
import Vorlenk.Widgets

// The Today list: its header with the count, then as many task lines as fit.
ColumnLayout {
    id: view
    required property WidgetWindow host
    spacing: view.host.content.spacing

    WidgetHeader {
        host: view.host
        Layout.fillWidth: true
        model: view.host.content.header
    }
    FittingTaskLines {
        host: view.host
        visible: view.host.content.lines.length > 0
        Layout.fillWidth: true
        Layout.fillHeight: true
        lines: view.host.content.lines
        spacing: view.host.content.spacing
        limit: view.host.content.limit
    }
    Text {
        textFormat: Text.PlainText
        visible: view.host.content.emptyText !== ""
        text: view.host.content.emptyText
        font.pixelSize: view.host.metrics.footnote
        color: Qt.rgba(view.host.ink.r, view.host.ink.g, view.host.ink.b, 0.55)
    }
    Item {
        visible: view.host.content.lines.length === 0
        Layout.fillHeight: true
    }
}
