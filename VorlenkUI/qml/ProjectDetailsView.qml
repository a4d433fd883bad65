// The details band at the top of a project's page: flag, When, deadline, Someday and the review
// interval in one row, then the project's notes. Layout and bindings only: every text, state and change
// goes through the header's model.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.RowParts
import Vorlenk.Design

Pane {
    id: root
    required property QtObject details

    objectName: "project-details"
    leftPadding: 20
    rightPadding: 20
    topPadding: 12
    bottomPadding: 12
    Accessible.role: Accessible.Grouping
    Accessible.name: root.details.notesLabel

    background: Rectangle {
        color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.04)
        radius: 8
    }

    ColumnLayout {
        width: parent.width
        spacing: 8

        Flow {
            Layout.fillWidth: true
            spacing: 6

            Button {
                id: flagButton
                objectName: "project-flag"
                flat: !root.details.flagged
                checkable: false
                highlighted: root.details.flagged
                implicitWidth: 36
                contentItem: SymbolIcon {
                    name: root.details.flagSymbol
                    size: 15
                    color: root.details.flagged ? palette.highlightedText : palette.windowText
                }
                Accessible.name: root.details.flagLabel
                Accessible.checkable: true
                Accessible.checked: root.details.flagged
                onClicked: root.details.toggleFlag()
            }
            Button {
                id: whenButton
                objectName: "project-when"
                flat: !root.details.whenOn
                highlighted: root.details.whenOn
                text: root.details.whenText
                contentItem: Row {
                    spacing: 5
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "sunrise"
                        size: 14
                        color: whenButton.highlighted ? palette.highlightedText : palette.windowText
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: whenButton.text
                        color: whenButton.highlighted ? palette.highlightedText : palette.windowText
                    }
                }
                Accessible.name: root.details.whenLabel
                Accessible.description: root.details.whenOn ? text : ""
                onClicked: root.details.openDatePopover("when")
            }
            Button {
                id: deadlineButton
                objectName: "project-deadline"
                flat: !root.details.deadlineOn
                highlighted: root.details.deadlineOn
                text: root.details.deadlineText
                contentItem: Row {
                    spacing: 5
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "target"
                        size: 14
                        color: deadlineButton.highlighted ? palette.highlightedText : palette.windowText
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: deadlineButton.text
                        color: deadlineButton.highlighted ? palette.highlightedText : palette.windowText
                    }
                }
                Accessible.name: root.details.deadlineLabel
                Accessible.description: root.details.deadlineOn ? text : ""
                onClicked: root.details.openDatePopover("deadline")
            }
            Switch {
                objectName: "project-someday"
                text: root.details.somedayLabel
                checked: root.details.someday
                Accessible.name: text
                // The command decides; the switch shows the stored state again.
                onToggled: {
                    root.details.toggleSomeday()
                    checked = Qt.binding(() => root.details.someday)
                }
            }
            Row {
                objectName: "project-review-interval"
                spacing: 0
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    rightPadding: 4
                    text: root.details.reviewText
                    opacity: 0.65
                }
                ToolButton {
                    objectName: "project-review-interval-decrement"
                    text: "\u2212"
                    enabled: root.details.canReviewSooner
                    Accessible.name: root.details.reviewSoonerLabel
                    onClicked: root.details.reviewSooner()
                }
                ToolButton {
                    objectName: "project-review-interval-increment"
                    text: "+"
                    enabled: root.details.canReviewLater
                    Accessible.name: root.details.reviewLaterLabel
                    onClicked: root.details.reviewLater()
                }
            }
        }

        TextArea {
            id: notesField
            objectName: "project-notes"
            Layout.fillWidth: true
            wrapMode: TextEdit.Wrap
            // Notes are read in the reading font.
            font.family: Interface.notesFont.family
            placeholderText: root.details.notesLabel
            text: root.details.notes
            Accessible.name: root.details.notesLabel
            onTextChanged: if (activeFocus) root.details.notes = text
            onActiveFocusChanged: root.details.setNotesFocused(activeFocus)
            Keys.onEscapePressed: focus = false
        }
    }

    // The one date popover, below the button it belongs to: typed date words, or Clear.
    PickerSurface {
        id: datePopup
        objectName: "project-date-popover"
        readonly property Item anchorButton: root.details.datePopover === "deadline" ? deadlineButton : whenButton
        anchorItem: anchorButton
        visible: root.details.datePopover !== ""
        padding: 8
        onClosed: root.details.closeDatePopover()
        onOpened: {
            dateField.text = ""
            dateField.forceActiveFocus()
        }
        contentItem: RowLayout {
            spacing: 6
            TextField {
                id: dateField
                objectName: "project-date-field"
                Layout.preferredWidth: 220
                placeholderText: root.details.datePlaceholder
                Accessible.name: datePopup.anchorButton.Accessible.name
                onAccepted: {
                    if (root.details.commitDate(text))
                        root.details.closeDatePopover()
                }
            }
            PickerSurfaceButton {
                objectName: "project-date-clear"
                kind: PickerSurfaceInk.Chip
                text: root.details.clearLabel
                onClicked: {
                    root.details.clearDate()
                    root.details.closeDatePopover()
                }
            }
        }
    }
}
