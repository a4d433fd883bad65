// The edited task's reminders (ReminderSection): per row the sent, passed or pending bell, the time, the
// message and the remove button, then the add button. Hidden for headings and series templates. Layout
// and bindings only.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.Popovers
import Vorlenk.TaskEditor

Column {
    id: root
    property TaskEditor editor: null
    readonly property ReminderSection section: editor ? editor.reminders : null

    objectName: "task-reminders"
    visible: section !== null && section.isShown
    leftPadding: 28
    spacing: 4
    Accessible.role: Accessible.Grouping
    Accessible.name: section ? section.label : ""

    Repeater {
        model: root.section
        delegate: Row {
            id: row
            required property string reminderId
            required property string dateText
            required property string message
            required property bool sent
            required property bool passed
            required property string stateLabel
            required property string identifier
            required property string dateField
            required property string messageField

            objectName: identifier
            spacing: 6

            SymbolIcon {
                objectName: "task-reminder-sent"
                anchors.verticalCenter: parent.verticalCenter
                // Filled once it has gone off; in the accent when its delivery is on record.
                name: row.sent || row.passed ? "bell.fill" : "bell"
                size: 12
                color: row.sent ? palette.highlight
                                : Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.55)
                Accessible.role: Accessible.StaticText
                Accessible.name: row.stateLabel
            }
            // The time field: the day and time as the region writes them, stepped part by part with Up
            // and Down, typed, or its day picked on the month calendar (the button at its end, or
            // Alt+Down). Each shows the stored time again once it is done, so text that was not stored
            // never stays.
            TextField {
                id: date
                objectName: "task-reminder-date"
                width: Math.ceil(dateMetrics.advanceWidth) + leftPadding + rightPadding + 8
                rightPadding: pick.width + 6
                text: row.dateText
                font.pixelSize: 12
                TextMetrics {
                    id: dateMetrics
                    font: date.font
                    text: root.section.widestDateText
                }
                Accessible.name: root.section.timeLabel
                function showStored() {
                    const at = date.cursorPosition
                    date.text = Qt.binding(function() { return row.dateText })
                    date.cursorPosition = Math.min(at, date.text.length)
                }
                function step(steps) {
                    root.section.stepDate(row.reminderId, date.cursorPosition, steps)
                    date.showStored()
                }
                onTextEdited: root.section.setDateTyped(row.reminderId, text)
                onEditingFinished: {
                    root.section.setDateText(row.reminderId, date.text)
                    date.showStored()
                }
                // Escape closes the open calendar first, and only then the editor.
                Keys.onEscapePressed: (event) => {
                    event.accepted = picker.opened
                    root.section.closePicker()
                }
                // While this row's calendar is open the arrows walk its days (a day left and right, a
                // week up and down) and Return or Space picks the one they stand on.
                readonly property SurfaceCalendarModel calendarKeys:
                    root.section.pickerReminder === row.reminderId ? root.section.picker : null
                Keys.onLeftPressed: (event) => {
                    event.accepted = date.calendarKeys !== null
                    if (date.calendarKeys)
                        date.calendarKeys.moveKeyed(-1)
                }
                Keys.onRightPressed: (event) => {
                    event.accepted = date.calendarKeys !== null
                    if (date.calendarKeys)
                        date.calendarKeys.moveKeyed(1)
                }
                Keys.onUpPressed: {
                    if (date.calendarKeys)
                        date.calendarKeys.moveKeyed(-7)
                    else
                        date.step(1)
                }
                Keys.onDownPressed: (event) => {
                    if (date.calendarKeys)
                        date.calendarKeys.moveKeyed(7)
                    else if (event.modifiers & Qt.AltModifier)
                        root.section.openPicker(row.reminderId)
                    else
                        date.step(-1)
                }
                Keys.onReturnPressed: (event) => {
                    event.accepted = date.calendarKeys !== null
                    if (date.calendarKeys)
                        date.calendarKeys.pickKeyed()
                }
                Keys.onEnterPressed: (event) => {
                    event.accepted = date.calendarKeys !== null
                    if (date.calendarKeys)
                        date.calendarKeys.pickKeyed()
                }
                Keys.onSpacePressed: (event) => {
                    event.accepted = date.calendarKeys !== null
                    if (date.calendarKeys)
                        date.calendarKeys.pickKeyed()
                }
                onActiveFocusChanged: activeFocus ? root.editor.focusGained(row.dateField)
                                                  : root.editor.focusLost(row.dateField)
                Connections {
                    target: root.editor
                    function onFieldChanged() { if (root.editor.field === row.dateField) date.forceActiveFocus() }
                }
                AbstractButton {
                    id: pick
                    objectName: "task-reminder-pick-day"
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 14
                    implicitHeight: 14
                    // The keyboard opens it from the field, which keeps the focus meanwhile.
                    focusPolicy: Qt.NoFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: root.section.pickDayLabel
                    ToolTip.visible: hovered
                    ToolTip.text: root.section.pickDayLabel
                    onClicked: root.section.openPicker(row.reminderId)
                    contentItem: SymbolIcon {
                        name: "calendar"
                        size: 11
                        color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.55)
                    }
                    background: Item {}
                }
                Connections {
                    target: root.section
                    function onPickerChanged() {
                        if (root.section.pickerReminder === row.reminderId) {
                            picker.parent = date
                            picker.open()
                        }
                    }
                }
            }
            TextField {
                id: message
                objectName: "task-reminder-message"
                width: 200
                text: row.message
                placeholderText: root.section.messageTitle
                Accessible.name: root.section.messageTitle
                font.pixelSize: 13
                background: Item {}
                onTextEdited: root.section.setMessage(row.reminderId, text)
                onAccepted: root.section.submitMessage(row.reminderId)
                onActiveFocusChanged: activeFocus ? root.editor.focusGained(row.messageField)
                                                  : root.editor.focusLost(row.messageField)
                Connections {
                    target: root.editor
                    function onFieldChanged() { if (root.editor.field === row.messageField) message.forceActiveFocus() }
                }
            }
            AbstractButton {
                objectName: "task-reminder-remove"
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 16
                implicitHeight: 16
                Accessible.role: Accessible.Button
                Accessible.name: root.section.removeLabel
                ToolTip.visible: hovered
                ToolTip.text: root.section.removeLabel
                onClicked: root.section.remove(row.reminderId)
                Keys.onSpacePressed: root.section.remove(row.reminderId)
                onActiveFocusChanged: activeFocus ? root.editor.focusGained("removeReminder:" + row.reminderId)
                                                  : root.editor.focusLost("removeReminder:" + row.reminderId)
                contentItem: SymbolIcon {
                    name: "xmark.circle"
                    size: 12
                    color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.55)
                }
                background: Item {}
            }
        }
    }

    // The month calendar of the row whose time field opened it, below that field.
    Popup {
        id: picker
        objectName: "task-reminder-picker"
        y: parent ? parent.height + 2 : 0
        padding: 10
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        onClosed: root.section.closePicker()
        onAboutToShow: calendar.setSource(Qt.resolvedUrl("ReminderDayPicker.qml"), { model: root.section.picker })
        Connections {
            target: root.section
            function onPickerChanged() {
                if (root.section.picker === null) {
                    picker.close()
                    calendar.source = ""
                }
            }
        }
        Loader {
            id: calendar
        }
    }

    AbstractButton {
        id: add
        objectName: "task-reminder-add"
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: root.section ? root.section.addTitle : ""
        onClicked: root.section.add()
        Keys.onSpacePressed: root.section.add()
        onActiveFocusChanged: activeFocus ? root.editor.focusGained("addReminder") : root.editor.focusLost("addReminder")
        Connections {
            target: root.editor
            function onFieldChanged() { if (root.editor.field === "addReminder") add.forceActiveFocus() }
        }
        contentItem: Row {
            spacing: 5
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "bell.badge"
                size: 11
                color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.6)
            }
            Label {
                textFormat: Text.PlainText
                text: root.section ? root.section.addTitle : ""
                font.pixelSize: 12
                color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.7)
            }
        }
        background: Item {}
    }
}
