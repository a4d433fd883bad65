import QtQuick
import QtQuick.Layouts
import Vorlenk.Widgets

// How many items wait in the Inbox, large, at the foot of the widget.
ColumnLayout {
    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        WidgetSymbol {
            Layout.preferredWidth: metrics.headline + 2
            Layout.preferredHeight: metrics.headline + 2
            name: content.symbol
            color: content.tint
        }
        Text {
            text: content.title
            font.pixelSize: metrics.headline
            font.weight: Font.DemiBold
            color: ink
        }
        Item { Layout.fillWidth: true }
        Text {
            visible: content.footnote !== ""
            text: content.footnote
            font.pixelSize: metrics.caption2
            font.weight: Font.DemiBold
            color: Qt.rgba(ink.r, ink.g, ink.b, 0.55)
        }
    }
    Item { Layout.fillHeight: true }
    Text {
        text: content.count
        font.pixelSize: metrics.bigNumber
        font.weight: Font.DemiBold
        color: ink
    }
    Text {
        text: content.caption
        font.pixelSize: metrics.caption
        color: Qt.rgba(ink.r, ink.g, ink.b, 0.55)
    }
}
