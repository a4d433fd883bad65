import QtQuick
import QtQuick.Layouts

// The next days' counts as bars under a header with the total.
ColumnLayout {
    spacing: 8

    WidgetHeader {
        Layout.fillWidth: true
        model: content.header
    }
    Text {
        visible: content.emptyText !== ""
        text: content.emptyText
        font.pixelSize: metrics.footnote
        color: Qt.rgba(ink.r, ink.g, ink.b, 0.55)
    }
    Item { Layout.fillHeight: true }
    ForecastBars {
        Layout.fillWidth: true
        model: content.bars
    }
}
