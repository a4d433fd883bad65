// The read-only sheet of one calendar event: its title and when it takes place, its calendar with the
// calendar's colour, the location and the notes when there are any, and Done. Escape closes it too; the
// location and notes can be selected and copied, and their web and mail links open through the model.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Forecast

Dialog {
    id: sheet
    required property CalendarEventSheetModel model
    objectName: "calendar-event-sheet"
    modal: true
    focus: true
    // The model says when the sheet shows; closing it any way dismisses it there.
    readonly property bool wanted: sheet.model.shown
    onWantedChanged: wanted ? open() : close()
    title: sheet.model.title
    width: Math.min(420, parent ? parent.width - 32 : 420)
    closePolicy: Popup.CloseOnEscape
    onClosed: sheet.model.dismiss()
    // A popup's items keep the palette they were made with when the desktop switches between light and
    // dark, so the sheet's texts take the chrome's inks, which follow the switch, and setting a role here
    // hands the sheet's current palette down to its items again (the Done button among them).
    palette.windowText: Chrome.primary

    header: RowLayout {
        spacing: 8
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.topMargin: 12
            text: sheet.title
            font.bold: true
            color: Chrome.titleInk
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Button {
            objectName: "calendar-event-done"
            Layout.rightMargin: 12
            Layout.topMargin: 12
            text: sheet.model.doneTitle
            highlighted: true
            // The sheet's own palette is the current one; the button draws from it.
            palette.window: sheet.palette.window
            palette.button: sheet.palette.button
            palette.buttonText: sheet.palette.buttonText
            palette.highlight: sheet.palette.highlight
            palette.highlightedText: sheet.palette.highlightedText
            palette.dark: sheet.palette.dark
            palette.shadow: sheet.palette.shadow
            Accessible.name: text
            onClicked: sheet.close()
        }
    }

    contentItem: ColumnLayout {
        spacing: 12
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.model.title

        // The title and when the event takes place, read as one.
        ColumnLayout {
            objectName: "calendar-event-summary"
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            spacing: 6
            Accessible.role: Accessible.StaticText
            Accessible.name: sheet.model.summary
            Label {
                Layout.fillWidth: true
                text: sheet.model.eventTitle
                textFormat: Text.PlainText
                color: Chrome.primary
                wrapMode: Text.Wrap
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
            // A positioner, not the layout, holds the lines: the lines come and go with the event.
            Column {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: sheet.model.dateLines
                    delegate: Label {
                        required property string modelData
                        objectName: modelData
                        width: parent.width
                        text: modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Chrome.secondary
                    }
                }
            }
        }

        RowLayout {
            objectName: "calendar-event-calendar"
            Layout.fillWidth: true
            spacing: 6
            Accessible.role: Accessible.StaticText
            Accessible.name: sheet.model.calendarLabel + ", " + sheet.model.calendarTitle
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: sheet.model.calendarLabel
                color: Chrome.primary
            }
            Rectangle {
                implicitWidth: 10
                implicitHeight: 10
                radius: 5
                color: sheet.model.calendarColor
            }
            Label {
                text: sheet.model.calendarTitle
                textFormat: Text.PlainText
                color: Chrome.primary
            }
        }

        RowLayout {
            objectName: "calendar-event-location"
            Layout.fillWidth: true
            visible: sheet.model.showsLocation
            spacing: 12
            Label {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignTop
                text: sheet.model.locationLabel
                color: Chrome.primary
            }
            TextEdit {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                readOnly: true
                selectByMouse: true
                activeFocusOnTab: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.RichText
                text: sheet.model.locationText
                color: Chrome.primary
                selectionColor: palette.highlight
                selectedTextColor: palette.highlightedText
                Accessible.role: Accessible.StaticText
                Accessible.name: sheet.model.locationLabel + ", " + getText(0, length)
                onLinkActivated: (link) => sheet.model.openLink(link)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: sheet.model.showsNotes
            spacing: 4
            Label {
                textFormat: Text.PlainText
                text: sheet.model.notesLabel
                font.bold: true
                color: Chrome.secondary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            TextEdit {
                objectName: "calendar-event-notes"
                Layout.fillWidth: true
                Layout.maximumHeight: 240
                clip: true
                readOnly: true
                selectByMouse: true
                activeFocusOnTab: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.RichText
                text: sheet.model.notesText
                color: Chrome.primary
                selectionColor: palette.highlight
                selectedTextColor: palette.highlightedText
                Accessible.role: Accessible.StaticText
                Accessible.name: sheet.model.notesLabel + ", " + getText(0, length)
                onLinkActivated: (link) => sheet.model.openLink(link)
            }
        }
    }
}
