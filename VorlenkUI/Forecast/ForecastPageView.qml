// The Forecast page's content: the filter bar, the day strip in window mode, then the forecast's sections as a task list
// (calendar events under their days), or the empty state. Layout and bindings only: every text, state and
// rule comes from the page model.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Forecast
import Vorlenk.ListChrome
import Vorlenk.TaskList

Rectangle {
    id: pageView
    required property ForecastPage page
    property bool shown: false

    objectName: "forecast-content"
    color: palette.window
    Accessible.role: Accessible.Pane
    Accessible.name: page.title

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The filter bar and what its filters hide.
        FiltersToolbar {
            Layout.fillWidth: true
            bar: pageView.page.filterBar
        }

        ForecastTimelineStrip {
            id: timeline
            Layout.fillWidth: true
            visible: pageView.page.showsStrip
            strip: pageView.page.strip
        }

        TaskListView {
            objectName: "forecast-list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !pageView.page.emptyShown
            list: pageView.page.list
            shown: pageView.shown
            // Rows dragged up onto the day strip take the day they are let go on.
            outsideTarget: timeline.visible ? timeline : null
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: pageView.page.emptyShown

            ColumnLayout {
                objectName: "forecast-empty"
                anchors.centerIn: parent
                width: Math.min(parent.width - 40, 320)
                spacing: 6
                Accessible.role: Accessible.StaticText
                Accessible.name: pageView.page.title + ". " + pageView.page.emptyDescription
                SymbolIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "calendar"
                    size: 28
                    color: palette.windowText
                    opacity: 0.4
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.alignment: Qt.AlignHCenter
                    text: pageView.page.title
                    font.bold: true
                    font.pixelSize: 15
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: pageView.page.emptyDescription
                    opacity: 0.6
                }
            }
        }
    }

    // The event row last clicked, over the window.
    CalendarEventSheet {
        parent: Overlay.overlay
        anchors.centerIn: parent
        model: pageView.page.eventSheet
    }
}
