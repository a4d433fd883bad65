pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorlenk.Widgets

// The overdue column, then one column per day, bars standing on one line; the heights are given.
RowLayout {
    id: bars
    required property WidgetWindow host
    required property var model
    spacing: 6

    component BarColumn: ColumnLayout {
        id: column
        required property WidgetWindow host
        required property var bar
        required property color fill
        property string label
        property color labelColor
        property bool labelBold: false
        spacing: 3
        Layout.alignment: Qt.AlignBottom
        Text {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: column.bar.count
            font.pixelSize: column.host.metrics.caption2
            color: Qt.rgba(column.host.ink.r, column.host.ink.g, column.host.ink.b, column.bar.zero ? 0.3 : 0.55)
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: column.bar.height
            radius: 3
            gradient: Gradient {
                GradientStop { position: 0; color: column.bar.zero ? Qt.rgba(column.host.ink.r, column.host.ink.g, column.host.ink.b, 0.1) : Qt.lighter(column.fill, 1.15) }
                GradientStop { position: 1; color: column.bar.zero ? Qt.rgba(column.host.ink.r, column.host.ink.g, column.host.ink.b, 0.1) : column.fill }
            }
        }
        Text {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: column.label
            font.pixelSize: column.host.metrics.caption2
            font.weight: column.labelBold ? Font.Bold : Font.Normal
            color: column.labelColor
        }
    }

    BarColumn {
        host: bars.host
        bar: bars.model.overdue
        fill: "#FF3B30"
        label: bars.model.overdue.label
        labelBold: true
        labelColor: bars.model.overdue.labelRed ? "#FF3B30" : Qt.rgba(bars.host.ink.r, bars.host.ink.g, bars.host.ink.b, 0.55)
        Layout.fillWidth: false
        Layout.preferredWidth: implicitWidth
        Layout.rightMargin: 4
    }
    Repeater {
        model: bars.model.days
        delegate: BarColumn {
            host: bars.host
            required property var modelData
            bar: modelData
            fill: bars.host.accent
            label: modelData.label
            labelBold: modelData.isToday
            labelColor: modelData.isToday ? bars.host.accent : Qt.rgba(bars.host.ink.r, bars.host.ink.g, bars.host.ink.b, 0.55)
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }
}
