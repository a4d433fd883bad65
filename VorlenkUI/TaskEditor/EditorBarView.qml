// The editor's bar: When, Deadline, Tags, Repeat and Options (EditorBar), each a flat button that opens
// the window's popover of its kind, shown in a surface under the button while the window's popover is
// that kind for this editor's task; the surface holds that popover's content, so a click in it stays in
// it. The attach control comes last and asks the editor's attachments for the file picker. Short of room
// a button's title is cut or left out as the bar decides, and its whole title shows as its tooltip.
// Layout and bindings only.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Attachments
import Vorlenk.Design
import Vorlenk.RepeatEditor
import Vorlenk.TaskEditor

Row {
    id: root
    property TaskEditor editor: null
    readonly property EditorBar bar: editor ? editor.bar : null
    // The window's editor popovers, whose content a surface shows for When, Deadline, Repeat and Options.
    property EditorPopoverHost popovers: null
    // The task's attachment strip, which shows the file picker and attaches what is picked.
    property AttachmentStrip attachments: null

    objectName: "editor-bar"
    leftPadding: root.bar ? root.bar.leadingInset : 0
    spacing: root.bar ? root.bar.spacing : 0
    onWidthChanged: if (root.bar) root.bar.setWidth(width)

    // The buttons of the last bar shown: a view handed one task after another keeps its buttons while
    // their number stays, each reading its own entry, where a new list for the model would make them all
    // again for every task and every change of a title.
    property var buttons: []
    onBarChanged: {
        if (!root.bar)
            return
        root.bar.setWidth(width)
        root.buttons = root.bar.buttons
    }
    Connections {
        target: root.bar
        function onChanged() { root.buttons = root.bar.buttons }
    }

    Repeater {
        model: root.buttons.length
        delegate: FlatButton {
            id: button
            required property int index
            readonly property var modelData: root.buttons[index]
            objectName: button.modelData.identifier
            symbol: button.modelData.symbol
            text: button.modelData.title
            titleRoom: root.bar && button.index < root.bar.titleRooms.length ? root.bar.titleRooms[button.index] : -1
            ToolTip.visible: hovered && titleRoom >= 0
            ToolTip.text: button.modelData.title
            Accessible.name: button.modelData.label
            onClicked: root.bar.open(button.modelData.kind)
            Keys.onSpacePressed: root.bar.open(button.modelData.kind)
            onActiveFocusChanged: activeFocus ? root.editor.focusGained(button.modelData.field)
                                              : root.editor.focusLost(button.modelData.field)
            Connections {
                target: root.editor
                function onFieldChanged() { if (root.editor.field === button.modelData.field) button.forceActiveFocus() }
            }

            // Shown while the window's popover is this button's kind for this editor.
            readonly property bool wanted: root.bar !== null && root.bar.presentedKind === button.modelData.kind
            isOn: button.wanted
            onWantedChanged: surface.follow()
            Component.onCompleted: surface.follow()

            // The surface is made when its popover opens and goes when it closes: an editor would
            // otherwise carry a popup for each button that is almost never shown. It is a view of its
            // own file, handed what it shows, as a component of this file is bound to the bar's own
            // context, where no loader can make it.
            Loader {
                id: surface
                function follow() {
                    if (!button.wanted)
                        source = ""
                    else if (surface.item === null)
                        setSource(Qt.resolvedUrl("EditorPopoverSurface.qml"),
                                  { anchorItem: button, bar: root.bar, kind: button.modelData.kind,
                                    popovers: root.popovers })
                }
            }
        }
    }

    FlatButton {
        objectName: "editor-attach"
        visible: root.bar !== null && root.attachments !== null
        symbol: root.bar ? root.bar.attachSymbol : ""
        Accessible.name: root.bar ? root.bar.attachLabel : ""
        ToolTip.visible: hovered
        ToolTip.text: Accessible.name
        onClicked: root.attachments.requestAttach()
        Keys.onSpacePressed: root.attachments.requestAttach()
        onActiveFocusChanged: activeFocus ? root.editor.focusGained("attach") : root.editor.focusLost("attach")
    }
}
