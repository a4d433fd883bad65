import QtQuick
import QtQuick.Layouts
import Vorlenk.Widgets

// The date, the forecast bars, next up, the Today and Inbox columns and the rest of today's events:
// stacked in the large size, in two halves in the extra-large one.
Item {
    id: summary

    component Header: RowLayout {
        spacing: 6
        Text {
            text: content.date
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

    component Bars: Item {
        implicitHeight: chart.implicitHeight
        Accessible.role: Accessible.Link
        Accessible.name: content.bars.name
        ForecastBars {
            id: chart
            anchors.fill: parent
            model: content.bars
        }
        MouseArea {
            anchors.fill: parent
            onClicked: widget.open(content.bars.link)
        }
    }

    component NextUp: ColumnLayout {
        visible: content.nextUp.length > 0
        spacing: 7
        Text {
            text: content.nextUpTitle
            font.pixelSize: metrics.caption
            font.weight: Font.DemiBold
            color: Qt.rgba(ink.r, ink.g, ink.b, 0.55)
        }
        Repeater {
            model: content.nextUp
            delegate: RowLayout {
                required property var modelData
                Layout.fillWidth: true
                spacing: 6
                TaskLine {
                    Layout.fillWidth: true
                    line: modelData.line
                }
                Rectangle {
                    Layout.preferredWidth: chip.implicitWidth + 12
                    Layout.preferredHeight: chip.implicitHeight + 2
                    radius: height / 2
                    color: Qt.rgba(modelData.tint.r, modelData.tint.g, modelData.tint.b, 0.15)
                    Text {
                        id: chip
                        anchors.centerIn: parent
                        text: modelData.reason
                        font.pixelSize: metrics.caption2
                        font.weight: Font.DemiBold
                        color: modelData.tint
                    }
                }
            }
        }
    }

    component Columns: RowLayout {
        id: columns
        required property int rowLimit
        spacing: 12
        Repeater {
            model: content.columns
            delegate: ColumnLayout {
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
                    Accessible.name: modelData.title
                    RowLayout {
                        id: columnHeader
                        anchors.fill: parent
                        spacing: 4
                        WidgetSymbol {
                            Layout.preferredWidth: metrics.subheadline + 2
                            Layout.preferredHeight: metrics.subheadline + 2
                            name: modelData.symbol
                            color: modelData.tint
                        }
                        Text {
                            text: modelData.title
                            font.pixelSize: metrics.subheadline
                            font.weight: Font.DemiBold
                            color: ink
                        }
                        Item { Layout.fillWidth: true }
                        Text {
                            text: modelData.count
                            font.pixelSize: metrics.subheadline
                            font.weight: Font.DemiBold
                            color: Qt.rgba(ink.r, ink.g, ink.b, 0.55)
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: widget.open(modelData.link)
                    }
                }
                FittingTaskLines {
                    visible: modelData.lines.length > 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    lines: modelData.lines
                    spacing: content.spacing
                    limit: columns.rowLimit
                }
                Text {
                    visible: modelData.emptyText !== ""
                    text: modelData.emptyText
                    font.pixelSize: metrics.footnote
                    color: Qt.rgba(ink.r, ink.g, ink.b, 0.55)
                }
                Item {
                    visible: modelData.lines.length === 0
                    Layout.fillHeight: true
                }
            }
        }
    }

    component Events: Item {
        id: events
        visible: content.events.length > 0
        readonly property int shown: widget.fitCount(content.events, 3, height, -1)
        implicitHeight: content.events.length * (metrics.eventLine + 3) - 3
        clip: true
        Column {
            width: parent.width
            spacing: 3
            Repeater {
                model: content.events.slice(0, events.shown)
                delegate: EventLine {
                    required property var modelData
                    width: parent.width
                    event: modelData
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: widget.open(content.eventsLink)
        }
    }

    ColumnLayout {
        visible: !content.extraLarge
        anchors.fill: parent
        spacing: 12
        Header { Layout.fillWidth: true }
        Bars { Layout.fillWidth: true }
        NextUp { Layout.fillWidth: true }
        Columns {
            Layout.fillWidth: true
            Layout.fillHeight: true
            rowLimit: content.rowLimit
        }
        Events {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }
    }

    RowLayout {
        visible: content.extraLarge
        anchors.fill: parent
        spacing: 16
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: 10
            Header { Layout.fillWidth: true }
            Bars { Layout.fillWidth: true }
            NextUp { Layout.fillWidth: true }
            Events {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.maximumHeight: implicitHeight
            }
            Item { Layout.fillHeight: true }
        }
        Columns {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            rowLimit: content.rowLimit
        }
    }
}
