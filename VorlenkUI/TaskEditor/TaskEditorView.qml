// The inline task editor in place of its row: the title row (ring, title, flag), the notes, the strip
// of the task's series, the attachments (which also take files dropped on the editor), the tag chips,
// the subtasks, the bar and the reminders. The editor (TaskEditor) decides every text, the focus and
// when the edit ends; this lays it out, keeps each control's focus in step with the editor's and passes
// keys and clicks on. Layout and bindings only.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Attachments
import Vorlenk.Design
import Vorlenk.TaskEditor
import Vorlenk.TaskRow

FocusScope {
    id: view
    required property TaskEditorHost host
    // The task edited; "" while the view waits for a line to hand it one (EditorViewKeeper).
    property string taskId: ""
    property TaskEditor editor: null
    readonly property TaskEditorModel model: editor ? editor.model : null
    // The ring's state, flag, someday mark, badge and completion.
    readonly property var ring: editor ? editor.ring : ({})
    // Subtasks dragged out of the checklist were let go at that point of the window.
    signal subtasksDroppedOutside(var taskIds, point scene)

    // Tab past the last control comes round to the first, and Shift+Tab back from the first to the last:
    // the editor keeps the keys until it is closed.
    FocusCycle {
        scope: view
    }

    // 0 the collapsed row, 1 the open editor: the list gives the editor its full height at once; it
    // unfolds out of its row on its card while the rows below travel with the same leg, and everything
    // under the title fades in late. Every value comes from the editor's reveal.
    readonly property EditorOpenMotion motion: editor ? editor.openMotion : null
    readonly property EditorReveal reveal: motion ? motion.reveal : null
    readonly property real openness: reveal && reveal.shown ? reveal.openness : 1
    readonly property real fullHeight: column.implicitHeight + 12
    // The height of the row the editor opened from, as the list measured it; 0 when unknown.
    property real startHeight: 0
    readonly property real collapsedHeight: Math.min(fullHeight, startHeight > 0 ? startHeight
                                                                                 : titleRow.implicitHeight + 12)
    readonly property var cardColors: reveal ? reveal.cardColors(palette.base, palette.highlight, palette.mid,
                                                                 palette.window) : ({})

    objectName: "task-editor"
    width: parent ? parent.width : 0
    implicitHeight: editor ? fullHeight : 0
    Accessible.role: Accessible.Grouping
    Accessible.name: title.text !== "" ? title.text : (editor ? editor.titleLabel : "")
    // Whether a field still holds an edit to undo or redo, which a view handed another task must not.
    readonly property bool holdsHistory: title.canUndo || title.canRedo || notesView.holdsHistory

    onTaskIdChanged: follow()
    Component.onCompleted: follow()
    Component.onDestruction: letGo()
    function follow() {
        letGo()
        if (taskId === "")
            return
        attachments = AttachmentViews.taskStrip(taskId, false)
        attachmentDrop = AttachmentViews.taskDropTarget(taskId)
        editor = host.open(taskId)
        if (editor)
            editor.openMotion.appear()
    }
    function letGo() {
        AttachmentViews.release(attachments)
        AttachmentViews.release(attachmentDrop)
        attachments = null
        attachmentDrop = null
        if (!editor)
            return
        const gone = editor
        editor = null
        gone.openMotion.disappear()
        host.release(gone)
    }

    // Where the editor sits in its list, for the motion of the rows below.
    RowsBelowAnchor {
        width: 0
        height: 0
        shift: view.motion ? view.motion.shift : null
        collapsedHeight: view.collapsedHeight
        closing: view.motion ? view.motion.closing : false
        contentSize: Qt.size(view.width, view.fullHeight)
        inset: view.motion ? view.motion.inset : 0
        titleOrigin: view.motion ? view.motion.titleOrigin : Qt.size(0, 0)
        cardOutset: view.motion ? view.motion.cardOutset : Qt.size(0, 0)
        lifts: view.motion ? view.motion.lifts : false
        dark: palette.window.hslLightness < 0.5
    }

    // A part few editors show (the series, attachments, tags, subtasks) is made only while it shows,
    // from its own file: made for every editor, those parts cost a new task's editor about as much as
    // everything it does show. A Loader of Qt 6.4 cannot make a bound component of this file. The part
    // stays inside its loader, which the column always holds: a part made straight into the column (a
    // part slot) left the column's layout a deleted item to arrange as a window closed on an open editor.
    component EditorPart: Loader {
        id: part
        required property string file
        required property bool wanted
        // What the part is handed beside the editor as it is made.
        property var handed: ({})
        Layout.fillWidth: true
        visible: wanted
        opacity: view.editor ? view.editor.detailOpacity(view.openness) : 1
        onWantedChanged: follow()
        Component.onCompleted: follow()
        function follow() {
            if (!part.wanted)
                part.source = ""
            else if (part.item === null)
                part.setSource(Qt.resolvedUrl(part.file), Object.assign({ editor: view.editor }, part.handed))
        }
    }

    // The card: its wide and near shadows, then the bordered panel.
    component CardShadow: Rectangle {
        id: shadow
        property real offset: 0
        property real spread: 0
        property real grow: 0
        property real strength: 0
        visible: view.reveal !== null && view.reveal.shown
        x: view.reveal ? view.reveal.cardRect.x + shadow.spread - shadow.grow : 0
        y: view.reveal ? view.reveal.cardRect.y + shadow.spread - shadow.grow + shadow.offset : 0
        width: view.reveal ? view.reveal.cardRect.width - 2 * shadow.spread + 2 * shadow.grow : 0
        height: view.reveal ? view.reveal.cardRect.height - 2 * shadow.spread + 2 * shadow.grow : 0
        radius: Math.max(0, 8 - shadow.spread) + shadow.grow
        color: view.cardColors.shadow !== undefined ? view.cardColors.shadow : "black"
        opacity: view.reveal ? shadow.strength * view.reveal.cardOpacity : 0
    }
    CardShadow {
        offset: view.reveal ? view.reveal.cardShadowOffset : 0
        spread: 1
        grow: view.reveal ? view.reveal.cardShadowRadius : 0
        // Spread over its blur, the wide shadow is half as strong.
        strength: view.cardColors.cardShadowOpacity !== undefined ? view.cardColors.cardShadowOpacity / 2 : 0
    }
    CardShadow {
        offset: view.reveal ? view.reveal.nearShadowOffset : 0
        strength: view.cardColors.nearShadowOpacity !== undefined ? view.cardColors.nearShadowOpacity : 0
    }
    Rectangle {
        objectName: "editor-card"
        visible: view.reveal !== null && view.reveal.shown
        x: view.reveal ? view.reveal.cardRect.x : 0
        y: view.reveal ? view.reveal.cardRect.y : 0
        width: view.reveal ? view.reveal.cardRect.width : 0
        height: view.reveal ? view.reveal.cardRect.height : 0
        radius: 8
        color: view.cardColors.background !== undefined ? view.cardColors.background : palette.base
        border.width: 1
        border.color: view.cardColors.border !== undefined ? view.cardColors.border : palette.mid
        opacity: view.reveal ? view.reveal.cardOpacity : 0
    }
    // The task's attachments under its notes; files dropped anywhere on the editor attach to the task.
    property AttachmentStrip attachments: null
    property AttachmentDropTarget attachmentDrop: null
    DropArea {
        objectName: "task-editor-drop"
        anchors.fill: parent
        keys: ["text/uri-list"]
        enabled: view.attachmentDrop !== null
        onEntered: (drag) => { drag.accepted = view.attachmentDrop.enter(drag.urls) }
        onExited: view.attachmentDrop.leave()
        onDropped: (drop) => { if (view.attachmentDrop.drop(drop.urls)) drop.accept(Qt.CopyAction) }
    }
    AttachmentDropOutline {
        anchors.fill: parent
        visible: view.attachmentDrop !== null && view.attachmentDrop.isTargeted
        z: 1
    }

    // A closing editor stays in its row until its close has played; the keyboard goes back to the list
    // once the key that closed it has been handled.
    Connections {
        target: view.motion
        function onClosingChanged() {
            if (view.motion.closing)
                // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
                // qmllint disable
                Qt.callLater(() => { if (view.motion && view.motion.closing && view.activeFocus) view.focus = false })
                // qmllint enable
        }
    }

    // Command-Return from any control that leaves it; plain Return goes on to the control.
    Keys.onPressed: (event) => {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && (event.modifiers & Qt.ControlModifier)) {
            view.editor.commandReturn()
            event.accepted = true
        }
    }
    Keys.onEscapePressed: view.editor.cancel()
    // The editor asked for the title's focus as it came on screen, before this view followed it.
    // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
    // qmllint disable
    onEditorChanged: if (editor && editor.field === "title") Qt.callLater(() => title.forceActiveFocus())
    // qmllint enable

    // The content shows down to the revealed edge, and fades out over the soft edge below it.
    Item {
        id: revealBox
        objectName: "editor-reveal"
        width: view.width
        height: view.reveal && view.reveal.masked ? view.reveal.revealedHeight + view.reveal.featherHeight
                                                   : view.fullHeight
        clip: view.reveal !== null && view.reveal.masked

    Rectangle {
        z: 1
        visible: view.reveal !== null && view.reveal.masked
        y: view.reveal ? view.reveal.revealedHeight : 0
        width: view.width
        height: view.reveal ? view.reveal.featherHeight : 0
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop {
                position: 1
                color: view.cardColors.background !== undefined ? view.cardColors.background : palette.base
            }
        }
    }

    ColumnLayout {
        id: column
        visible: view.editor !== null
        x: view.reveal ? view.reveal.carryX : 0
        y: 6 + (view.reveal ? view.reveal.carryY : 0)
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
                ringState: view.editor ? view.ring.state : "plain"
                flagged: view.editor ? view.ring.flagged : false
                someday: view.editor ? view.ring.someday : false
                badge: view.editor ? view.ring.badge : ""
                ink: palette.windowText
                shown: view.editor ? view.ring.completion : 0
                doneShown: view.editor && view.ring.state === "done" ? 1 : 0
                onClicked: view.editor.toggleComplete()
                // A Tab stop before the title (Shift+Tab from it), as the flag is after it.
                activeFocusOnTab: true
                onActiveFocusChanged: activeFocus ? view.editor.focusGained("ring") : view.editor.focusLost("ring")
                Keys.onSpacePressed: view.editor.toggleComplete()
                Accessible.role: Accessible.CheckBox
                Accessible.name: view.editor ? view.ring.label : ""
                Accessible.description: view.editor ? view.ring.value : ""
                Accessible.onPressAction: view.editor.toggleComplete()
            }

            TextField {
                id: title
                objectName: "task-title-field"
                Layout.fillWidth: true
                text: view.model ? view.model.shownTitle : ""
                placeholderText: view.editor ? view.editor.titlePlaceholder : ""
                font.pixelSize: Interface.compact ? 13 : 14
                font.weight: Font.Medium
                background: Item {}
                leftPadding: 0
                Accessible.name: view.editor ? view.editor.titleLabel : ""
                onTextEdited: view.editor.typeTitle(text)
                Keys.onTabPressed: (event) => {
                    view.editor.tabFromTitle()
                    event.accepted = true
                }
                onActiveFocusChanged: activeFocus ? view.editor.focusGained("title") : view.editor.focusLost("title")
                // The press ends here: one gone on to the window would cut the editor's close short.
                function submit(event: KeyEvent) {
                    if (event.modifiers & Qt.ControlModifier)
                        view.editor.commandReturn()
                    else
                        view.editor.submitTitle()
                    event.accepted = true
                }
                Keys.onReturnPressed: (event) => title.submit(event)
                Keys.onEnterPressed: (event) => title.submit(event)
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
            id: notesView
            Layout.fillWidth: true
            opacity: view.editor ? view.editor.detailOpacity(view.openness) : 1
            editor: view.editor
        }

        EditorPart {
            objectName: "editor-series-part"
            file: "EditorSeriesStrip.qml"
            wanted: view.editor !== null && view.editor.seriesStrip !== null && !view.editor.seriesStrip.isEmpty
            Layout.leftMargin: 28
        }
        EditorPart {
            objectName: "editor-attachments-part"
            file: "EditorAttachmentStrip.qml"
            wanted: view.editor !== null && view.attachments !== null && view.attachments.visible
            handed: ({ strip: view.attachments })
            Layout.leftMargin: 28
        }
        EditorPart {
            objectName: "editor-tags-part"
            file: "EditorTagChips.qml"
            wanted: view.editor !== null && view.editor.tagChips.length > 0
            Layout.leftMargin: 28
        }
        EditorPart {
            objectName: "editor-subtasks-part"
            file: "EditorSubtasks.qml"
            wanted: view.editor !== null && view.editor.checklist !== null && !view.editor.checklist.isEmpty
            handed: ({ view: view })
        }

        EditorBarView {
            Layout.fillWidth: true
            opacity: view.editor ? view.editor.detailOpacity(view.openness) : 1
            editor: view.editor
            popovers: view.host.popovers
            attachments: view.attachments
        }

        ReminderSectionView {
            Layout.fillWidth: true
            opacity: view.editor ? view.editor.detailOpacity(view.openness) : 1
            editor: view.editor
        }
    }
    }
}
