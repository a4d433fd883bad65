import QtQuick
import QtQuick.Layouts
import Vorlenk.Widgets

// How many items wait in the Inbox, large, at the foot of the widget.
ColumnLayout {
    id: view
    required property WidgetWindow host
    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        WidgetSymbol {
            Layout.preferredWidth: view.host.metrics.headline + 2
            Layout.preferredHeight: view.host.metrics.headline + 2
            name: view.host.content.symbol
            color: view.host.content.tint
        }
        Text {
            textFormat: Text.PlainText
            text: view.host.content.title
            font.pixelSize: view.host.metrics.headline
            font.weight: Font.DemiBold
            color: view.host.ink
        }
        Item { Layout.fillWidth: true }
        Text {
            textFormat: Text.PlainText
            visible: view.host.content.footnote !== ""
            text: view.host.content.footnote
            font.pixelSize: view.host.metrics.caption2
            font.weight: Font.DemiBold
            color: Qt.rgba(view.host.ink.r, view.host.ink.g, view.host.ink.b, 0.55)
        }
    }
    Item { Layout.fillHeight: true }
    Text {
        textFormat: Text.PlainText
        text: view.host.content.count
        font.pixelSize: view.host.metrics.bigNumber
        font.weight: Font.DemiBold
        color: view.host.ink
    }
    Text {
        textFormat: Text.PlainText
        text: view.host.content.caption
        font.pixelSize: view.host.metrics.caption
        color: Qt.rgba(view.host.ink.r, view.host.ink.g, view.host.ink.b, 0.55)
    }
}
