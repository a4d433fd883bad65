// What an editor popover's surface holds for its kind: the tag picker for tags; for When and Deadline the
// date popover, for Repeat the repeat editor and for Options the task options, each the content the
// window's popover host made for the open popover (`popovers`). Layout and bindings only.
import QtQuick
import Vorlenk.Popovers
import Vorlenk.RepeatEditor
import Vorlenk.TaskEditor

Item {
    id: root
    property EditorBar bar: null
    property string kind: ""
    // The popover of this surface is the one presented. When and Deadline both show the host's date
    // content: a surface still closing when the other opens would otherwise make a second view of the
    // new content, which can take the keyboard from the one that opened.
    property bool presented: false
    // The window's editor popovers: their kind ("date", "repeat", "options") and content.
    property EditorPopoverHost popovers: null
    readonly property string contentKind: presented && popovers && popovers.inEditor && popovers.content
                                          ? popovers.kind : ""
    readonly property bool isDate: (kind === "when" || kind === "deadline") && contentKind === "date"
    readonly property bool isRepeat: kind === "recurrence" && contentKind === "repeat"
    readonly property bool isOptions: kind === "options" && contentKind === "options"
    // The counts make the choice follow the views as their repeaters make them.
    readonly property Item shown: kind === "tags" ? (picker.count > 0 ? picker.itemAt(0) : null)
                                : isDate && date.count > 0 ? date.itemAt(0)
                                : isRepeat && repeat.count > 0 ? repeat.itemAt(0)
                                : isOptions && options.count > 0 ? options.itemAt(0) : null

    // A view of a fixed width is wider than its own layout asks: the surface holds the width it takes.
    implicitWidth: shown ? Math.max(shown.implicitWidth, shown.width) : 0
    implicitHeight: shown ? Math.max(shown.implicitHeight, shown.height) : 0

    // One view per content: a popover opened anew gets a new view with an empty field or form. Only the
    // Tags surface has a tag picker: a hidden one in another surface would take its keyboard, Escape
    // included.
    Repeater {
        id: picker
        model: root.kind === "tags" && root.bar && root.bar.tagPicker ? [root.bar.tagPicker] : []
        delegate: TagPickerView {
            required property TagPicker modelData
            picker: modelData
        }
    }
    Repeater {
        id: date
        model: root.isDate ? [root.popovers.dateContent] : []
        delegate: DateFieldPopover {
            required property DateFieldContent modelData
            implicitWidth: 268
            width: 268
            content: modelData
        }
    }
    Repeater {
        id: repeat
        model: root.isRepeat ? [root.popovers.repeatPane] : []
        delegate: RepeatPane {
            required property RepeatPaneForm modelData
            implicitWidth: 332
            width: 332
            pane: modelData
        }
    }
    Repeater {
        id: options
        model: root.isOptions ? [root.popovers.optionsPane] : []
        delegate: TaskOptionsPane {
            required property TaskOptionsPaneModel modelData
            implicitWidth: 320
            width: 320
            pane: modelData
        }
    }
}
