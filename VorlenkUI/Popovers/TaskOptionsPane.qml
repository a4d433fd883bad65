// The task options form: the mirror toggle (for a task without a parent), the follow-up toggle and,
// while it is on, the follow-up fields with the preview of the follow-up's title; Cancel and OK. Return
// presses OK. Layout and bindings only; the pane model holds the form and decides what OK writes.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Popovers

FocusScope {
    id: root
    required property TaskOptionsPaneModel pane
    readonly property var texts: pane.texts
    objectName: "task-options"
    implicitWidth: 320
    implicitHeight: column.implicitHeight
    focus: true

    Accessible.role: Accessible.Pane
    Accessible.name: texts.title

    Keys.onReturnPressed: (event) => { root.pane.ok(); event.accepted = true }
    Keys.onEnterPressed: (event) => { root.pane.ok(); event.accepted = true }

    ColumnLayout {
        id: column
        width: root.width
        spacing: 10

        Label {
            textFormat: Text.PlainText
            text: root.texts.title
            font.weight: Font.DemiBold
        }
        ColumnLayout {
            visible: root.pane.showsMirror
            spacing: 2
            CheckBox {
                objectName: "options-mirror"
                text: root.texts.mirror
                checked: root.pane.mirror
                Accessible.name: text
                onToggled: root.pane.mirror = checked
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: root.pane.mirrorDescription
                opacity: 0.6
                font.pixelSize: Chrome.footnote.pixelSize
            }
        }
        CheckBox {
            objectName: "options-follow-up"
            text: root.texts.createOnComplete
            checked: root.pane.followUp
            Accessible.name: text
            onToggled: root.pane.followUp = checked
        }

        // The follow-up fields.
        ColumnLayout {
            visible: root.pane.followUp
            Layout.leftMargin: 4
            Layout.fillWidth: true
            spacing: 8
            FollowUpTemplatesButton {
                visible: root.pane.templates.available
                menu: root.pane.templates
            }
            RowLayout {
                Label { textFormat: Text.PlainText; text: root.texts.gtdList }
                SurfaceComboBox {
                    objectName: "options-gtd"
                    model: root.pane.gtdOptions
                    currentIndex: root.pane.gtdIndex
                    Accessible.name: root.texts.gtdList
                    onActivated: (index) => root.pane.gtdIndex = index
                    passesReturn: true
                    onReturnPassed: root.pane.ok()
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                TextField {
                    objectName: "options-title"
                    Layout.fillWidth: true
                    placeholderText: root.texts.followUpTitle
                    text: root.pane.title
                    Accessible.name: root.texts.followUpTitle
                    onTextEdited: root.pane.title = text
                }
                TextEdit {
                    textFormat: TextEdit.PlainText
                    Layout.fillWidth: true
                    readOnly: true
                    selectByMouse: true
                    wrapMode: Text.WordWrap
                    text: root.texts.tokensHint
                    color: palette.windowText
                    opacity: 0.6
                    font.pixelSize: Chrome.footnote.pixelSize
                }
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(Math.max(notes.implicitHeight, 44), 80)
                TextArea {
                    id: notes
                    objectName: "options-notes"
                    textFormat: TextEdit.PlainText
                    placeholderText: root.texts.followUpNotes
                    text: root.pane.notes
                    wrapMode: TextEdit.Wrap
                    Accessible.name: root.texts.followUpNotes
                    onTextChanged: if (text !== root.pane.notes) root.pane.notes = text
                }
            }
            RowLayout {
                spacing: 10
                Label {
                    textFormat: Text.PlainText
                    text: root.texts.inherit
                    opacity: 0.6
                }
                CheckBox {
                    text: root.texts.inheritProject
                    checked: root.pane.inheritProject
                    Accessible.name: text
                    onToggled: root.pane.inheritProject = checked
                }
                CheckBox {
                    text: root.texts.inheritArea
                    checked: root.pane.inheritArea
                    Accessible.name: text
                    onToggled: root.pane.inheritArea = checked
                }
                CheckBox {
                    text: root.texts.inheritTags
                    checked: root.pane.inheritTags
                    Accessible.name: text
                    onToggled: root.pane.inheritTags = checked
                }
            }
            CheckBox {
                text: root.texts.flagged
                checked: root.pane.flagged
                Accessible.name: text
                onToggled: root.pane.flagged = checked
            }
            RowLayout {
                spacing: 6
                Label { textFormat: Text.PlainText; text: root.texts.dueIn }
                TextField {
                    objectName: "options-due-in"
                    Layout.preferredWidth: 44
                    horizontalAlignment: Text.AlignRight
                    placeholderText: "\u2013"
                    text: root.pane.dueOffsetDays
                    Accessible.name: root.texts.dueIn
                    onTextEdited: root.pane.dueOffsetDays = text
                }
                Label { textFormat: Text.PlainText; text: root.texts.days }
                Label {
                    textFormat: Text.PlainText
                    visible: root.pane.showsNoDue
                    text: root.texts.noDue
                    opacity: 0.6
                }
            }
            RowLayout {
                spacing: 6
                Label {
                    textFormat: Text.PlainText
                    Layout.alignment: Qt.AlignTop
                    text: root.texts.preview
                    opacity: 0.6
                }
                Label {
                    objectName: "options-preview"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    text: root.pane.preview
                }
            }
        }

        RowLayout {
            Item { Layout.fillWidth: true }
            Button {
                objectName: "options-cancel"
                text: root.texts.cancel
                Accessible.name: text
                onClicked: root.pane.cancel()
            }
            Button {
                objectName: "options-ok"
                text: root.texts.ok
                highlighted: true
                Accessible.name: text
                onClicked: root.pane.ok()
            }
        }
    }
}
