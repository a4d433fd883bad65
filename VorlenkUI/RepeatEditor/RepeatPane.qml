// The repeat editor's form: the kind rows, the pattern rows, the next date with the dates that follow
// and the skipped days, the end, the lead days, the error line and the actions (or the delete question
// in their place). Return saves while Save is enabled. Layout and bindings only; every label, choice
// list, enabled state and effect is the pane model's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Popovers
import Vorlenk.RepeatEditor

FocusScope {
    id: root
    required property RepeatPaneForm pane
    readonly property var texts: pane.texts
    objectName: "recurrence-editor"
    implicitWidth: 332
    implicitHeight: column.implicitHeight
    focus: true

    Accessible.role: Accessible.Pane
    Accessible.name: texts.repeat

    // The form opens with its first control holding the keyboard, ringed, so the arrows and Space act on
    // it at once; Return and Escape reach the form and the popover through it.
    // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
    // qmllint disable
    Component.onCompleted: Qt.callLater(() => {
        const first = root.nextItemInFocusChain(true)
        for (let item = first; item; item = item.parent) {
            if (item === root) {
                first.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
    })
    // qmllint enable

    function saveByKey() {
        if (root.pane.canSave && !root.pane.confirmingDelete)
            root.pane.save()
    }
    Keys.onReturnPressed: (event) => { root.saveByKey(); event.accepted = true }
    Keys.onEnterPressed: (event) => { root.saveByKey(); event.accepted = true }

    component Segmented: RowLayout {
        id: segmented
        property var options: []
        property int current: -1
        signal chosen(int index)
        spacing: 0
        Repeater {
            model: segmented.options
            delegate: Button {
                required property string modelData
                required property int index
                text: modelData
                leftPadding: Chrome.buttonPaddingH
                rightPadding: Chrome.buttonPaddingH
                Layout.minimumWidth: implicitWidth
                checkable: true
                // The chosen side in the surface's accent: a pressed dark button barely differs from the rest.
                highlighted: checked
                // This file holds a Loader, so its components cannot be bound (a Loader of Qt 6.4 cannot make a
                // bound one), and the linter of Qt 6.4 sees the ids around a delegate only in bound components.
                // qmllint disable unqualified
                checked: index === segmented.current
                // qmllint enable unqualified
                Accessible.name: text
                // qmllint disable unqualified
                onClicked: segmented.chosen(index)
                // qmllint enable unqualified
            }
        }
    }
    component Choice: SurfaceComboBox {
        passesReturn: true
        // qmllint disable unqualified
        onReturnPassed: root.saveByKey()
        // qmllint enable unqualified
    }
    component RowLabel: Label {
        textFormat: Text.PlainText
        Layout.preferredWidth: 92
        opacity: 0.8
    }
    component Note: Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        opacity: 0.6
        font.pixelSize: Chrome.footnote.pixelSize
    }

    ColumnLayout {
        id: column
        width: root.width
        spacing: 10

        // Kind rows.
        RowLayout {
            visible: root.pane.isSchedule
            RowLabel { text: root.texts.repeat }
            Choice {
                objectName: "repeat-frequency"
                model: root.pane.frequencyOptions
                currentIndex: root.pane.frequencyIndex
                Accessible.name: root.texts.repeat
                onActivated: (index) => root.pane.chooseFrequency(index)
            }
        }
        Segmented {
            objectName: "repeat-mode"
            Accessible.name: root.texts.mode
            options: root.pane.modeOptions
            current: root.pane.modeIndex
            onChosen: (index) => root.pane.chooseMode(index)
        }
        Note {
            objectName: "repeat-series-note"
            visible: !root.pane.isNew
            text: root.texts.seriesNote
        }
        Note {
            objectName: "repeat-custom-note"
            visible: root.pane.showsCustomNote
            text: root.texts.customNote
        }
        RowLayout {
            objectName: "repeat-anchor"
            RowLabel { text: root.texts.repeatsOn }
            Segmented {
                Accessible.name: root.texts.repeatsOn
                options: root.pane.anchorOptions
                current: root.pane.anchorIndex
                onChosen: (index) => root.pane.chooseAnchor(index)
            }
        }

        // Pattern rows.
        RowLayout {
            Label {
                objectName: "repeat-interval-label"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.pane.intervalLabel
            }
            SpinBox {
                objectName: "repeat-interval"
                from: 1
                to: 999
                value: root.pane.interval
                editable: true
                Accessible.name: root.pane.intervalLabel
                onValueModified: root.pane.setInterval(value)
            }
        }
        RowLayout {
            visible: !root.pane.isSchedule
            Choice {
                objectName: "repeat-after-unit"
                model: root.pane.unitOptions
                currentIndex: root.pane.frequencyIndex
                Accessible.name: root.texts.unit
                onActivated: (index) => root.pane.chooseUnit(index)
            }
            Label {
                textFormat: Text.PlainText
                text: root.texts.afterCompletion
                opacity: 0.6
            }
        }
        // A row, not a layout: a layout keeps what a repeater let go while hidden and lays it out again
        // when the popover next opens. By count, not by toggles: a toggle gives new toggles, and buttons
        // made anew would take the keyboard from the one just pressed.
        Row {
            visible: root.pane.pattern === "weekdays"
            spacing: 4
            Repeater {
                model: root.pane.weekdayToggles.length
                delegate: AbstractButton {
                    id: toggle
                    required property int index
                    // qmllint disable unqualified
                    readonly property var modelData: root.pane.weekdayToggles[index]
                    // qmllint enable unqualified
                    objectName: modelData.identifier
                    implicitWidth: 30
                    implicitHeight: 30
                    checkable: false
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: modelData.name
                    Accessible.checked: modelData.on
                    // qmllint disable unqualified
                    onClicked: root.pane.toggleWeekday(modelData.code)
                    // qmllint enable unqualified
                    background: Rectangle {
                        radius: width / 2
                        color: toggle.modelData.on ? palette.highlight
                                                   : Qt.rgba(palette.windowText.r, palette.windowText.g,
                                                             palette.windowText.b, 0.1)
                        // The keyboard's ring round the day it is on.
                        border.width: toggle.visualFocus ? 2 : 0
                        border.color: palette.highlight.lighter(1.5)
                    }
                    contentItem: Label {
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: toggle.modelData.face
                        font.weight: toggle.modelData.on ? Font.DemiBold : Font.Normal
                        color: toggle.modelData.on ? "white" : palette.windowText
                    }
                }
            }
        }
        RowLayout {
            visible: root.pane.pattern === "onThe"
            RowLabel { text: root.texts.onThe }
            Choice {
                objectName: "repeat-position"
                model: root.pane.positionOptions
                currentIndex: root.pane.positionIndex
                Accessible.name: root.texts.position
                onActivated: (index) => root.pane.choosePosition(index)
            }
            Choice {
                objectName: "repeat-kind"
                model: root.pane.kindOptions
                currentIndex: root.pane.kindIndex
                Accessible.name: root.texts.kind
                onActivated: (index) => root.pane.chooseKind(index)
            }
        }
        RowLayout {
            visible: root.pane.pattern === "onThe" && root.pane.frequencyIndex === 3
            RowLabel { text: root.texts.inMonth }
            Choice {
                objectName: "repeat-month"
                model: root.pane.monthOptions
                currentIndex: root.pane.monthIndex
                Accessible.name: root.texts.inMonth
                onActivated: (index) => root.pane.chooseMonth(index)
            }
        }

        // Date rows.
        RowLayout {
            RowLabel { text: root.texts.next }
            Button {
                objectName: "repeat-next"
                visible: root.pane.isSchedule
                text: root.pane.nextText
                Accessible.name: root.texts.next + " " + text
                onClicked: root.pane.openPicker("next")
            }
            Label {
                textFormat: Text.PlainText
                visible: !root.pane.isSchedule
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.WordWrap
                text: root.pane.afterCompletionText
            }
        }
        ColumnLayout {
            objectName: "repeat-then"
            visible: root.pane.thenText !== ""
            spacing: 2
            Accessible.role: Accessible.StaticText
            Accessible.name: root.texts.then + " " + root.pane.thenText
            Label {
                textFormat: Text.PlainText
                text: root.texts.then
                opacity: 0.6
                font.pixelSize: Chrome.footnote.pixelSize
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: root.pane.thenText
            }
        }
        ColumnLayout {
            objectName: "repeat-skipped"
            visible: root.pane.skippedChips.length > 0
            spacing: 6
            Label {
                textFormat: Text.PlainText
                text: root.texts.skipped
                opacity: 0.6
                font.pixelSize: Chrome.footnote.pixelSize
            }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: root.pane.skippedChips
                    delegate: Button {
                        required property var modelData
                        objectName: "repeat-restore"
                        text: modelData.label
                        font.strikeout: true
                        icon.name: "edit-undo"
                        Accessible.name: modelData.accessibleName
                        // qmllint disable unqualified
                        onClicked: root.pane.restore(modelData.day)
                        // qmllint enable unqualified
                    }
                }
                Button {
                    objectName: "repeat-skipped-more"
                    visible: root.pane.skippedMoreTitle !== ""
                    flat: true
                    text: root.pane.skippedMoreTitle
                    Accessible.name: text
                    onClicked: root.pane.showAllSkipped()
                }
            }
        }
        RowLayout {
            RowLabel { text: root.texts.ends }
            Choice {
                objectName: "repeat-ends"
                model: root.pane.endsOptions
                currentIndex: root.pane.endsIndex
                Accessible.name: root.texts.ends
                onActivated: (index) => root.pane.chooseEnds(index)
            }
        }
        RowLayout {
            visible: root.pane.endsIndex === 1
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.pane.countLabel
            }
            SpinBox {
                objectName: "repeat-count"
                from: 1
                to: 999
                value: root.pane.count
                editable: true
                Accessible.name: root.pane.countLabel
                onValueModified: root.pane.setCount(value)
            }
        }
        RowLayout {
            visible: root.pane.endsIndex === 2
            RowLabel { text: root.texts.endDate }
            Button {
                objectName: "repeat-until"
                text: root.pane.untilText
                Accessible.name: root.texts.endDate + " " + text
                onClicked: root.pane.openPicker("until")
            }
        }
        ColumnLayout {
            visible: root.pane.leadApplies
            CheckBox {
                objectName: "repeat-lead-on"
                text: root.pane.leadToggleLabel
                checked: root.pane.leadEnabled
                Accessible.name: text
                onToggled: root.pane.setLeadEnabled(checked)
            }
            RowLayout {
                visible: root.pane.leadEnabled
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.pane.leadDaysLabel
                }
                SpinBox {
                    objectName: "repeat-lead"
                    from: 0
                    to: 999
                    value: root.pane.leadDays
                    editable: true
                    Accessible.name: root.pane.leadDaysLabel
                    onValueModified: root.pane.setLeadDays(value)
                }
            }
        }
        Label {
            objectName: "repeat-error"
            textFormat: Text.PlainText
            visible: root.pane.errorText !== ""
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: root.pane.errorText
            color: "#d93025"
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: palette.windowText
            opacity: 0.12
        }

        // Actions, or the delete question in their place.
        ColumnLayout {
            visible: !root.pane.confirmingDelete
            Layout.fillWidth: true
            spacing: 8
            RowLayout {
                visible: !root.pane.isNew
                Button {
                    objectName: "repeat-stop"
                    text: root.texts.stop
                    Accessible.name: text
                    onClicked: root.pane.stop()
                }
                Button {
                    objectName: "repeat-delete"
                    text: root.texts["delete"]
                    Accessible.name: text
                    onClicked: root.pane.requestDelete()
                }
            }
            RowLayout {
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "repeat-cancel"
                    text: root.texts.cancel
                    Accessible.name: text
                    onClicked: root.pane.cancel()
                }
                Button {
                    objectName: "repeat-save"
                    text: root.texts.save
                    highlighted: true
                    enabled: root.pane.canSave
                    Accessible.name: text
                    onClicked: root.pane.save()
                }
            }
        }
        ColumnLayout {
            objectName: "repeat-delete-question"
            visible: root.pane.confirmingDelete
            Layout.fillWidth: true
            spacing: 8
            Accessible.role: Accessible.AlertMessage
            Accessible.name: root.pane.deleteConfirmation
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: root.pane.deleteConfirmation
            }
            RowLayout {
                Item { Layout.fillWidth: true }
                Button {
                    text: root.texts.cancel
                    Accessible.name: text
                    onClicked: root.pane.cancelDelete()
                }
                Button {
                    objectName: "repeat-delete-confirm"
                    text: root.texts.deleteAction
                    Accessible.name: text
                    onClicked: root.pane.confirmDelete()
                }
            }
        }
    }

    // The Next and End date pickers: a month calendar made when the button asks for it.
    Popup {
        objectName: "repeat-date-picker"
        visible: root.pane.picker !== null
        x: 40
        y: 40
        padding: 10
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onClosed: root.pane.closePicker()
        contentItem: Loader {
            active: root.pane.picker !== null
            sourceComponent: SurfaceCalendar {
                width: 260
                // qmllint disable unqualified
                model: root.pane.picker
                // qmllint enable unqualified
            }
        }
    }
}
