import QtQuick
import QtQuick.Layouts
import Vorlenk.Widgets

// The title row: symbol and title, the environment footnote, and the count pill.
RowLayout {
    id: header
    required property WidgetWindow host
    required property var model
    spacing: 6

    WidgetSymbol {
        Layout.preferredWidth: header.host.metrics.headline + 2
        Layout.preferredHeight: header.host.metrics.headline + 2
        name: header.model.symbol
        color: header.model.tint
    }
    Text {
        textFormat: Text.PlainText
        text: header.model.title
        font.pixelSize: header.host.metrics.headline
        font.weight: Font.DemiBold
        color: header.host.ink
    }
    Item { Layout.fillWidth: true }
    Text {
        textFormat: Text.PlainText
        visible: header.model.footnote !== ""
        text: header.model.footnote
        font.pixelSize: header.host.metrics.caption2
        font.weight: Font.DemiBold
        color: Qt.rgba(header.host.ink.r, header.host.ink.g, header.host.ink.b, 0.55)
    }
    Rectangle {
        Layout.preferredWidth: pill.implicitWidth + 14
        Layout.preferredHeight: pill.implicitHeight + 2
        radius: height / 2
        color: Qt.rgba(header.model.tint.r, header.model.tint.g, header.model.tint.b, 0.2)
        Text {
            id: pill
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: header.model.count
            font.pixelSize: header.host.metrics.subheadline
            font.weight: Font.DemiBold
            color: header.host.ink
        }
    }
}
