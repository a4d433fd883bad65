pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorlenk.Widgets

// The date, the forecast bars, next up, the Today and Inbox columns and the rest of today's events:
// stacked in the large size, in two halves in the extra-large one.
Item {
    id: summary
    required property WidgetWindow host

    component Header: RowLayout {
        id: header
        required property WidgetWindow host
        spacing: 6
        Text {
            textFormat: Text.PlainText
            text: header.host.content.date
            font.pixelSize: header.host.metrics.headline
            font.weight: Font.DemiBold
            color: header.host.ink
        }
        Item { Layout.fillWidth: true }
        Text {
            textFormat: Text.PlainText
            visible: header.host.content.footnote !== ""
            text: header.host.content.footnote
            font.pixelSize: header.host.metrics.caption2
            font.weight: Font.DemiBold
            color: Qt.rgba(header.host.ink.r, header.host.ink.g, header.host.ink.b, 0.55)
        }
    }

    component Bars: Item {
        id: barsItem
        required property WidgetWindow host
        implicitHeight: chart.implicitHeight
        Accessible.role: Accessible.Link
        Accessible.name: barsItem.host.content.bars.name
        ForecastBars {
            id: chart
            host: barsItem.host
            anchors.fill: parent
            model: barsItem.host.content.bars
        }
        MouseArea {
            anchors.fill: parent
            onClicked: barsItem.host.widget.open(barsItem.host.content.bars.link)
        }
    }

    component NextUp: ColumnLayout {
        id: nextUp
        required property WidgetWindow host
        visible: nextUp.host.content.nextUp.length > 0
        spacing: 7
        Text {
            textFormat: Text.PlainText
            text: nextUp.host.content.nextUpTitle
            font.pixelSize: nextUp.host.metrics.caption
            font.weight: Font.DemiBold
            color: Qt.rgba(nextUp.host.ink.r, nextUp.host.ink.g, nextUp.host.ink.b, 0.55)
        }
        Repeater {
            model: nextUp.host.content.nextUp
            delegate: RowLayout {
                id: nextUpRow
                required property var modelData
                Layout.fillWidth: true
                spacing: 6
                TaskLine {
                    host: nextUp.host
                    Layout.fillWidth: true
                    line: nextUpRow.modelData.line
                }
                Rectangle {
                    Layout.preferredWidth: chip.implicitWidth + 12
                    Layout.preferredHeight: chip.implicitHeight + 2
                    radius: height / 2
                    color: Qt.rgba(nextUpRow.modelData.tint.r, nextUpRow.modelData.tint.g, nextUpRow.modelData.tint.b, 0.15)
                    Text {
                        id: chip
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: nextUpRow.modelData.reason
                        font.pixelSize: nextUp.host.metrics.caption2
                        font.weight: Font.DemiBold
                        color: nextUpRow.modelData.tint
                    }
                }
            }
        }
    }

    component Columns: RowLayout {
        id: columns
        required property WidgetWindow host
        required property int rowLimit
        spacing: 12
        Repeater {
            model: columns.host.content.columns
            delegate: ColumnLayout {
                id: columnView
                required property var modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 9
                Item {
                    Layout.fillWidth: true
                    implicitHeight: columnHeader.implicitHeight
                    Accessible.role: Accessible.Link
                    Accessible.name: columnView.modelData.title
                    RowLayout {
                        id: columnHeader
                        anchors.fill: parent
                        spacing: 4
                        WidgetSymbol {
                            Layout.preferredWidth: columns.host.metrics.subheadline + 2
                            Layout.preferredHeight: columns.host.metrics.subheadline + 2
                            name: columnView.modelData.symbol
                            color: columnView.modelData.tint
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: columnView.modelData.title
                            font.pixelSize: columns.host.metrics.subheadline
                            font.weight: Font.DemiBold
                            color: columns.host.ink
                        }
                        Item { Layout.fillWidth: true }
                        Text {
                            textFormat: Text.PlainText
                            text: columnView.modelData.count
                            font.pixelSize: columns.host.metrics.subheadline
                            font.weight: Font.DemiBold
                            color: Qt.rgba(columns.host.ink.r, columns.host.ink.g, columns.host.ink.b, 0.55)
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: columns.host.widget.open(columnView.modelData.link)
                    }
                }
                FittingTaskLines {
                    host: columns.host
                    visible: columnView.modelData.lines.length > 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    lines: columnView.modelData.lines
                    spacing: columns.host.content.spacing
                    limit: columns.rowLimit
                }
                Text {
                    textFormat: Text.PlainText
                    visible: columnView.modelData.emptyText !== ""
                    text: columnView.modelData.emptyText
                    font.pixelSize: columns.host.metrics.footnote
                    color: Qt.rgba(columns.host.ink.r, columns.host.ink.g, columns.host.ink.b, 0.55)
                }
                Item {
                    visible: columnView.modelData.lines.length === 0
                    Layout.fillHeight: true
                }
            }
        }
    }

    component Events: Item {
        id: events
        required property WidgetWindow host
        visible: events.host.content.events.length > 0
        readonly property int shown: events.host.widget.fitCount(events.host.content.events, 3, height, -1)
        implicitHeight: events.host.content.events.length * (events.host.metrics.eventLine + 3) - 3
        clip: true
        Column {
            width: parent.width
            spacing: 3
            Repeater {
                model: events.host.content.events.slice(0, events.shown)
                delegate: EventLine {
                    host: events.host
                    required property var modelData
                    width: events.width
                    event: modelData
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: events.host.widget.open(events.host.content.eventsLink)
        }
    }

    ColumnLayout {
        visible: !summary.host.content.extraLarge
        anchors.fill: parent
        spacing: 12
        Header {
            Layout.fillWidth: true
            host: summary.host
        }
        Bars {
            Layout.fillWidth: true
            host: summary.host
        }
        NextUp {
            Layout.fillWidth: true
            host: summary.host
        }
        Columns {
            host: summary.host
            Layout.fillWidth: true
            Layout.fillHeight: true
            rowLimit: summary.host.content.rowLimit
        }
        Events {
            host: summary.host
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }
    }

    RowLayout {
        visible: summary.host.content.extraLarge
        anchors.fill: parent
        spacing: 16
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: 10
            Header {
            Layout.fillWidth: true
            host: summary.host
        }
            Bars {
            Layout.fillWidth: true
            host: summary.host
        }
            NextUp {
            Layout.fillWidth: true
            host: summary.host
        }
            Events {
                host: summary.host
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.maximumHeight: implicitHeight
            }
            Item { Layout.fillHeight: true }
        }
        Columns {
            host: summary.host
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            rowLimit: summary.host.content.rowLimit
        }
    }
}
