// The inline task editor in place of its row: the title row (ring, title, flag), the notes, the
// attachments (which also take files dropped on the editor), the tag chips, the subtasks, the bar and
// the reminders. The editor (TaskEditor) decides every text, the focus and when the edit ends; this
// lays it out, keeps each control's focus in step with the editor's and passes keys and clicks on.
// Layout and bindings only.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Attachments
import Vorlenk.Design
import Vorlenk.TaskRow

FocusScope {
    id: view
    required property QtObject host
    required property string taskId
    property QtObject editor: null
    readonly property QtObject model: editor ? editor.model : null

    // 0 the collapsed row, 1 the open editor: the editor unfolds out of its row, the rows below travel
    // with its height, and everything under the title fades in late.
    property real openness: 0
    readonly property real fullHeight: column.implicitHeight + 12
    readonly property real collapsedHeight: Math.min(fullHeight, titleRow.implicitHeight + 12)

    objectName: "task-editor"
    implicitHeight: editor ? editor.revealedHeight(openness, collapsedHeight, fullHeight) : 0
    clip: openness < 1
    Accessible.role: Accessible.Grouping
    Accessible.name: editor ? editor.model.title : ""

    Component.onCompleted: {
        editor = host.open(taskId)
        if (editor)
            opening.start()
    }
    NumberAnimation {
        id: opening
        target: view
        property: "openness"
        from: 0
        to: 1
        duration: view.editor ? view.editor.openMilliseconds : 0
        easing.type: Easing.BezierSpline
        easing.bezierCurve: view.editor ? view.editor.openCurve : [0, 0, 1, 1, 1, 1]
    }
    Component.onDestruction: {
        if (editor)
            host.release(editor)
        AttachmentViews.release(attachments)
        AttachmentViews.release(attachmentDrop)
    }
    // The task's attachments under its notes; files dropped anywhere on the editor attach to the task.
    readonly property QtObject attachments: AttachmentViews.taskStrip(taskId, false)
    readonly property QtObject attachmentDrop: AttachmentViews.taskDropTarget(taskId)
    DropArea {
        objectName: "task-editor-drop"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onEntered: (drag) => { drag.accepted = view.attachmentDrop.enter(drag.urls) }
        onExited: view.attachmentDrop.leave()
        onDropped: (drop) => { if (view.attachmentDrop.drop(drop.urls)) drop.accept(Qt.CopyAction) }
    }
    AttachmentDropOutline {
        anchors.fill: parent
        visible: view.attachmentDrop.isTargeted
        z: 1
    }

    // Command-Return from any control that leaves it; plain Return goes on to the control.
    Keys.onPressed: (event) => {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && (event.modifiers & Qt.ControlModifier)) {
            editor.commandReturn()
            event.accepted = true
        }
    }
    Keys.onEscapePressed: editor.cancel()
    // The editor asked for the title's focus as it came on screen, before this view followed it.
    onEditorChanged: if (editor && editor.field === "title") Qt.callLater(() => title.forceActiveFocus())

    ColumnLayout {
        id: column
        visible: view.editor !== null
        x: 0
        y: 6
        width: view.width
        spacing: 8

        RowLayout {
            id: titleRow
            Layout.fillWidth: true
            spacing: 10

            CompletionRing {
                objectName: "editor-ring"
                Layout.preferredWidth: view.editor ? view.editor.ringSize : 20
                Layout.preferredHeight: view.editor ? view.editor.ringSize : 20
                ringState: view.editor ? view.editor.ring.state : "plain"
                flagged: view.editor ? view.editor.ring.flagged : false
                someday: view.editor ? view.editor.ring.someday : false
                badge: view.editor ? view.editor.ring.badge : ""
                ink: palette.windowText
                shown: view.editor ? view.editor.ring.completion : 0
                doneShown: view.editor && view.editor.ring.state === "done" ? 1 : 0
                onClicked: view.editor.toggleComplete()
                Accessible.role: Accessible.CheckBox
                Accessible.onPressAction: view.editor.toggleComplete()
            }

            TextField {
                id: title
                objectName: "task-title-field"
                Layout.fillWidth: true
                text: view.model ? view.model.title : ""
                placeholderText: view.editor ? view.editor.titlePlaceholder : ""
                font.pixelSize: Interface.compact ? 13 : 14
                font.weight: Font.Medium
                background: Item {}
                leftPadding: 0
                Accessible.name: view.editor ? view.editor.titleLabel : ""
                onTextEdited: view.editor.typeTitle(text)
                onAccepted: view.editor.submitTitle()
                onActiveFocusChanged: activeFocus ? view.editor.focusGained("title") : view.editor.focusLost("title")
                Keys.onReturnPressed: (event) => {
                    if (event.modifiers & Qt.ControlModifier) {
                        view.editor.commandReturn()
                        event.accepted = true
                    } else {
                        event.accepted = false
                    }
                }
                Component.onCompleted: if (view.editor && view.editor.field === "title") forceActiveFocus()
                Connections {
                    target: view.editor
                    function onFieldChanged() { if (view.editor.field === "title") title.forceActiveFocus() }
                }
            }

            AbstractButton {
                id: flag
                objectName: "editor-flag"
                implicitWidth: 24
                implicitHeight: 24
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: view.editor ? view.editor.flagLabel : ""
                ToolTip.visible: hovered
                ToolTip.text: view.editor ? view.editor.flagLabel : ""
                onClicked: view.editor.toggleFlag()
                onActiveFocusChanged: activeFocus ? view.editor.focusGained("flag") : view.editor.focusLost("flag")
                Keys.onSpacePressed: view.editor.toggleFlag()
                Connections {
                    target: view.editor
                    function onFieldChanged() { if (view.editor.field === "flag") flag.forceActiveFocus() }
                }
                contentItem: SymbolIcon {
                    name: view.editor ? view.editor.flagSymbol : "flag"
                    size: 13
                    color: view.editor && view.editor.flagged ? "#F59E0B"
                                                              : Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.55)
                }
                background: Rectangle {
                    radius: 5
                    color: flag.hovered || flag.visualFocus ? Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.08) : "transparent"
                }
            }
        }

        NotesEditorView {
            Layout.fillWidth: true
            opacity: view.editor ? view.editor.detailOpacity(view.openness) : 1
            editor: view.editor
        }

        AttachmentStripView {
            Layout.fillWidth: true
            Layout.leftMargin: 28
            opacity: view.editor ? view.editor.detailOpacity(view.openness) : 1
            strip: view.attachments
        }

        Flow {
            objectName: "editor-tag-chips"
            opacity: view.editor ? view.editor.detailOpacity(view.openness) : 1
            visible: view.editor !== null && view.editor.tagChips.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 28
            spacing: 4
            Repeater {
                model: view.editor ? view.editor.tagChips : []
                delegate: TagChip {
                    required property var modelData
                    chip: modelData
                    onRemoveClicked: view.editor.removeTag(modelData.id)
                }
            }
        }

        SubtaskChecklistView {
            Layout.fillWidth: true
            opacity: view.editor ? view.editor.detailOpacity(view.openness) : 1
            editor: view.editor
        }

        EditorBarView {
            Layout.fillWidth: true
            opacity: view.editor ? view.editor.detailOpacity(view.openness) : 1
            editor: view.editor
        }

        ReminderSectionView {
            Layout.fillWidth: true
            opacity: view.editor ? view.editor.detailOpacity(view.openness) : 1
            editor: view.editor
        }
    }
}
