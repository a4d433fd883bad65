import QtQuick
import QtQuick.Layouts
import Vorlenk.Widgets

// The next days' counts as bars under a header with the total.
ColumnLayout {
    id: view
    required property WidgetWindow host
    spacing: 8

    WidgetHeader {
        host: view.host
        Layout.fillWidth: true
        model: view.host.content.header
    }
    Text {
        textFormat: Text.PlainText
        visible: view.host.content.emptyText !== ""
        text: view.host.content.emptyText
        font.pixelSize: view.host.metrics.footnote
        color: Qt.rgba(view.host.ink.r, view.host.ink.g, view.host.ink.b, 0.55)
    }
    Item { Layout.fillHeight: true }
    ForecastBars {
        host: view.host
        Layout.fillWidth: true
        model: view.host.content.bars
    }
}
