// The window's editor popover: shows the content the host holds for the open popover (the date
// popover, the repeat editor or the task options) and tells the host when the window takes it down
// (Escape, a click outside), which clears the window's popover only while it is still the one shown. A
// popover anchored at the task open in the inline editor shows under the editor's button instead, never
// here as well. The tag popover of selected rows shows here too (`tags`). A new content replaces the
// view entirely.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.Popovers
import Vorlenk.RepeatEditor
import Vorlenk.TaskEditor

Popup {
    id: root
    required property EditorPopoverHost host
    required property WindowTagPicker tags
    readonly property bool tagging: tags !== null && tags.picker !== null
    objectName: "editor-popover"
    // Centred near the top, and never past the window: what does not fit scrolls.
    readonly property rect frame: host.layerFrame(Qt.size(implicitWidth, implicitHeight),
                                                  Qt.size(parent ? parent.width : 0, parent ? parent.height : 0))
    x: frame.x
    y: frame.y
    width: frame.width > 0 ? frame.width : implicitWidth
    height: frame.height > 0 ? frame.height : implicitHeight
    padding: 10
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Heard by its title as it opens, on the control its content gives the keys to.
    PopoverKeys {
        popup: root
        name: root.tagging ? root.tags.title : root.host.title
    }
    // Handed over to the editor's bar: the popover itself stays open.
    onClosed: {
        if (tagging)
            tags.dismissed()
        else if (!host.inEditor)
            host.dismissed()
    }

    readonly property bool wanted: tagging || (host.kind !== "" && !host.inEditor)
    function follow() {
        if (wanted && !visible)
            open()
        else if (!wanted && visible)
            close()
    }
    Component.onCompleted: follow()
    onWantedChanged: follow()

    contentItem: PickerScroll {
        Item {
            implicitWidth: root.tagging ? 268 : root.host.kind === "repeat" ? 332 : root.host.kind === "options" ? 320 : 268
            implicitHeight: childrenRect.height
            width: implicitWidth
            height: implicitHeight
            // One view per content: a popover opened anew gets a new view with an empty field or form.
            Repeater {
                model: root.tagging ? [root.tags.picker] : []
                delegate: TagPickerView {
                    required property TagPicker modelData
                    width: 268
                    picker: modelData
                }
            }
            Repeater {
                model: root.wanted && !root.tagging && root.host.kind === "date" && root.host.content ? [root.host.dateContent] : []
                delegate: DateFieldPopover {
                    required property DateFieldContent modelData
                    width: 268
                    content: modelData
                }
            }
            Repeater {
                model: root.wanted && root.host.kind === "options" && root.host.content ? [root.host.optionsPane] : []
                delegate: TaskOptionsPane {
                    required property TaskOptionsPaneModel modelData
                    width: 320
                    pane: modelData
                }
            }
            Repeater {
                model: root.wanted && root.host.kind === "repeat" && root.host.content ? [root.host.repeatPane] : []
                delegate: RepeatPane {
                    required property RepeatPaneForm modelData
                    width: 332
                    pane: modelData
                }
            }
        }
    }
}
