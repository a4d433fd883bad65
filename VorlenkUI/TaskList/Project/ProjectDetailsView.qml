// The details band at the top of a project's page: flag, When, deadline, Someday and the review
// interval in one row, then the project's notes (rendered with live checkboxes until clicked) and
// attachments; files dropped on the band attach to the project. The date buttons open the shared date
// field under themselves. Layout and bindings only: every text, state and change goes through the
// header's model.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Attachments
import Vorlenk.Design
import Vorlenk.Popovers
import Vorlenk.TaskEditor
import Vorlenk.TaskList

Pane {
    id: root
    // The header is deleted a moment before the band when the details fold or the page changes: every
    // read goes through ?. so the band's last bindings read nothing instead of failing.
    required property ProjectDetailsHeader details

    objectName: "project-details"
    leftPadding: 20
    rightPadding: 20
    topPadding: 12
    bottomPadding: 12
    Accessible.role: Accessible.Grouping
    Accessible.name: root.details?.notesLabel ?? ""

    background: Rectangle {
        color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.04)
        radius: 8
    }

    // The strip and the drop target follow the project the band shows.
    property string attachedProjectId: ""
    property AttachmentStrip attachments: null
    property AttachmentDropTarget attachmentDrop: null
    function followProject() {
        if (attachedProjectId === details.projectId)
            return
        AttachmentViews.release(attachments)
        AttachmentViews.release(attachmentDrop)
        attachedProjectId = details.projectId
        attachments = AttachmentViews.projectStrip(attachedProjectId, true)
        attachmentDrop = AttachmentViews.projectDropTarget(attachedProjectId)
    }
    Component.onCompleted: followProject()
    Component.onDestruction: {
        AttachmentViews.release(attachments)
        AttachmentViews.release(attachmentDrop)
    }
    Connections {
        target: root.details
        function onProjectChanged() { root.followProject() }
    }
    DropArea {
        objectName: "project-details-drop"
        parent: root.background
        anchors.fill: parent
        keys: ["text/uri-list"]
        onEntered: (drag) => { drag.accepted = root.attachmentDrop !== null && root.attachmentDrop.enter(drag.urls) }
        onExited: if (root.attachmentDrop) root.attachmentDrop.leave()
        onDropped: (drop) => { if (root.attachmentDrop && root.attachmentDrop.drop(drop.urls)) drop.accept(Qt.CopyAction) }
    }
    AttachmentDropOutline {
        parent: root.background
        anchors.fill: parent
        visible: root.attachmentDrop !== null && root.attachmentDrop.isTargeted
    }

    ColumnLayout {
        width: parent.width
        spacing: 8

        Flow {
            Layout.fillWidth: true
            spacing: 6

            FlatButton {
                id: flagButton
                objectName: "project-flag"
                isOn: root.details?.flagged ?? false
                symbol: root.details?.flagSymbol ?? ""
                Accessible.role: Accessible.CheckBox
                Accessible.name: root.details?.flagLabel ?? ""
                Accessible.checkable: true
                Accessible.checked: root.details?.flagged ?? false
                onClicked: root.details?.toggleFlag()
            }
            FlatButton {
                id: whenButton
                objectName: "project-when"
                isOn: root.details?.whenOn ?? false
                pullDown: true
                symbol: "sunrise"
                text: root.details?.whenText ?? ""
                Accessible.name: root.details?.whenLabel ?? ""
                Accessible.description: root.details?.whenOn ? text : ""
                onClicked: root.details?.openDatePopover("when")
            }
            FlatButton {
                id: deadlineButton
                objectName: "project-deadline"
                isOn: root.details?.deadlineOn ?? false
                pullDown: true
                symbol: "target"
                text: root.details?.deadlineText ?? ""
                Accessible.name: root.details?.deadlineLabel ?? ""
                Accessible.description: root.details?.deadlineOn ? text : ""
                onClicked: root.details?.openDatePopover("deadline")
            }
            // A flat toggle: the command decides, the button shows the stored state.
            FlatButton {
                objectName: "project-someday"
                isOn: root.details?.someday ?? false
                text: root.details?.somedayLabel ?? ""
                Accessible.role: Accessible.CheckBox
                Accessible.checkable: true
                Accessible.checked: root.details?.someday ?? false
                onClicked: root.details?.toggleSomeday()
            }
            Row {
                objectName: "project-review-interval"
                spacing: 0
                Label {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    rightPadding: 4
                    text: root.details?.reviewText ?? ""
                    font: Chrome.control
                    color: Chrome.secondary
                }
                FlatButton {
                    objectName: "project-review-interval-decrement"
                    text: "\u2212"
                    enabled: root.details?.canReviewSooner ?? false
                    Accessible.name: root.details?.reviewSoonerLabel ?? ""
                    onClicked: root.details?.reviewSooner()
                }
                FlatButton {
                    objectName: "project-review-interval-increment"
                    text: "+"
                    enabled: root.details?.canReviewLater ?? false
                    Accessible.name: root.details?.reviewLaterLabel ?? ""
                    onClicked: root.details?.reviewLater()
                }
            }
        }

        // The notes rendered with live checkboxes, their source while they are edited.
        NotesEditorView {
            objectName: "project-notes"
            Layout.fillWidth: true
            indent: 0
            editor: root.details
            Accessible.name: root.details?.notesLabel ?? ""
        }

        AttachmentStripView {
            Layout.fillWidth: true
            strip: root.attachments
        }
    }

    // The one date popover, below the button it belongs to: the shared date field, made afresh each time
    // one opens.
    PickerSurface {
        id: datePopup
        objectName: "project-date-popover"
        readonly property Item anchorButton: root.details?.datePopover === "deadline" ? deadlineButton : whenButton
        anchorItem: anchorButton
        visible: !!root.details?.datePopover
        padding: 12
        onClosed: root.details?.closeDatePopover()
        contentItem: Item {
            implicitWidth: 268
            implicitHeight: childrenRect.height
            Repeater {
                model: root.details?.dateContent ? [root.details.dateContent] : []
                delegate: DateFieldPopover {
                    required property DateFieldContent modelData
                    width: 268
                    content: modelData
                }
            }
        }
    }
}
